/*
 * Builds the shader state that turns a sprite white or back. Both public functions share one
 * helper and differ only in the fragment shader they load.
 */
#include "game/ui/effects/Whiteout.h"

#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"

namespace bramfin {

namespace {

rill::GLProgramState* makeTimedShader(std::string_view file, float seconds, bool worldVertices) {
    // The vertex shader has to match the space in which the node hands over its vertices.
    auto* program = rill::GLProgram::createWithByteArrays(worldVertices ? rill::shader::kPositionTextureColorNoMVPVert
                                                                        : rill::shader::kPositionTextureColorVert,
                                                          rill::FileUtils::getInstance()->getStringFromFile(file));
    // Callers have to expect null and go on without the effect.
    if (!program)
        return nullptr;
    const auto* director = rill::Director::getInstance();
    auto* state = rill::make<rill::GLProgramState>(program);
    state->setUniformFloat("u_frameInterval", director->getAnimationInterval());
    // The frame count is read once, at this call, so each run of the effect needs a new state.
    state->setUniformInt("u_CurrentFrame", static_cast<int>(director->getTotalFrames()));
    state->setUniformFloat("u_ChangeTime", seconds);
    return state;
}

} // namespace

rill::GLProgramState* makeWhiteout(float seconds, bool worldVertices) {
    return makeTimedShader("shaders/whiteout.fsh", seconds, worldVertices);
}

rill::GLProgramState* makeWhitein(float seconds, bool worldVertices) {
    return makeTimedShader("shaders/whitein.fsh", seconds, worldVertices);
}

} // namespace bramfin
