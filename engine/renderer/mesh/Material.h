#pragma once

#include "engine/core/Vector.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/RenderState.h"
#include "engine/renderer/mesh/VertexAttributeBinding.h"

namespace rill {

class Material;

/// One drawing of a mesh, with a program and switches of its own.
class Pass : public RenderState {
public:
    /// Without a program state, the pass uses that of the material's target.
    Pass(const Material& material, GLProgramState* programState, VertexAttributeBinding* binding)
        : material_(material), programState_(programState), binding_(binding) {}

    GLProgramState* getGLProgramState() const { return programState_; }

    void bind(const Mat4& modelView, bool bindAttributes = true) const;
    void unbind() const;

private:
    const Material& material_;
    RefPtr<GLProgramState> programState_;
    RefPtr<VertexAttributeBinding> binding_;
};

/// One way of drawing with a material: its passes, in order.
class Technique : public RenderState {
public:
    explicit Technique(const Material& material);

    Pass* addPass(GLProgramState* programState, VertexAttributeBinding* binding);
    const Vector<Pass*>& getPasses() const { return passes_; }

private:
    const Material& material_;
    Vector<Pass*> passes_;
};

/// How a mesh looks. It owns its techniques and their passes, which must not outlive it.
class Material : public RenderState {
public:
    static Material* create() { return make<Material>(); }

    /// The first technique added is the one in use, until another is chosen.
    Technique* addTechnique();
    void useTechnique(std::size_t index) { inUse_ = index; }
    Technique* getTechnique() const { return techniques_.at(inUse_); }

    /// The node that is drawn with it, which is not kept alive.
    void setTarget(const Node* target) { target_ = target; }
    const Node* getTarget() const { return target_; }

private:
    Vector<Technique*> techniques_;
    std::size_t inUse_ = 0;
    const Node* target_ = nullptr;
};

} // namespace rill
