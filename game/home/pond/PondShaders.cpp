#include "game/home/pond/PondShaders.h"

#include "engine/io/FileUtils.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"

namespace bramfin {
namespace {

std::string read(std::string_view file) {
    return rill::FileUtils::getInstance()->getStringFromFile(file);
}

std::string vertexSource(ShaderFor wearer) {
    if (wearer == ShaderFor::Fish)
        return read("shaders/fish-depth.vsh");
    return std::string(wearer == ShaderFor::Sprite ? rill::shader::kPositionTextureColorNoMVPVert
                                                   : rill::shader::kPositionTextureColorVert);
}

} // namespace

rill::GLProgramState* loadPondShader(std::string_view fragmentFile, ShaderFor wearer) {
    auto* program = rill::GLProgram::createWithByteArrays(vertexSource(wearer), read(fragmentFile));
    // Not the program's shared state: the engine's cache keeps that, and its program, for good, and a fade builds a
    // program each time it starts. A state of its own goes with the node that wears it.
    return program ? rill::make<rill::GLProgramState>(program) : nullptr;
}

rill::GLProgram* makeFishProgram(const std::string& fragmentSource) {
    return rill::GLProgram::createWithByteArrays(vertexSource(ShaderFor::Fish), fragmentSource);
}

rill::GLProgramState* makeOverlayShader(rill::Color4F color, ShaderFor wearer) {
    rill::GLProgramState* state = loadPondShader("shaders/overlay-color.fsh", wearer);
    if (state)
        state->setUniformVec4("u_overlayColor", {color.r, color.g, color.b, color.a});
    return state;
}

} // namespace bramfin
