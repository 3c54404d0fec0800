/*
 * Negates the scale on its way into the base and again on its way out, so callers work with the
 * scale they set while the base draws the mirrored one.
 */
#pragma once

#include "engine/scene/Node.h"

namespace rill::ui {

/// Adds mirroring to a kind of node. A flip is the sign of the node's scale, which the scale's accessors hide.
template <std::derived_from<Node> Base>
class Flippable : public Base {
public:
    // The scale is read under the old flag and written under the new. At scale 2, flipping stores
    // -2 and still reads 2; with the flag changed first, the read would give -2 and the write
    // would undo the flip.
    void setFlippedX(bool flipped) {
        const float scale = getScaleX();
        flippedX_ = flipped;
        setScaleX(scale);
    }
    void setFlippedY(bool flipped) {
        const float scale = getScaleY();
        flippedY_ = flipped;
        setScaleY(scale);
    }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // Depth is not mirrored, so it takes the scale as given.
    void setScale(float scale) override {
        setScale(scale, scale);
        this->setScaleZ(scale);
    }
    void setScale(float x, float y) override {
        setScaleX(x);
        setScaleY(y);
    }
    void setScaleX(float scale) override { Base::setScaleX(flippedX_ ? -scale : scale); }
    void setScaleY(float scale) override { Base::setScaleY(flippedY_ ? -scale : scale); }
    float getScale() const override { return getScaleX(); }
    float getScaleX() const override { return flippedX_ ? -Base::getScaleX() : Base::getScaleX(); }
    float getScaleY() const override { return flippedY_ ? -Base::getScaleY() : Base::getScaleY(); }

private:
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace rill::ui
