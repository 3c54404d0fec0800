#pragma once

#include "engine/renderer/GLTypes.h"

namespace rill {

/// Clips drawing to a shape through the stencil buffer. Its owner runs the three steps from custom commands inside one
/// group: `onBeforeVisit`, the shape, `onAfterDrawStencil`, the clipped content, `onAfterVisit`.
///
/// Each level of nesting takes one stencil bit. A level beyond the buffer's eight adds no clipping of its own.
class StencilStateManager {
public:
    /// The alpha up to which a texel is no part of the shape; at 1, the default, every texel counts.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    /// Inverted, the content shows outside the shape.
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    /// Takes the next bit, clears it, and turns what is drawn next into the shape.
    void onBeforeVisit();
    /// Lets drawing pass only inside this shape and all outer ones.
    void onAfterDrawStencil() const;
    /// Gives the bit back and restores the outer state.
    void onAfterVisit() const;

    /// Covers the whole screen with one quad under the stencil settings in force.
    static void drawFullScreenQuadClearStencil();

private:
    float alphaThreshold_ = 1;
    bool inverted_ = false;
    // What the outer level had set, saved as this level begins and put back as it ends.
    bool currentStencilEnabled_ = false;
    std::uint32_t currentStencilWriteMask_ = ~0U;
    GLEnum currentStencilFunc_ = static_cast<GLEnum>(CompareFunc::Always);
    int currentStencilRef_ = 0;
    std::uint32_t currentStencilValueMask_ = ~0U;
    GLEnum currentStencilFail_ = static_cast<GLEnum>(StencilOp::Keep);
    GLEnum currentStencilPassDepthFail_ = static_cast<GLEnum>(StencilOp::Keep);
    GLEnum currentStencilPassDepthPass_ = static_cast<GLEnum>(StencilOp::Keep);
    bool currentDepthWriteMask_ = true;
    /// The bit of this level and those of all levels below it.
    std::uint32_t mask_layer_le_ = 0;
};

} // namespace rill
