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
    if (const auto found = states_.find(program); found != states_.end())
        return found->second;
    // A state whose set-up fails is neither kept nor handed out.
    RefPtr<GLProgramState> state = makeRef<GLProgramState>();
    if (!state->init(program))
        return nullptr;
    return states_.emplace(program, std::move(state)).first->second;
}

} // namespace rill
