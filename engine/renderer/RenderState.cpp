/*
 * Applies GL switches through a default block that records what GL is currently set to. Binding a
 * render state gathers the marks of its own block and its ancestors' blocks, resets the switches
 * that are marked in the default block but not among those, then applies the blocks from the
 * topmost ancestor down. Calls whose value already matches the record are skipped, so code that
 * changes these switches directly must update the default block too. Until initialize has run,
 * there is no record and no switch is touched.
 */
#include "engine/renderer/RenderState.h"

#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Texture2D.h"

namespace rill {

namespace {

RefPtr<RenderState::StateBlock> defaultBlock;

void setCapability(GLenum capability, bool enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace

RenderState::StateBlock* RenderState::StateBlock::create() {
    return make<StateBlock>();
}

RenderState::StateBlock* RenderState::StateBlock::getDefault() {
    return defaultBlock;
}

// The baseline here is blending on, so turning it off is what sets the mark.
void RenderState::StateBlock::setBlend(bool enabled) {
    blendEnabled_ = enabled;
    mark(kBlend, !enabled);
}

// The two factors share one mark, so the pair is tested as a whole: a source of One stays marked
// while the destination is anything but Zero.
void RenderState::StateBlock::setBlendSrc(BlendFactor factor) {
    blendSrc_ = factor;
    mark(kBlendFunc, BlendFunc{blendSrc_, blendDst_} != BlendFunc::DISABLE);
}

void RenderState::StateBlock::setBlendDst(BlendFactor factor) {
    blendDst_ = factor;
    mark(kBlendFunc, BlendFunc{blendSrc_, blendDst_} != BlendFunc::DISABLE);
}

void RenderState::StateBlock::setCullFace(bool enabled) {
    cullFaceEnabled_ = enabled;
    mark(kCullFace, enabled);
}

void RenderState::StateBlock::setCullFaceSide(CullFaceSide side) {
    cullFaceSide_ = side;
    mark(kCullFaceSide, side != CullFaceSide::Back);
}

void RenderState::StateBlock::setFrontFace(FrontFace winding) {
    frontFace_ = winding;
    mark(kFrontFace, winding != FrontFace::CounterClockwise);
}

// As with blending, the baseline is on and the mark means off.
void RenderState::StateBlock::setDepthTest(bool enabled) {
    depthTestEnabled_ = enabled;
    mark(kDepthTest, !enabled);
}

void RenderState::StateBlock::setDepthWrite(bool enabled) {
    depthWriteEnabled_ = enabled;
    mark(kDepthWrite, enabled);
}

void RenderState::StateBlock::setDepthFunction(CompareFunc function) {
    depthFunction_ = function;
    mark(kDepthFunction, function != CompareFunc::Less);
}

void RenderState::StateBlock::bind() {
    // Resetting comes first, and skips this block's own switches so that they are not changed
    // twice.
    restore(bits_);
    bindNoRestore();
}

void RenderState::StateBlock::restore(std::uint32_t overrideBits) {
    // Before `initialize` there is no block to restore from.
    StateBlock* const d = defaultBlock;
    // Nothing is due when the override covers every marked switch, which includes the case of no
    // marks at all.
    if (!d || (d->bits_ & overrideBits) == d->bits_)
        return;
    // For example, with marks 5 (blend and cull face) and override 4, only blend is due; cull face
    // is left for the block about to be applied.
    const auto due = [d, overrideBits](std::uint32_t bit) {
        return (overrideBits & bit) == 0 && (d->bits_ & bit) != 0;
    };
    if (due(kBlend)) {
        glEnable(GL_BLEND);
        // The setter records the baseline value and clears the mark in one step, so the next
        // restore does not repeat the call.
        d->setBlend(true);
    }
    if (due(kBlendFunc)) {
        GL::blendFunc(BlendFactor::One, BlendFactor::Zero);
        d->blendSrc_ = BlendFactor::One;
        d->blendDst_ = BlendFactor::Zero;
        d->mark(kBlendFunc, false);
    }
    if (due(kCullFace)) {
        glDisable(GL_CULL_FACE);
        d->setCullFace(false);
    }
    if (due(kCullFaceSide)) {
        glCullFace(GL_BACK);
        d->setCullFaceSide(CullFaceSide::Back);
    }
    if (due(kFrontFace)) {
        glFrontFace(GL_CCW);
        d->setFrontFace(FrontFace::CounterClockwise);
    }
    if (due(kDepthTest)) {
        glEnable(GL_DEPTH_TEST);
        d->setDepthTest(true);
    }
    if (due(kDepthWrite)) {
        glDepthMask(GL_FALSE);
        d->setDepthWrite(false);
    }
    if (due(kDepthFunction)) {
        glDepthFunc(GL_LESS);
        d->setDepthFunction(CompareFunc::Less);
    }
}

// Needs a default block that matches GL: the comparisons below trust it, and a stale record would
// suppress a call that is needed.
void RenderState::StateBlock::bindNoRestore() {
    StateBlock* const d = defaultBlock;
    if (!d)
        return;
    if ((bits_ & kBlend) && blendEnabled_ != d->blendEnabled_) {
        setCapability(GL_BLEND, blendEnabled_);
        d->blendEnabled_ = blendEnabled_;
    }
    if ((bits_ & kBlendFunc) && (blendSrc_ != d->blendSrc_ || blendDst_ != d->blendDst_)) {
        GL::blendFunc(blendSrc_, blendDst_);
        d->blendSrc_ = blendSrc_;
        d->blendDst_ = blendDst_;
    }
    if ((bits_ & kCullFace) && cullFaceEnabled_ != d->cullFaceEnabled_) {
        setCapability(GL_CULL_FACE, cullFaceEnabled_);
        d->cullFaceEnabled_ = cullFaceEnabled_;
    }
    if ((bits_ & kCullFaceSide) && cullFaceSide_ != d->cullFaceSide_) {
        glCullFace(static_cast<GLenum>(cullFaceSide_));
        d->cullFaceSide_ = cullFaceSide_;
    }
    if ((bits_ & kFrontFace) && frontFace_ != d->frontFace_) {
        glFrontFace(static_cast<GLenum>(frontFace_));
        d->frontFace_ = frontFace_;
    }
    if ((bits_ & kDepthTest) && depthTestEnabled_ != d->depthTestEnabled_) {
        setCapability(GL_DEPTH_TEST, depthTestEnabled_);
        d->depthTestEnabled_ = depthTestEnabled_;
    }
    if ((bits_ & kDepthWrite) && depthWriteEnabled_ != d->depthWriteEnabled_) {
        glDepthMask(depthWriteEnabled_ ? GL_TRUE : GL_FALSE);
        if (depthWriteEnabled_)
            GL::noteDepthWritable();
        d->depthWriteEnabled_ = depthWriteEnabled_;
    }
    if ((bits_ & kDepthFunction) && depthFunction_ != d->depthFunction_) {
        glDepthFunc(static_cast<GLenum>(depthFunction_));
        d->depthFunction_ = depthFunction_;
    }
    // Marks are added, not replaced, so they build up along a chain of blocks. After a parent
    // marks 4 and a child 16, the default block holds 20, and a later restore can undo both.
    d->bits_ |= bits_;
}

void RenderState::initialize() {
    // A repeated call keeps the existing block and its record of GL.
    if (!defaultBlock)
        defaultBlock = makeRef<StateBlock>();
}

void RenderState::finalize() {
    // From here on getDefault returns null, and restore and bindNoRestore do nothing.
    defaultBlock.reset();
}

RenderState::RenderState() = default;
RenderState::~RenderState() = default;

void RenderState::setTexture(Texture2D* texture) {
    texture_ = texture;
}

void RenderState::bind() const {
    // Without a texture of its own, the state leaves the bound one in place.
    if (texture_)
        GL::bindTexture2D(texture_->getName());
    // Passing the marks of the whole chain avoids resetting a switch that an ancestor's block is
    // about to set again.
    StateBlock::restore(inheritedBits());
    bindBlocksFromTop();
}

// Walks up the raw parent pointers, so every ancestor must still be alive. Marks 1 here, 4 in the
// parent and 16 above it give 21.
std::uint32_t RenderState::inheritedBits() const {
    return (stateBlock_ ? stateBlock_->getBits() : 0) | (parent_ ? parent_->inheritedBits() : 0);
}

void RenderState::bindBlocksFromTop() const {
    // Ancestors go first so that, where two blocks mark the same switch, the one nearest this
    // state wins.
    if (parent_)
        parent_->bindBlocksFromTop();
    if (stateBlock_)
        stateBlock_->bindNoRestore();
}

} // namespace rill
