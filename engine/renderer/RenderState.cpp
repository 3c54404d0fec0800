#include "engine/renderer/RenderState.h"

#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Texture2D.h"

namespace rill {

namespace {

RefPtr<RenderState::StateBlock> defaultBlock;

} // namespace

RenderState::StateBlock* RenderState::StateBlock::create() {
    return make<StateBlock>();
}

RenderState::StateBlock* RenderState::StateBlock::getDefault() {
    return defaultBlock;
}

void RenderState::StateBlock::restore(std::uint32_t overrideBits) {
    if (defaultBlock)
        Switches().apply(defaultBlock->getBits() & ~overrideBits);
}

void RenderState::StateBlock::bind() const {
    restore(getBits());
    bindNoRestore();
}

void RenderState::StateBlock::bindNoRestore() const {
    switches_.apply(getBits());
}

std::uint32_t RenderState::StateBlock::getBits() const {
    const auto bitIfChanged = [this](auto member, std::uint32_t bit) {
        return switches_.*member == Switches().*member ? 0 : bit;
    };
    return bitIfChanged(&Switches::blend, kBlend) | bitIfChanged(&Switches::blendFunc, kBlendFunc) |
           bitIfChanged(&Switches::cullFace, kCullFace) | bitIfChanged(&Switches::cullFaceSide, kCullFaceSide) |
           bitIfChanged(&Switches::frontFace, kFrontFace) | bitIfChanged(&Switches::depthTest, kDepthTest) |
           bitIfChanged(&Switches::depthWrite, kDepthWrite) | bitIfChanged(&Switches::depthFunction, kDepthFunction);
}

void RenderState::StateBlock::Switches::apply(std::uint32_t bits) const {
    // The factors come first, since they switch blending too.
    if (bits & kBlendFunc)
        GL::blendFunc(blendFunc);
    if (bits & kBlend)
        GL::setBlend(blend);
    if (bits & kCullFace)
        GL::setCullFace(cullFace);
    if (bits & kCullFaceSide)
        GL::setCullFaceSide(cullFaceSide);
    if (bits & kFrontFace)
        GL::setFrontFace(frontFace);
    if (bits & kDepthTest)
        GL::setDepthTest(depthTest);
    if (bits & kDepthWrite)
        GL::setDepthWrite(depthWrite);
    if (bits & kDepthFunction)
        GL::setDepthFunction(depthFunction);
}

void RenderState::initialize() {
    if (!defaultBlock)
        defaultBlock = makeRef<StateBlock>();
}

void RenderState::finalize() {
    defaultBlock.reset();
}

RenderState::RenderState() = default;
RenderState::~RenderState() = default;

void RenderState::setTexture(Texture2D* texture) {
    texture_ = texture;
}

void RenderState::bind() const {
    if (texture_)
        GL::bindTexture2D(texture_->getName());
    StateBlock::restore(inheritedBits());
    bindBlocksFromTop();
}

std::uint32_t RenderState::inheritedBits() const {
    return (stateBlock_ ? stateBlock_->getBits() : 0) | (parent_ ? parent_->inheritedBits() : 0);
}

void RenderState::bindBlocksFromTop() const {
    if (parent_)
        parent_->bindBlocksFromTop();
    if (stateBlock_)
        stateBlock_->bindNoRestore();
}

} // namespace rill
