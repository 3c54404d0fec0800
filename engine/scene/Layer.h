#pragma once

#include "engine/events/EventKeyboard.h"
#include "engine/scene/Node.h"

#include <vector>

namespace rill {

class EventListener;
class EventListenerAcceleration;
class EventListenerKeyboard;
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
    bool isTouchEnabled() const { return touchEnabled_; }

    /// Answers whether the layer claims the touch, and so hears the rest of it.
    virtual bool onTouchBegan(Touch* /*touch*/, Event* /*event*/) { return true; }
    virtual void onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}
    virtual void onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}
    virtual void onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {}

    virtual void onTouchesBegan(const std::vector<Touch*>& /*touches*/, Event* /*event*/) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& /*touches*/, Event* /*event*/) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& /*touches*/, Event* /*event*/) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& /*touches*/, Event* /*event*/) {}

    virtual void onAcceleration(Acceleration* /*acceleration*/, Event* /*event*/) {}

    virtual void setTouchMode(TouchMode mode);
    virtual TouchMode getTouchMode() const { return touchMode_; }
    /// Whether a touch claimed one by one is hidden from the listeners behind.
    virtual void setSwallowsTouches(bool swallows);
    virtual bool isSwallowsTouches() const { return swallowsTouches_; }
    virtual bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    virtual void setAccelerometerEnabled(bool enabled);
    /// Has an effect only while the layer runs with the accelerometer on.
    virtual void setAccelerometerInterval(double seconds);
    virtual bool isKeyboardEnabled() const { return keyboardEnabled_; }
    virtual void setKeyboardEnabled(bool enabled);

    virtual void onKeyPressed(EventKeyboard::KeyCode /*key*/, Event* /*event*/) {}
    virtual void onKeyReleased(EventKeyboard::KeyCode /*key*/, Event* /*event*/) {}

    /// The back key arrives as a key, so this is the keyboard's switch.
    virtual bool isKeypadEnabled() const { return isKeyboardEnabled(); }
    virtual void setKeypadEnabled(bool enabled) { setKeyboardEnabled(enabled); }

protected:
    /// An unregistered listener that calls the four one-by-one handlers.
    EventListener* createOneByOneListener(bool swallows);

private:
    EventListener* createAllAtOnceListener();
    void renewTouchListener();

    /// Takes the listener in the slot off the dispatcher, and puts the new one, if any, in its place.
    template <class Listener>
    void replaceListener(RefPtr<Listener>& slot, Listener* listener);

    bool touchEnabled_ = false;
    bool accelerometerEnabled_ = false;
    bool keyboardEnabled_ = false;
    // The dispatcher holds the listeners; the layer holds them too, so that one that was taken off the dispatcher
    // by other means is never left dangling here.
    RefPtr<EventListener> touchListener_;
    RefPtr<EventListenerKeyboard> keyboardListener_;
    RefPtr<EventListenerAcceleration> accelerationListener_;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    bool swallowsTouches_ = true;
};

} // namespace rill
