#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/renderer/ProgramValues.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rill {

class GLProgramState;
class Node;

/// Supplies the value of a uniform that a state has bound by name, when a node takes the state. Resolvers are asked in
/// the order in which they were added, until one takes the binding.
class AutoBindingResolver {
public:
    /// True when it has taken the binding.
    virtual bool resolveAutoBinding(GLProgramState* state, Node* node, const std::string& uniformName,
                                    const std::string& bindingName) = 0;

    /// The resolver is not owned, and must be removed before it is destroyed.
    static void addResolver(AutoBindingResolver* resolver);
    static void removeResolver(AutoBindingResolver* resolver);

protected:
    /// Never destroyed through the list, which does not own its resolvers.
    ~AutoBindingResolver() = default;
};

/// A program together with values for its own uniforms and its attributes. There is one state for each program, shared
/// by every node drawn with it: that is what lets their commands batch, and why a uniform set for one node holds for
/// all.
class GLProgramState : public Ref {
public:
    /// The shared state of a built-in program (see BuiltinShaders.h); null for an unknown key.
    static GLProgramState* getOrCreateWithGLProgramName(std::string_view name);
    /// The shared state of a program, which the cache keeps alive; null for a null program.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);

    GLProgramState() = default;
    ~GLProgramState() override;
    bool init(GLProgram* program);

    GLProgram* getGLProgram() const { return glprogram_.get(); }

    /// Makes the program current with its built-in uniforms, attribute values and own uniforms.
    void apply(const Mat4& modelView);
    /// Makes the program current with its built-in uniforms only.
    void applyGLProgram(const Mat4& modelView);
    void applyAttributes(bool applyAttribFlags = true);
    /// Makes the program current and uploads the values of its own uniforms.
    void applyUniforms();

    /// The number of the program's own uniforms. Commands batch only when it is 0.
    std::size_t getUniformCount() const { return uniforms_.size(); }
    /// Bit i is set when the attribute at location i has an enabled value.
    std::uint32_t getVertexAttribsFlags() const { return vertexAttribsFlags_; }

    /// Null when the program has no such uniform or attribute.
    UniformValue* getUniformValue(std::string_view name);
    VertexAttribValue* getVertexAttribValue(std::string_view name);
    /// Copies of the attribute values, for a binding that reads them later.
    std::vector<VertexAttribValue> getVertexAttribValues() const;
    /// Gives an attribute a pointer to read from, which enables it.
    void setVertexAttribPointer(std::string_view name, const VertexAttribValue::Pointer& source);

    /// Store a value for the next draw. A name that the program lacks is ignored: the compiler drops unused uniforms.
    void setUniformInt(std::string_view name, int value);
    void setUniformFloat(std::string_view name, float value);
    void setUniformVec3(std::string_view name, const Vec3& value);
    void setUniformVec4(std::string_view name, const Vec4& value);

    /// The node that last took this state. It is not kept alive, so the pointer is good for comparison only. Each
    /// auto-binding is offered to the resolvers for it.
    void setNodeBinding(Node* node);
    Node* getNodeBinding() const { return nodeBinding_; }

    /// Has the resolvers supply the value of a uniform, under the binding's name, whenever a node takes the state.
    void setParameterAutoBinding(const std::string& uniformName, const std::string& bindingName);

    /// Points the values at the program's uniforms and attributes, once: while they have not been linked since the
    /// state was made or its program rebuilt.
    void updateUniformsAndAttributes();
    /// Has the next use link the values again, after the program has been rebuilt in place.
    void setUniformAttributeValueDirty() { uniformAttributeValueDirty_ = true; }

private:
    bool uniformAttributeValueDirty_ = true;
    std::unordered_map<std::string, int> uniformsByName_;
    std::unordered_map<int, UniformValue> uniforms_; ///< By location.
    std::unordered_map<std::string, VertexAttribValue> attributes_;
    std::uint32_t vertexAttribsFlags_ = 0;
    RefPtr<GLProgram> glprogram_;
    Node* nodeBinding_ = nullptr;
    /// From a uniform's name to its binding's.
    std::unordered_map<std::string, std::string> autoBindings_;
};

} // namespace rill
