#pragma once

#include "engine/scene/Sprite.h"

namespace rill {

/// The handle on one letter of a label. It draws nothing and points into nothing: the label asks it for its quad.
class LabelLetter final : public Sprite {
public:
    static LabelLetter* create() { return make<LabelLetter>(); }

    /// The node is hidden for good, so that visits skip it; `setVisible` shows and hides the letter.
    LabelLetter() { visible_ = false; }

    void setVisible(bool visible) override { letterVisible_ = visible; }

    /// The letter as it now looks, in the label's space.
    V3F_C4B_T2F_Quad makeLetterQuad(bool premultiply) const;

private:
    bool letterVisible_ = true;
};

} // namespace rill
