#include "engine/renderer/GLProgramStateCache.h"

#include "engine/renderer/GLProgramState.h"

#include <memory>

namespace rill {

namespace {

std::unique_ptr<GLProgramStateCache> instance;

} // namespace

GLProgramStateCache* GLProgramStateCache::getInstance() {
    if (!instance)
        instance = std::make_unique<GLProgramStateCache>();
    return instance.get();
}

void GLProgramStateCache::destroyInstance() {
    instance.reset();
}

GLProgramStateCache::GLProgramStateCache() = default;
GLProgramStateCache::~GLProgramStateCache() = default;

GLProgramState* GLProgramStateCache::getGLProgramState(GLProgram* program) {
    if (!program)
        return nullptr;
    RefPtr<GLProgramState>& state = states_[program];
    if (!state) {
        state = makeRef<GLProgramState>();
        state->init(program);
    }
    return state;
}

} // namespace rill
