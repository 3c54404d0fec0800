#include "game/home/pond/PondShaders.h"

#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"

namespace bramfin {

rill::GLProgramState* loadPondShader(std::string_view fragmentFile) {
    const std::string source = rill::FileUtils::getInstance()->getStringFromFile(fragmentFile);
    auto* program = rill::GLProgram::createWithByteArrays(rill::shader::kPositionTextureColorNoMVPVert, source);
    return program ? rill::make<rill::GLProgramState>(program) : nullptr;
}

rill::GLProgramState* makeOverlayShader(rill::Color4F color) {
    rill::GLProgramState* state = loadPondShader("shaders/overlay-color.fsh");
    if (state)
        state->setUniformVec4("u_overlayColor", {color.r, color.g, color.b, color.a});
    return state;
}

rill::GLProgramState* makeTimedShader(std::string_view fragmentFile, float seconds) {
    rill::GLProgramState* state = loadPondShader(fragmentFile);
    if (state) {
        const auto* director = rill::Director::getInstance();
        state->setUniformFloat("u_frameInterval", director->getAnimationInterval());
        state->setUniformInt("u_CurrentFrame", static_cast<int>(director->getTotalFrames()));
        state->setUniformFloat("u_ChangeTime", seconds);
    }
    return state;
}

} // namespace bramfin
