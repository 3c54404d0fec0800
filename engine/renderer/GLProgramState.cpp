#include "engine/renderer/GLProgramState.h"

#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramStateCache.h"
#include "engine/renderer/GLStateCache.h"

#include <algorithm>

namespace rill {
namespace {

std::vector<AutoBindingResolver*>& resolvers() {
    static std::vector<AutoBindingResolver*> list;
    return list;
}

} // namespace

void AutoBindingResolver::addResolver(AutoBindingResolver* resolver) {
    if (resolver && std::ranges::find(resolvers(), resolver) == resolvers().end())
        resolvers().push_back(resolver);
}

void AutoBindingResolver::removeResolver(AutoBindingResolver* resolver) {
    std::erase(resolvers(), resolver);
}

void GLProgramState::setNodeBinding(Node* node) {
    nodeBinding_ = node;
    for (const auto& [uniformName, bindingName] : autoBindings_) {
        for (AutoBindingResolver* resolver : resolvers())
            if (resolver->resolveAutoBinding(this, node, uniformName, bindingName))
                break;
    }
}

void GLProgramState::setParameterAutoBinding(const std::string& uniformName, const std::string& bindingName) {
    autoBindings_[uniformName] = bindingName;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    return GLProgramStateCache::getInstance()->getGLProgramState(program);
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(std::string_view name) {
    return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(name));
}

GLProgramState::GLProgramState() = default;
GLProgramState::~GLProgramState() = default;

bool GLProgramState::init(GLProgram* program) {
    if (!program)
        return false;
    glprogram_ = program;
    updateUniformsAndAttributes();
    return true;
}

void GLProgramState::apply(const Mat4& modelView) {
    applyGLProgram(modelView);
    applyAttributes();
    applyUniforms();
}

void GLProgramState::applyGLProgram(const Mat4& modelView) {
    glprogram_->use();
    glprogram_->setUniformsForBuiltins(modelView);
}

void GLProgramState::applyAttributes(bool applyAttribFlags) {
    const std::uint32_t flags = getVertexAttribsFlags();
    if (flags == 0)
        return;
    if (applyAttribFlags)
        GL::enableVertexAttribs(flags);
    for (const VertexAttribValue& attribute : attributes_)
        attribute.apply();
}

void GLProgramState::applyUniforms() {
    // Uploads go to the current program, and the value cache would record them even if that were another.
    glprogram_->use();
    for (const UniformValue& uniform : uniforms_)
        uniform.apply(*glprogram_);
}

std::uint32_t GLProgramState::getVertexAttribsFlags() const {
    std::uint32_t flags = 0;
    for (const VertexAttribValue& attribute : attributes_) {
        if (attribute.isEnabled())
            flags |= 1U << attribute.vertexAttrib.index;
    }
    return flags;
}

UniformValue* GLProgramState::getUniformValue(std::string_view name) {
    for (UniformValue& value : uniforms_) {
        if (value.uniform.name == name)
            return &value;
    }
    return nullptr;
}

VertexAttribValue* GLProgramState::getVertexAttribValue(std::string_view name) {
    for (VertexAttribValue& value : attributes_) {
        if (value.vertexAttrib.name == name)
            return &value;
    }
    return nullptr;
}

void GLProgramState::setUniformInt(std::string_view name, int value) {
    if (UniformValue* uniform = getUniformValue(name))
        uniform->setInt(value);
}

void GLProgramState::setUniformFloat(std::string_view name, float value) {
    if (UniformValue* uniform = getUniformValue(name))
        uniform->setFloat(value);
}

void GLProgramState::setUniformVec3(std::string_view name, const Vec3& value) {
    if (UniformValue* uniform = getUniformValue(name))
        uniform->setVec3(value);
}

void GLProgramState::setUniformVec4(std::string_view name, const Vec4& value) {
    if (UniformValue* uniform = getUniformValue(name))
        uniform->setVec4(value);
}

void GLProgramState::updateUniformsAndAttributes() {
    std::vector<UniformValue> uniforms;
    for (const auto& [name, uniform] : glprogram_->getUserUniforms()) {
        uniforms.push_back({uniform, {}});
        if (const UniformValue* old = getUniformValue(name))
            uniforms.back().value = old->value;
    }
    uniforms_ = std::move(uniforms);

    std::vector<VertexAttribValue> attributes;
    for (const auto& [name, attribute] : glprogram_->getVertexAttribs()) {
        attributes.push_back({attribute, {}});
        if (const VertexAttribValue* old = getVertexAttribValue(name))
            attributes.back().value = old->value;
    }
    attributes_ = std::move(attributes);
}

} // namespace rill
