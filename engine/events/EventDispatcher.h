#pragma once

#include "engine/core/Ref.h"
#include "engine/events/EventCustom.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rill {

class EventTouch;
class Touch;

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
    using ListenerList = std::vector<EventListener*>;

    /// The listeners of one id: those of a fixed priority, sorted with the negative ones first, and those bound to
    /// nodes. Each list is made with its first listener.
    struct ListenerGroup {
        std::unique_ptr<ListenerList> fixedPriority;
        std::unique_ptr<ListenerList> nodeBound;
        int negativeCount = 0;

        bool empty() const { return (!fixedPriority || fixedPriority->empty()) && (!nodeBound || nodeBound->empty()); }
        void push(EventListener* listener);
        void clearFixedPriority() { fixedPriority.reset(); }
        void clearNodeBound() { nodeBound.reset(); }
        void clear() {
            clearFixedPriority();
            clearNodeBound();
        }
    };

    /// Answers true to have no further listener called.
    using CallStep = std::function<bool(EventListener*)>;

    struct IdHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    static constexpr int kFixedPriorityStale = 1;
    static constexpr int kSceneGraphStale = 2;

    void addEventListener(EventListener* listener);
    void insertEventListener(EventListener* listener);
    void attachListenerToNode(Node* node, EventListener* listener);
    void detachListenerFromNode(Node* node, EventListener* listener);
    void markDirty(std::string_view listenerId, int bits);
    void setPausedForTarget(Node* node, bool paused, bool recursive);

    void refreshDirtyNodes();
    void sortListeners(std::string_view listenerId);
    void sortFixedPriorityListeners(std::string_view listenerId);
    void sortSceneGraphListeners(std::string_view listenerId, Node* root);
    void collectNodePriorities(Node* node, bool isRoot);

    ListenerGroup* findGroup(std::string_view listenerId);
    void callListeners(ListenerGroup& group, const CallStep& step);
    void callTouchListeners(ListenerGroup& group, const CallStep& step);
    void dispatchTouchEvent(EventTouch& event);
    bool offerTouch(EventListener* listener, Touch* touch, EventTouch& event, std::vector<Touch*>& workingTouches,
                    std::size_t position, bool needsTrimming, bool& swallowed);
    bool offerTouches(EventListener* listener, EventTouch& event, const std::vector<Touch*>& workingTouches);
    void dropClaims(const EventTouch& event);
    static void dropAllClaims(EventListener* listener);
    bool isUsable(const EventListener* listener) const;

    void flushPendingListeners(Event& event);
    void releasePendingRemovals();

    std::unordered_map<std::string, std::unique_ptr<ListenerGroup>, IdHash, std::equal_to<>> groups_;
    std::unordered_map<std::string, int, IdHash, std::equal_to<>> dirtyFlags_;
    std::unordered_map<Node*, std::unique_ptr<ListenerList>> listenersByNode_;
    std::unordered_map<Node*, int> nodePriorities_;
    std::unordered_map<float, std::vector<Node*>> nodesByGlobalZ_;
    ListenerList pendingAdditions_;
    ListenerList pendingRemovals_;
    std::set<Node*> dirtyNodes_;
    int dispatchDepth_ = 0;
    bool enabled_ = false;
    int nodePriorityCounter_ = 0;
    std::set<std::string, std::less<>> reservedIds_;
    /// The groups whose lists a call is walking, which a nested dispatch must not reorder.
    std::vector<const ListenerGroup*> walkedGroups_;
};

} // namespace rill
