#include "engine/renderer/GLProgramStateCache.h"

#include "engine/renderer/GLProgramState.h"

#include <memory>
#include <new>

namespace rill {

namespace {

std::unique_ptr<GLProgramStateCache> instance;

} // namespace

GLProgramStateCache* GLProgramStateCache::getInstance() {
    if (!instance)
        instance.reset(new (std::nothrow) GLProgramStateCache());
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
    // Where memory runs out the answer is null, as for a failed set-up.
    RefPtr<GLProgramState> state = RefPtr<GLProgramState>::adopt(new (std::nothrow) GLProgramState());
    if (!state || !state->init(program))
        return nullptr;
    return states_.emplace(program, std::move(state)).first->second;
}

} // namespace rill
