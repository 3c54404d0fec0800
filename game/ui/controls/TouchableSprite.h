#pragma once

#include "engine/scene/Sprite.h"

namespace rill {
class Event;
}

namespace bramfin {

/// A picture that darkens under the finger and can be tapped. A finger that strays is no longer a tap. A subclass
/// answers a tap in its `onTouchEnded`: when `isPressed` still holds, the finger has lifted without having strayed. It
/// then runs this class's `onTouchEnded`, which whitens the picture and forgets the press.
class TouchableSprite : public rill::Sprite {
public:
    /// How far a finger may move, across plus down, and still tap.
    static constexpr float kTapTolerance = 10;

    void onEnter() override;

    virtual bool onTouchBegan(rill::Touch* touch, rill::Event* event);
    virtual void onTouchMoved(rill::Touch* touch, rill::Event* event);
    virtual void onTouchEnded(rill::Touch* touch, rill::Event* event);
    virtual void onTouchCancelled(rill::Touch* touch, rill::Event* event);

    virtual bool isHighlightEnabled() const { return highlightEnabled_; }
    virtual void setHighlightEnabled(bool enabled) { highlightEnabled_ = enabled; }

    /// Counts only until the sprite first enters a scene.
    virtual bool isSwallowTouches() const { return swallowTouches_; }
    virtual void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }

    /// For a subclass that builds its children once it is initialised.
    virtual void makeContents() {}

protected:
    bool isPressed() const { return pressed_; }

    /// Greys the sprite and those of its children that are sprites, or makes them white again.
    void setHighlighted(bool highlighted);

private:
    void setPressed(bool pressed);

    rill::Vec2 touchStart_; ///< In the parent's space.
    bool highlightEnabled_ = true;
    bool swallowTouches_ = false;
    bool listening_ = false;
    bool pressed_ = false;
};

} // namespace bramfin
