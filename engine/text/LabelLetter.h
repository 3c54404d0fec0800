#pragma once

#include "engine/scene/Sprite.h"

namespace rill {

/// The handle on one letter of a label. It draws nothing itself: it keeps the letter's quad in the label's atlas up to
/// date with its own transform, colour and opacity.
class LabelLetter final : public Sprite {
public:
    static LabelLetter* create() { return make<LabelLetter>(); }
    static LabelLetter* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false) {
        using Initialiser = bool (Sprite::*)(Texture2D*, const Rect&, bool);
        return make<LabelLetter>(static_cast<Initialiser>(&Sprite::initWithTexture), texture, rect, rotated);
    }

    /// Shows or hides the letter; the node itself stays as it is.
    void setVisible(bool visible) override;
    using Sprite::draw;
    void draw(Renderer* /*renderer*/, const Mat4& /*transform*/, std::uint32_t /*flags*/) override {}
    void updateTransform() override;

protected:
    void updateColor() override;

private:
    bool letterVisible_ = true;
};

} // namespace rill
