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
    /// A set of fixed-function switches. Only those that differ from the engine's defaults are marked and applied.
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

        /// The block in which the GL state cache mirrors what is set now; null outside `initialize` and `finalize`.
        static StateBlock* getDefault();

        /// Puts every changed switch that is not in `overrideBits` back to its default.
        static void restore(std::uint32_t overrideBits);

        /// Leaves exactly this block's switches changed.
        void bind() const;
        /// Applies this block's marked switches and leaves the others as they are.
        void bindNoRestore() const;

        /// The marked switches.
        std::uint32_t getBits() const;

        void setBlend(bool enabled) { switches_.blend = enabled; }
        void setBlendSrc(BlendFactor factor) { switches_.blendFunc.src = factor; }
        void setBlendDst(BlendFactor factor) { switches_.blendFunc.dst = factor; }
        void setCullFace(bool enabled) { switches_.cullFace = enabled; }
        void setCullFaceSide(CullFaceSide side) { switches_.cullFaceSide = side; }
        void setFrontFace(FrontFace winding) { switches_.frontFace = winding; }
        void setDepthTest(bool enabled) { switches_.depthTest = enabled; }
        void setDepthWrite(bool enabled) { switches_.depthWrite = enabled; }
        void setDepthFunction(CompareFunc function) { switches_.depthFunction = function; }

    private:
        struct Switches {
            void apply(std::uint32_t bits) const;

            bool blend = true;
            BlendFunc blendFunc;
            bool cullFace = false;
            CullFaceSide cullFaceSide = CullFaceSide::Back;
            FrontFace frontFace = FrontFace::CounterClockwise;
            bool depthTest = true;
            bool depthWrite = false;
            CompareFunc depthFunction = CompareFunc::Less;
        };

        Switches switches_;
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
