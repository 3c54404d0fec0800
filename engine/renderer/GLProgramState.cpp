/*
 * Keeps values for a program's own uniforms and attributes between draws and sends them to GL when
 * the state is applied. `init` makes an entry for each name the program reports; the setters find
 * entries by name and the apply methods upload them. Entries point into the program's own tables,
 * so the apply methods and by-name lookups first call `updateUniformsAndAttributes`, which finds
 * the targets again when the dirty flag is set. One list of resolvers, shared by all states,
 * supplies auto-bound uniforms when a node takes a state.
 */
#include "engine/renderer/GLProgramState.h"

#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramStateCache.h"
#include "engine/renderer/GLStateCache.h"

#include <algorithm>

namespace rill {
namespace {

// Built on the first call, so a resolver can register from a static initializer whatever the order
// in which source files are initialized.
std::vector<AutoBindingResolver*>& resolvers() {
    static std::vector<AutoBindingResolver*> list;
    return list;
}

} // namespace

// A resolver added twice keeps its first place in the order and is asked at most once for a
// binding.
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
        // The `break` ends the search for this binding only; the next one starts again at the
        // first resolver. A resolver must not add or remove resolvers, or bind a new uniform name
        // on this state, from inside the call: both containers are being iterated.
        for (AutoBindingResolver* resolver : resolvers())
            if (resolver->resolveAutoBinding(this, node, uniformName, bindingName))
                break;
    }
}

// Only records the pair, replacing an earlier binding of the same uniform; resolvers are asked at
// the next `setNodeBinding`.
void GLProgramState::setParameterAutoBinding(const std::string& uniformName, const std::string& bindingName) {
    autoBindings_[uniformName] = bindingName;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(std::string_view name) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(name);
    return program ? getOrCreateWithGLProgram(program) : nullptr;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    GLProgramStateCache* cache = GLProgramStateCache::getInstance();
    return cache ? cache->getGLProgramState(program) : nullptr;
}

GLProgramState::~GLProgramState() = default;

// A null program is refused: there would be nothing to take the values from.
bool GLProgramState::init(GLProgram* program) {
    if (!program)
        return false;
    // Holding the program keeps alive the tables that the entries below point into.
    glprogram_ = program;
    for (const auto& [name, attribute] : program->getVertexAttribs())
        attributes_[name].vertexAttrib = &attribute;
    for (const auto& [name, uniform] : program->getUserUniforms()) {
        uniforms_.try_emplace(uniform.location, &uniform, program);
        uniformsByName_[name] = uniform.location;
    }
    return true;
}

void GLProgramState::apply(const Mat4& modelView) {
    applyGLProgram(modelView);
    applyAttributes(true);
    applyUniforms();
}

// Built-in uniforms go to whichever program is current, so `use` must come before the upload.
void GLProgramState::applyGLProgram(const Mat4& modelView) {
    updateUniformsAndAttributes();
    glprogram_->use();
    glprogram_->setUniformsForBuiltins(modelView);
}

void GLProgramState::applyAttributes(bool applyAttribFlags) {
    updateUniformsAndAttributes();
    // With no attribute enabled in this state, GL's attribute arrays stay as the caller left them.
    if (vertexAttribsFlags_ == 0)
        return;
    if (applyAttribFlags)
        GL::enableVertexAttribs(vertexAttribsFlags_);
    for (const auto& [name, attribute] : attributes_)
        attribute.apply();
}

// The program is made current first: the game uploads its own uniforms outside any draw, while another program is
// current, and the uploads would reach that one while the value cache took them as made.
void GLProgramState::applyUniforms() {
    updateUniformsAndAttributes();
    glprogram_->use();
    for (auto& [location, uniform] : uniforms_)
        uniform.apply();
}

UniformValue* GLProgramState::getUniformValue(std::string_view name) {
    updateUniformsAndAttributes();
    const auto found = uniformsByName_.find(std::string(name));
    if (found == uniformsByName_.end())
        return nullptr;
    // The key is the location found at `init`, even after a rebuild: a uniform that moved from 3
    // to 5 is still stored under 3, while the `Uniform` it points at says 5.
    const auto value = uniforms_.find(found->second);
    return value == uniforms_.end() ? nullptr : &value->second;
}

VertexAttribValue* GLProgramState::getVertexAttribValue(std::string_view name) {
    updateUniformsAndAttributes();
    const auto found = attributes_.find(std::string(name));
    return found == attributes_.end() ? nullptr : &found->second;
}

// Each copy has its own `vertexAttrib` pointer, which a later relink of this state does not
// update.
std::vector<VertexAttribValue> GLProgramState::getVertexAttribValues() const {
    std::vector<VertexAttribValue> values;
    for (const auto& [name, attribute] : attributes_)
        values.push_back(attribute);
    return values;
}

void GLProgramState::setVertexAttribPointer(std::string_view name, const VertexAttribValue::Pointer& source) {
    if (VertexAttribValue* attribute = getVertexAttribValue(name)) {
        attribute->setPointer(source);
        vertexAttribsFlags_ |= 1U << attribute->vertexAttrib->index;
    }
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

// A uniform or attribute that a rebuilt program no longer has leaves its value pointing at nothing, and so unused.
void GLProgramState::updateUniformsAndAttributes() {
    if (!uniformAttributeValueDirty_)
        return;
    for (const auto& [name, location] : uniformsByName_)
        uniforms_.at(location).uniform = glprogram_->getUniform(name);
    // Recomputed from zero because a rebuild can move or drop attributes, and an old bit would
    // enable the wrong array. Enabled attributes at locations 0 and 2 give 1 | 4 = 5.
    vertexAttribsFlags_ = 0;
    for (auto& [name, attribute] : attributes_) {
        attribute.vertexAttrib = glprogram_->getVertexAttrib(name);
        if (attribute.enabled && attribute.vertexAttrib)
            vertexAttribsFlags_ |= 1U << attribute.vertexAttrib->index;
    }
    uniformAttributeValueDirty_ = false;
}

} // namespace rill
