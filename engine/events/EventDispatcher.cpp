#include "engine/events/EventDispatcher.h"

#include "engine/director/Director.h"
#include "engine/events/EventAcceleration.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventMouse.h"
#include "engine/events/EventTouch.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

namespace rill {
namespace {

constexpr std::size_t kReservedPending = 50;
constexpr std::size_t kReservedPerList = 100;

constexpr std::string_view kReservedIds[] = {"event_come_to_foreground", "event_come_to_background",
                                             "event_renderer_recreated"};

std::string_view listenerIdForEvent(const Event& event) {
    switch (event.getType()) {
    case Event::Type::Keyboard:
        return EventListenerKeyboard::kListenerId;
    case Event::Type::Acceleration:
        return EventListenerAcceleration::kListenerId;
    case Event::Type::Mouse:
        return EventListenerMouse::kListenerId;
    case Event::Type::Focus:
        return "__rill_focus_event";
    case Event::Type::Controller:
        return "__rill_controller";
    case Event::Type::Custom:
        return static_cast<const EventCustom&>(event).getEventName();
    case Event::Type::Touch:
        break;
    }
    return {};
}

Scene* runningScene() {
    const Director* director = Director::findInstance();
    return director ? director->getRunningScene() : nullptr;
}

/// Where a node is drawn: greater is later. A node outside the scene keeps the default and comes before all.
struct DrawingRank {
    float globalZ = -std::numeric_limits<float>::infinity();
    int visit = 0;

    auto operator<=>(const DrawingRank&) const = default;
};

using DrawingRanks = std::unordered_map<const Node*, DrawingRank>;

/// Walks the tree as drawing does, and ranks those nodes that `ranks` already lists.
void collectNodePriorities(Node& node, DrawingRanks& ranks, int& visits) {
    node.sortAllChildren();
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        collectNodePriorities(**child, ranks, visits);
    if (const auto rank = ranks.find(&node); rank != ranks.end())
        rank->second = {node.getGlobalZOrder(), ++visits};
    for (; child != children.end(); ++child)
        collectNodePriorities(**child, ranks, visits);
}

/// Counts a nesting for as long as it lives.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(++depth) {}
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

} // namespace

/// A stretch in which no list changes its length. The end of the outermost one applies what was put off.
class EventDispatcher::DispatchScope {
public:
    explicit DispatchScope(EventDispatcher& dispatcher) : dispatcher_(dispatcher) { ++dispatcher_.dispatchDepth_; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    ~DispatchScope() {
        if (--dispatcher_.dispatchDepth_ == 0)
            dispatcher_.flushPendingListeners();
    }

private:
    EventDispatcher& dispatcher_;
};

EventDispatcher::EventDispatcher() {
    pendingAdditions_.reserve(kReservedPending);
    pendingRemovals_.reserve(kReservedPending);
}

EventDispatcher::~EventDispatcher() {
    removeListenersIf([](const EventListener&) { return true; });
}

void EventDispatcher::addEventListenerForNode(EventListener* listener, Node* node) {
    assert(node);
    addEventListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithPriority(EventListener* listener, int priority) {
    assert(priority != 0);
    addEventListener(listener, nullptr, priority);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(std::string_view eventName,
                                                             EventListenerCustom::Callback callback) {
    auto* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithPriority(listener, 1);
    return listener;
}

void EventDispatcher::addEventListener(EventListener* listener, Node* node, int priority) {
    if (listener->registered_ || !listener->checkAvailable())
        return;
    listener->node_ = node;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    // Paused until the node runs, even where the listener was resumed before it was removed and is bound again: a
    // node that is not running must not hear.
    listener->paused_ = node != nullptr;
    if (node)
        listenersByNode_[node].push_back(listener);
    if (dispatchDepth_ > 0)
        pendingAdditions_.emplace_back(listener);
    else
        insertEventListener(listener);
}

void EventDispatcher::insertEventListener(EventListener* listener) {
    ListenerGroup& group = groups_[listener->listenerId_];
    Listeners& list = group.listFor(listener->fixedPriority_);
    if (list.capacity() == 0)
        list.reserve(kReservedPerList);
    const auto isEarlier = [](int priority, const auto& other) { return priority < other->fixedPriority_; };
    list.emplace(std::upper_bound(list.begin(), list.end(), listener->fixedPriority_, isEarlier), listener);
    if (Node* node = listener->node_) {
        group.nodeOrderStale = true;
        if (node->isRunning())
            resumeEventListenersForTarget(node);
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_)
        return;
    const DispatchScope scope(*this);
    listener->registered_ = false;
    detachListenerFromNode(listener);
    // Its claims go with it: the end of a claimed touch no longer reaches it, and a later touch may have the address.
    if (listener->type_ == EventListener::Type::TouchOneByOne)
        static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches_.clear();

    // The listener may be the one that is running, so it is kept until the flush.
    pendingRemovals_.emplace_back(listener);
    std::erase(pendingAdditions_, listener);
    if (ListenerGroup* group = findGroup(listener->listenerId_))
        for (auto& slot : group->listFor(listener->fixedPriority_))
            if (slot == listener)
                slot.reset();
}

void EventDispatcher::detachListenerFromNode(EventListener* listener) {
    const auto found = listenersByNode_.find(std::exchange(listener->node_, nullptr));
    if (found == listenersByNode_.end())
        return;
    std::erase(found->second, listener);
    if (found->second.empty())
        listenersByNode_.erase(found);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    const DispatchScope scope(*this);
    if (const auto found = listenersByNode_.find(node); found != listenersByNode_.end())
        for (EventListener* listener : std::vector(found->second))
            removeEventListener(listener);
    if (recursive)
        for (Node* child : node->getChildren())
            removeEventListenersForTarget(child, true);
}

template <class Predicate>
void EventDispatcher::removeListenersIf(Predicate doomed) {
    const DispatchScope scope(*this);
    const auto removeFrom = [&](const Listeners& list) {
        for (EventListener* listener : list)
            if (listener && doomed(*listener))
                removeEventListener(listener);
    };
    for (const auto& [id, group] : groups_)
        for (const Listeners* list : {&group.negative, &group.nodeBound, &group.positive})
            removeFrom(*list);
    removeFrom(Listeners(pendingAdditions_));
}

void EventDispatcher::removeEventListenersForId(std::string_view listenerId) {
    removeListenersIf([listenerId](const EventListener& listener) { return listener.listenerId_ == listenerId; });
}

void EventDispatcher::removeAllEventListeners() {
    removeListenersIf([](const EventListener& listener) {
        return std::count(std::begin(kReservedIds), std::end(kReservedIds), listener.listenerId_) == 0;
    });
}

void EventDispatcher::flushPendingListeners() {
    // These die last: their callbacks may own nodes, whose destructors come back here.
    Listeners leaving;
    if (!pendingRemovals_.empty()) {
        leaving.reserve(kReservedPending); // Left to the list for the removals to come.
        leaving.swap(pendingRemovals_);
    }
    for (const EventListener* listener : leaving) {
        const auto found = groups_.find(listener->listenerId_);
        if (found == groups_.end())
            continue;
        ListenerGroup& group = found->second;
        for (Listeners* list : {&group.negative, &group.nodeBound, &group.positive})
            std::erase(*list, nullptr);
        if (group.negative.empty() && group.nodeBound.empty() && group.positive.empty())
            groups_.erase(found);
    }
    if (pendingAdditions_.empty())
        return;
    Listeners arriving;
    arriving.reserve(kReservedPending);
    arriving.swap(pendingAdditions_);
    for (EventListener* listener : arriving)
        insertEventListener(listener);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, true, recursive);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, false, recursive);
    setDirtyForNode(node);
}

void EventDispatcher::setPausedForTarget(Node* node, bool paused, bool recursive) {
    if (const auto found = listenersByNode_.find(node); found != listenersByNode_.end())
        for (EventListener* listener : found->second)
            listener->paused_ = paused;
    if (recursive)
        for (Node* child : node->getChildren())
            setPausedForTarget(child, paused, true);
}

void EventDispatcher::setDirtyForNode(Node* node) {
    if (const auto found = listenersByNode_.find(node); found != listenersByNode_.end())
        for (const EventListener* listener : found->second)
            if (ListenerGroup* group = findGroup(listener->listenerId_))
                group->nodeOrderStale = true;
    for (Node* child : node->getChildren())
        setDirtyForNode(child);
}

EventDispatcher::ListenerGroup* EventDispatcher::findGroup(std::string_view listenerId) {
    const auto found = groups_.find(listenerId);
    return found == groups_.end() ? nullptr : &found->second;
}

void EventDispatcher::sortListeners(ListenerGroup& group) {
    Scene* scene = runningScene();
    if (!group.nodeOrderStale || group.walkers > 0 || !scene)
        return;
    group.nodeOrderStale = false;
    Listeners& list = group.nodeBound;
    std::erase(list, nullptr);
    if (list.size() < 2)
        return;

    DrawingRanks ranks;
    for (const EventListener* listener : list)
        ranks.try_emplace(listener->node_);
    int visits = 0;
    collectNodePriorities(*scene, ranks, visits);
    std::stable_sort(list.begin(), list.end(),
                     [&ranks](const auto& a, const auto& b) { return ranks.at(a->node_) > ranks.at(b->node_); });
}

/// Calls `step` with the listeners of one id, in order, until it answers true or the event is stopped.
template <class Step>
void EventDispatcher::callListeners(std::string_view listenerId, Event& event, Step step) {
    ListenerGroup* group = findGroup(listenerId);
    if (!group)
        return;
    sortListeners(*group);
    const Nesting walking(group->walkers);

    const auto call = [&](EventListener& listener) {
        event.currentTarget_ = listener.node_;
        return step(listener) || event.isStopped();
    };
    const auto callAll = [&call](const Listeners& list) {
        return std::any_of(list.begin(), list.end(), [&call](EventListener* listener) {
            return listener && listener->isListening() && call(*listener);
        });
    };
    const bool pointed = event.getType() == Event::Type::Touch || event.getType() == Event::Type::Mouse;
    if (callAll(group->negative) || (pointed ? callTouchListeners(group->nodeBound, call) : callAll(group->nodeBound)))
        return;
    callAll(group->positive);
}

/// Offers to node-bound listeners camera by camera, from the last, so that each can hit-test as that camera sees it.
template <class Step>
bool EventDispatcher::callTouchListeners(const Listeners& listeners, Step step) {
    Scene* scene = runningScene();
    if (!scene)
        return false;
    std::vector<EventListener*> listening;
    for (EventListener* listener : listeners)
        if (listener && listener->isListening())
            listening.push_back(listener);
    const std::vector<RefPtr<Camera>> cameras(scene->getCameras().rbegin(), scene->getCameras().rend());

    const bool stopped = std::any_of(cameras.begin(), cameras.end(), [&](Camera* camera) {
        if (!camera->isVisible())
            return false;
        Camera::setVisitingCamera(camera);
        const auto flag = static_cast<unsigned>(camera->getCameraFlag());
        return std::any_of(listening.begin(), listening.end(), [&](EventListener* listener) {
            return listener->node_ && (listener->node_->getCameraMask() & flag) != 0 && step(*listener);
        });
    });
    Camera::setVisitingCamera(nullptr);
    return stopped;
}

void EventDispatcher::dispatchEvent(Event* event) {
    const DispatchScope scope(*this);
    if (event->getType() == Event::Type::Touch) {
        auto& touchEvent = static_cast<EventTouch&>(*event);
        if (enabled_)
            dispatchTouchEvent(touchEvent);
        if (touchEvent.isFinal())
            dropClaims(touchEvent);
    } else if (enabled_) {
        callListeners(listenerIdForEvent(*event), *event, [event](EventListener& listener) {
            if (listener.onEvent_)
                listener.onEvent_(event);
            return false;
        });
    }
}

void EventDispatcher::dispatchCustomEvent(std::string_view eventName, void* userData) {
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch& event) {
    std::vector<Touch*> unswallowed;
    for (Touch* touch : event.getTouches()) {
        bool swallowed = false;
        callListeners(EventListenerTouchOneByOne::kListenerId, event, [&](EventListener& listener) {
            swallowed = static_cast<EventListenerTouchOneByOne&>(listener).offer(touch, event);
            return swallowed;
        });
        if (event.isStopped())
            return;
        if (!swallowed)
            unswallowed.push_back(touch);
    }
    if (unswallowed.empty())
        return;
    callListeners(EventListenerTouchAllAtOnce::kListenerId, event, [&](EventListener& listener) {
        static_cast<EventListenerTouchAllAtOnce&>(listener).offer(unswallowed, event);
        return false;
    });
}

/// A claim must not outlive its touch, even where the claimant did not hear the end: the next touch may well get the
/// same address.
void EventDispatcher::dropClaims(const EventTouch& event) {
    const ListenerGroup* group = findGroup(EventListenerTouchOneByOne::kListenerId);
    if (!group)
        return;
    for (const Listeners* list : {&group->negative, &group->nodeBound, &group->positive})
        for (EventListener* listener : *list)
            if (listener)
                for (Touch* touch : event.getTouches())
                    std::erase(static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches_, touch);
}

} // namespace rill
