#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/GLTypes.h"

namespace rill {

class Texture2D;

/// A texture and a block of GL switches, laid over those of a parent: a pass over its technique over its material.
class RenderState : public Ref {
public:
    /// A set of fixed-function switches, with a mask of those that differ from GL's defaults. Only the marked ones
    /// are applied.
    class StateBlock : public Ref {
    public:
        static constexpr std::uint32_t kBlend = 1;
        static constexpr std::uint32_t kBlendFunc = 2;
        static constexpr std::uint32_t kCullFace = 4;
        static constexpr std::uint32_t kDepthTest = 8;
        static constexpr std::uint32_t kDepthWrite = 16;
        static constexpr std::uint32_t kDepthFunction = 32;
        static constexpr std::uint32_t kCullFaceSide = 64;
        static constexpr std::uint32_t kFrontFace = 2048;

        static StateBlock* create();

        /// The block that mirrors what is set in GL now; null outside `initialize` and `finalize`.
        static StateBlock* getDefault();

        /// Puts every switch that the default block marks and `overrideBits` does not back to GL's default.
        static void restore(std::uint32_t overrideBits);

        /// Leaves exactly this block's switches changed.
        void bind();
        /// Applies this block's marked switches where they differ from the default block's, and leaves the others.
        void bindNoRestore();

        std::uint32_t getBits() const { return bits_; }
        bool isBlend() const { return blendEnabled_; }

        // Each stores its switch and marks it where it is not GL's default.
        void setBlend(bool enabled);
        /// Marked unless the pair is (One, Zero), with the destination as it stands.
        void setBlendSrc(BlendFactor factor);
        void setBlendDst(BlendFactor factor);
        void setCullFace(bool enabled);
        void setCullFaceSide(CullFaceSide side);
        void setFrontFace(FrontFace winding);
        void setDepthTest(bool enabled);
        void setDepthWrite(bool enabled);
        void setDepthFunction(CompareFunc function);

    private:
        void mark(std::uint32_t bit, bool changed) { bits_ = changed ? bits_ | bit : bits_ & ~bit; }

        bool cullFaceEnabled_ = false;
        bool depthTestEnabled_ = true;
        bool depthWriteEnabled_ = false;
        CompareFunc depthFunction_ = CompareFunc::Less;
        bool blendEnabled_ = true;
        BlendFactor blendSrc_ = BlendFactor::One;
        BlendFactor blendDst_ = BlendFactor::Zero;
        CullFaceSide cullFaceSide_ = CullFaceSide::Back;
        FrontFace frontFace_ = FrontFace::CounterClockwise;
        // The stencil switches are carried, and nothing sets, restores or applies them.
        bool stencilTestEnabled_ = false;
        std::uint32_t stencilWrite_ = ~0U;
        CompareFunc stencilFunction_ = CompareFunc::Always;
        std::int32_t stencilFunctionRef_ = 0;
        std::uint32_t stencilFunctionMask_ = ~0U;
        StencilOp stencilOpSfail_ = StencilOp::Keep;
        StencilOp stencilOpDpfail_ = StencilOp::Keep;
        StencilOp stencilOpDppass_ = StencilOp::Keep;
        std::uint32_t bits_ = 0;
    };

    /// Make and drop the default block.
    static void initialize();
    static void finalize();

    RenderState();
    ~RenderState() override;

    void setTexture(Texture2D* texture);
    void setStateBlock(StateBlock* block) { stateBlock_ = block; }
    /// The parent owns its children, and so is not kept alive by them.
    void setParent(const RenderState* parent) { parent_ = parent; }

    /// Binds the texture, then the blocks from the topmost ancestor down; switches that none marks get their defaults.
    void bind() const;

private:
    std::uint32_t inheritedBits() const;
    void bindBlocksFromTop() const;

    RefPtr<Texture2D> texture_;
    RefPtr<StateBlock> stateBlock_;
    const RenderState* parent_ = nullptr;
};

} // namespace rill
