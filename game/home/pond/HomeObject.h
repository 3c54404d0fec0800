#pragma once

namespace bramfin {

/// Mixed into a layer that holds a family of things in the pond, such as the food. The pond throws the switches of
/// all its layers and things together, without their having to register, whenever a tutorial or a presentation needs
/// the player to keep still. The engine's layer has a switch of the same name, for its own listener, so write
/// `HomeSubLayer::isTouchEnabled()` in full.
class HomeSubLayer {
public:
    HomeSubLayer() : touchEnabled_(true) {}

    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    virtual bool isTouchEnabled() const { return touchEnabled_; }

protected:
    ~HomeSubLayer() = default;

private:
    bool touchEnabled_;
};

/// Mixed into a single thing in the pond that can be tapped, such as a treasure; switched with the layers.
class HomeObject {
public:
    HomeObject() : touchEnabled_(true) {}

    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    virtual bool isTouchEnabled() const { return touchEnabled_; }

protected:
    ~HomeObject() = default;

private:
    bool touchEnabled_;
};

} // namespace bramfin
