#pragma once

#include "engine/events/EventKeyboard.h"
#include "engine/scene/Node.h"

#include <vector>

namespace rill {

class EventListener;
class Acceleration;

/// A node as large as the window, placed by its bottom left corner, that can listen to input for itself.
///
/// Each kind of input is off until it is switched on. It then reaches the handlers below, while the layer runs.
class Layer : public Node {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create() { return make<Layer>(); }

    Layer();
    ~Layer() override;
    bool init() override;
    std::string getDescription() const override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    /// Whether a touch claimed one by one is hidden from the listeners behind.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    /// Answers whether the layer claims the touch, and so hears the rest of it.
    virtual bool onTouchBegan(Touch* /*touch*/, Event* /*event*/) { return true; }
    virtual void onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}
    virtual void onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}
    virtual void onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {}

    virtual void onTouchesBegan(const std::vector<Touch*>& /*touches*/, Event* /*event*/) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& /*touches*/, Event* /*event*/) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& /*touches*/, Event* /*event*/) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& /*touches*/, Event* /*event*/) {}

    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return keyboardListener_ != nullptr; }
    /// The back key arrives as a key, so this is the keyboard's switch.
    void setKeypadEnabled(bool enabled) { setKeyboardEnabled(enabled); }
    bool isKeypadEnabled() const { return isKeyboardEnabled(); }
    virtual void onKeyPressed(EventKeyboard::KeyCode /*key*/, Event* /*event*/) {}
    virtual void onKeyReleased(EventKeyboard::KeyCode /*key*/, Event* /*event*/) {}

    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerationListener_ != nullptr; }
    /// Has an effect only while the layer runs with the accelerometer on.
    void setAccelerometerInterval(double seconds);
    virtual void onAcceleration(Acceleration* /*acceleration*/, Event* /*event*/) {}

protected:
    /// An unregistered listener that calls the four one-by-one handlers.
    EventListener* createOneByOneListener(bool swallows);

private:
    EventListener* createAllAtOnceListener();
    void replaceListener(RefPtr<EventListener>& slot, EventListener* listener);
    void renewTouchListener();

    RefPtr<EventListener> touchListener_;
    RefPtr<EventListener> keyboardListener_;
    RefPtr<EventListener> accelerationListener_;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    bool swallowsTouches_ = true;
};

} // namespace rill
