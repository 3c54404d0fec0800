#pragma once

namespace bramfin {

/// A switch for a node's touch handling. The pond throws those of all its children together, without their having to
/// register, whenever a tutorial or a presentation needs the player to keep still.
class HomeTouchSwitch {
public:
    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    virtual bool isTouchEnabled() const { return touchEnabled_; }

protected:
    ~HomeTouchSwitch() = default;

private:
    bool touchEnabled_ = true;
};

/// Mixed into a layer that holds a family of things in the pond, such as the food. The engine's layer has a switch of
/// the same name, for its own listener, so write `HomeSubLayer::isTouchEnabled()` in full.
class HomeSubLayer : public HomeTouchSwitch {
protected:
    ~HomeSubLayer() = default;
};

/// Mixed into a single thing in the pond that can be tapped, such as a treasure.
class HomeObject : public HomeTouchSwitch {
protected:
    ~HomeObject() = default;
};

} // namespace bramfin
