/*
 * Gives a sprite a press that is lost once the finger strays, and tints it meanwhile. The touch
 * handlers keep `pressed_` up to date, and a subclass reads it at the end of the touch to learn
 * whether it was a tap.
 */
#include "game/ui/controls/TouchableSprite.h"

#include "engine/events/EventTouch.h"
#include "game/base/TouchHandlers.h"
#include "game/ui/Palette.h"

#include <cmath>

namespace bramfin {

void TouchableSprite::onEnter() {
    Sprite::onEnter();
    // A node can enter a scene more than once, but the handlers are connected only the first time,
    // with the swallow setting of that moment.
    if (!std::exchange(listening_, true))
        connectTouchHandlers(this, swallowTouches_);
}

bool TouchableSprite::onTouchBegan(rill::Touch* touch, rill::Event*) {
    // The bounding box is in the parent's coordinates, so the touch must be too.
    const rill::Vec2 point = getParent()->convertTouchToNodeSpace(touch);
    if (!getBoundingBox().containsPoint(point)) {
        // Another finger's press stands.
        setHighlighted(false);
        return false;
    }
    touchStart_ = point;
    setPressed(true);
    return true;
}

void TouchableSprite::onTouchMoved(rill::Touch* touch, rill::Event*) {
    const rill::Vec2 moved = getParent()->convertTouchToNodeSpace(touch) - touchStart_;
    // Distance is the sum of both axes, so 3 across and 4 down count as 7. A press once lost does
    // not return when the finger comes back.
    setPressed(pressed_ && std::abs(moved.x) + std::abs(moved.y) <= kTapTolerance);
}

void TouchableSprite::onTouchEnded(rill::Touch*, rill::Event*) {
    setHighlighted(false);
    // Cleared here at the end, so an override that needs the press must read it before calling
    // this.
    pressed_ = false;
}

void TouchableSprite::onTouchCancelled(rill::Touch*, rill::Event*) {
    setPressed(false);
}

void TouchableSprite::setPressed(bool pressed) {
    pressed_ = pressed;
    setHighlighted(pressed);
}

void TouchableSprite::setHighlighted(bool highlighted) {
    if (!highlightEnabled_)
        return;
    const rill::Color3B color = highlighted ? palette::kPressed : palette::kWhite;
    setColor(color);
    // Only direct children that are sprites follow the tint. Letting go sets white, not the colour
    // from before the press.
    for (Node* child : getChildren()) {
        if (dynamic_cast<Sprite*>(child))
            child->setColor(color);
    }
}

} // namespace bramfin
