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
    virtual ~AutoBindingResolver() = default;
    /// True when it has taken the binding.
    virtual bool resolveAutoBinding(GLProgramState* state, Node* node, const std::string& uniformName,
                                    const std::string& bindingName) = 0;

    /// The resolver is not owned, and must be removed before it is destroyed.
    static void addResolver(AutoBindingResolver* resolver);
    static void removeResolver(AutoBindingResolver* resolver);
};

/// A program together with values for its own uniforms and its attributes. There is one state for each program, shared
/// by every node drawn with it: that is what lets their commands batch, and why a uniform set for one node holds for
/// all.
class GLProgramState : public Ref {
public:
    /// The shared state of a program, which the cache keeps alive; null for a null program.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    /// The same for a built-in program (see BuiltinShaders.h); null for an unknown key.
    static GLProgramState* getOrCreateWithGLProgramName(std::string_view name);

    GLProgramState();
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
    /// Bit i is set when the attribute at location i has a value.
    std::uint32_t getVertexAttribsFlags() const;

    /// Null when the program has no such uniform or attribute.
    UniformValue* getUniformValue(std::string_view name);
    VertexAttribValue* getVertexAttribValue(std::string_view name);
    const std::vector<VertexAttribValue>& getVertexAttribValues() const { return attributes_; }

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

    /// Follows the program after it has been rebuilt, keeping the values of the uniforms that it still has.
    void updateUniformsAndAttributes();

private:
    RefPtr<GLProgram> glprogram_;
    std::vector<UniformValue> uniforms_;
    std::vector<VertexAttribValue> attributes_;
    Node* nodeBinding_ = nullptr;
    /// From a uniform's name to its binding's.
    std::unordered_map<std::string, std::string> autoBindings_;
};

} // namespace rill
