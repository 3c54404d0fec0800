#pragma once

#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace rill {

/// The touches that began, moved, ended or were cancelled at one moment.
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    static constexpr int kMaxTouches = 15;

    /// Holds no touch yet; the view that gathers them sets its code once it has them all.
    EventTouch() : EventTouch(EventCode::BEGAN, {}) {}
    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::TOUCH), code_(code), touches_(std::move(touches)) {
        touches_.reserve(kMaxTouches);
    }

    EventCode getEventCode() const { return code_; }
    void setEventCode(EventCode code) { code_ = code; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

    /// Whether the touches are over after this event.
    bool isFinal() const { return code_ == EventCode::ENDED || code_ == EventCode::CANCELLED; }

private:
    friend class GLView;

    EventCode code_;
    std::vector<Touch*> touches_;
};

/// Is offered each new touch, and follows those that it claims by answering true from `onTouchBegan`.
class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr std::string_view kListenerId = "__rill_touch_one_by_one";

    static EventListenerTouchOneByOne* create();
    bool init() { return EventListener::init(Type::TOUCH_ONE_BY_ONE, kListenerId, nullptr); }

    /// A swallowing listener hides the touches that it claims from all listeners after it.
    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    bool checkAvailable() const override { return onTouchBegan != nullptr; }
    EventListenerTouchOneByOne* clone() const override;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;

    std::vector<Touch*> claimedTouches_;
    bool swallowTouches_ = false;
};

/// Hears, in one call, all the touches of an event that no one-by-one listener swallowed.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;

    static constexpr std::string_view kListenerId = "__rill_touch_all_at_once";

    static EventListenerTouchAllAtOnce* create();
    bool init() { return EventListener::init(Type::TOUCH_ALL_AT_ONCE, kListenerId, nullptr); }

    bool checkAvailable() const override;
    EventListenerTouchAllAtOnce* clone() const override;

    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;
};

} // namespace rill
