#pragma once

#include "engine/scene/Sprite.h"

namespace rill {
class Label;
}

namespace bramfin {

/// The red disc that says how many things wait behind a button. It is hidden while there are none.
class BadgeSprite : public rill::Sprite {
public:
    static BadgeSprite* create(int count) { return rill::make<BadgeSprite>(count); }
    using rill::Sprite::init;
    virtual bool init(int count);

    /// Hides the badge and its number when there are none.
    void setCount(int count);

    /// Shows "!", whatever the count.
    void showExclamation();
    void startPulse();

private:
    void makeLabel();

    int count_ = 0;
    rill::Label* label_ = nullptr;
};

/// The word that marks what is new. It is as large as the word, and anchored at its centre.
class NewIcon : public rill::Node {
public:
    static NewIcon* create(float fontSize, bool pulsing) { return rill::make<NewIcon>(fontSize, pulsing); }
    using rill::Node::init;
    bool init(float fontSize, bool pulsing);
};

} // namespace bramfin
