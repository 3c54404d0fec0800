#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/events/EventCustom.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rill {

class EventTouch;

/// Delivers events to listeners, at once and on the main thread.
///
/// An event goes first to the listeners of negative fixed priority, then to those bound to nodes, the node drawn last
/// first, then to those of positive priority; equals keep the order of registration. Callbacks may add and remove
/// listeners and dispatch events: a removed listener is never called again, and an added one hears nothing until the
/// outermost dispatch has returned.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// Binds a listener to a node. It listens while the node runs, and goes when the node does.
    void addEventListenerForNode(EventListener* listener, Node* node);

    /// Registers a listener until it is removed, best by a `ScopedListener`. The priority is not 0; lower is earlier.
    void addEventListenerWithPriority(EventListener* listener, int priority);

    /// Registers a new listener with priority 1.
    EventListenerCustom* addCustomEventListener(std::string_view eventName, EventListenerCustom::Callback callback);

    /// A null or unregistered listener is ignored.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeEventListenersForId(std::string_view listenerId);
    /// Spares only the listeners of the engine's reserved events.
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    /// Notes that the node, with all below it, has moved in the drawing order.
    void setDirtyForNode(Node* node);

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(std::string_view eventName, void* userData = nullptr);

    /// While disabled, as it is at first, the dispatcher drops every event.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    using Listeners = std::vector<RefPtr<EventListener>>;

    /// The listeners of one id. During a dispatch a removed listener leaves a null in its place.
    struct ListenerGroup {
        Listeners negative;
        Listeners nodeBound;
        Listeners positive;
        bool nodeOrderStale = false;
        int walkers = 0;

        Listeners& listFor(int priority) { return priority < 0 ? negative : priority == 0 ? nodeBound : positive; }
    };

    struct IdHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    class DispatchScope;

    void addEventListener(EventListener* listener, Node* node, int priority);
    void insertEventListener(EventListener* listener);
    void detachListenerFromNode(EventListener* listener);
    void flushPendingListeners();
    void setPausedForTarget(Node* node, bool paused, bool recursive);
    template <class Predicate>
    void removeListenersIf(Predicate doomed);

    ListenerGroup* findGroup(std::string_view listenerId);
    void sortListeners(ListenerGroup& group);
    template <class Step>
    void callListeners(std::string_view listenerId, Event& event, Step step);
    template <class Step>
    static bool callTouchListeners(const Listeners& listeners, Step step);
    void dispatchTouchEvent(EventTouch& event);
    void dropClaims(const EventTouch& event);

    std::unordered_map<std::string, ListenerGroup, IdHash, std::equal_to<>> groups_;
    std::unordered_map<const Node*, std::vector<EventListener*>> listenersByNode_;
    Listeners pendingAdditions_;
    Listeners pendingRemovals_;
    int dispatchDepth_ = 0;
    bool enabled_ = false;
};

} // namespace rill
