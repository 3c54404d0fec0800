/*
 * Keeps listeners in groups by listener id and hands each event to the group, or for touches the
 * two groups, of its type. A dispatch first sorts lists whose order has gone stale, then calls
 * fixed priorities below zero, node-bound listeners from the topmost node down, and the remaining
 * fixed priorities. While a dispatch runs, the lists keep their shape: additions wait in a list of
 * their own, removals only unmark the listener, and the outermost dispatch settles both in its
 * flush. A registration holds a reference, given back when the listener leaves.
 */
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
#include <utility>

namespace rill {
namespace {

constexpr std::size_t kReservedPending = 50;
constexpr std::size_t kReservedPerList = 100;

// removeAllEventListeners passes over these ids. They can still be removed by id, and the
// destructor clears its set of them so that they go too.
constexpr std::string_view kReservedIds[] = {"event_come_to_foreground", "event_come_to_background",
                                             "event_renderer_recreated"};

// For a custom event the result is a view of the event's own name, so it holds only as long as the
// event does.
std::string_view listenerIdForEvent(const Event& event) {
    switch (event.getType()) {
    case Event::Type::KEYBOARD:
        return EventListenerKeyboard::kListenerId;
    case Event::Type::ACCELERATION:
        return EventListenerAcceleration::kListenerId;
    case Event::Type::MOUSE:
        return EventListenerMouse::kListenerId;
    case Event::Type::FOCUS:
        return "__rill_focus_event";
    case Event::Type::CONTROLLER:
        return "__rill_controller";
    case Event::Type::CUSTOM:
        return static_cast<const EventCustom&>(event).getEventName();
    case Event::Type::TOUCH:
        break;
    }
    return {};
}

Scene* runningScene() {
    const Director* director = Director::findInstance();
    return director ? director->getRunningScene() : nullptr;
}

/// Counts a dispatch for as long as it runs, however it ends.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(++depth) {}
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

/// Keeps a group on the list of those being walked for as long as it lives.
template <class Group>
class Walk {
public:
    // Nested walks end in the reverse order of their start, so the destructor can take the last
    // entry off.
    Walk(std::vector<const Group*>& walked, const Group* group) : walked_(walked) { walked_.push_back(group); }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() { walked_.pop_back(); }

private:
    std::vector<const Group*>& walked_;
};

/// Releases listeners once the caller has done with its lists: a listener's end may end a node whose own removal comes
/// back to the dispatcher.
class DeferredReleases {
public:
    DeferredReleases() = default;
    DeferredReleases(const DeferredReleases&) = delete;
    DeferredReleases& operator=(const DeferredReleases&) = delete;
    ~DeferredReleases() {
        for (EventListener* listener : listeners_)
            listener->release();
    }

    void add(EventListener* listener) { listeners_.push_back(listener); }

private:
    std::vector<EventListener*> listeners_;
};

bool eraseFirst(std::vector<EventListener*>& list, const EventListener* listener) {
    const auto found = std::find(list.begin(), list.end(), listener);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

/// A claim must not outlive its listener's registration: the end of the touch would reach a listener that no longer
/// listens, and the next touch may well get the same address.
void EventDispatcher::dropAllClaims(EventListener* listener) {
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches_.clear();
}

// One that was removed and taken again during this dispatch waits, like any other new listener, for the flush: its old
// place is not heard from.
bool EventDispatcher::isUsable(const EventListener* listener) const {
    return listener->isListening() &&
           (pendingAdditions_.empty() ||
            std::find(pendingAdditions_.begin(), pendingAdditions_.end(), listener) == pendingAdditions_.end());
}

// A priority of 0 marks a node-bound listener, so fixedPriority_ must be set before this is
// called. The listener goes to the back; its proper place comes from the sort that the caller asks
// for with markDirty.
void EventDispatcher::ListenerGroup::push(EventListener* listener) {
    std::unique_ptr<ListenerList>& list = listener->fixedPriority_ == 0 ? nodeBound : fixedPriority;
    if (!list) {
        list = std::make_unique<ListenerList>();
        list->reserve(kReservedPerList);
    }
    list->push_back(listener);
}

EventDispatcher::EventDispatcher() : reservedIds_(std::begin(kReservedIds), std::end(kReservedIds)) {
    pendingAdditions_.reserve(kReservedPending);
    pendingRemovals_.reserve(kReservedPending);
}

EventDispatcher::~EventDispatcher() {
    // With no id reserved any more, removeAllEventListeners takes the reserved groups too.
    reservedIds_.clear();
    removeAllEventListeners();
}

// Registration

void EventDispatcher::addEventListenerForNode(EventListener* listener, Node* node) {
    // A registered listener is not taken twice: it would be released twice as it goes.
    if (!listener->checkAvailable() || listener->registered_)
        return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    // Paused until the node runs, even where the listener was resumed before it was removed and is bound again: a
    // node that is not running must not hear.
    listener->paused_ = true;
    // Node, priority and pause have to be set by now: outside a dispatch this call files the
    // listener at once, picks the list by the priority and lifts the pause if the node is running.
    addEventListener(listener);
}

// The priority must not be 0, which stands for node-bound; insertEventListener asserts this, for a
// listener added during a dispatch only at the flush. Negative priorities hear before the
// node-bound listeners, positive ones after them.
void EventDispatcher::addEventListenerWithPriority(EventListener* listener, int priority) {
    if (!listener->checkAvailable() || listener->registered_)
        return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listener->paused_ = false;
    addEventListener(listener);
}

// Priority 1 puts the listener behind the node-bound ones of that name. An empty callback fails
// checkAvailable, so the listener is then returned without having been registered.
EventListenerCustom* EventDispatcher::addCustomEventListener(std::string_view eventName,
                                                             EventListenerCustom::Callback callback) {
    auto* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithPriority(listener, 1);
    return listener;
}

// During a dispatch a list may be under a walk, so the listener waits for the flush. The reference
// is taken here in both cases, which is why the flush can insert it without another retain.
void EventDispatcher::addEventListener(EventListener* listener) {
    if (dispatchDepth_ == 0)
        insertEventListener(listener);
    else
        pendingAdditions_.push_back(listener);
    listener->retain();
}

// The new listener is only appended and its order marked stale. The next dispatch for the id sorts
// once, however many were added in between.
void EventDispatcher::insertEventListener(EventListener* listener) {
    assert(listener->fixedPriority_ != 0 || listener->node_);
    auto& group = groups_[listener->listenerId_];
    if (!group)
        group = std::make_unique<ListenerGroup>();
    group->push(listener);
    if (listener->fixedPriority_ == 0) {
        markDirty(listener->listenerId_, kSceneGraphStale);
        Node* node = listener->node_;
        attachListenerToNode(node, listener);
        // A node-bound listener arrives paused. For a running node this lifts the pause, from
        // every listener of the node and not only from the new one.
        if (node->isRunning())
            resumeEventListenersForTarget(node, false);
    } else {
        markDirty(listener->listenerId_, kFixedPriorityStale);
    }
}

// A second index over the same listeners, by node, used for pausing, for removal by node and for
// numbering the nodes. It takes no reference of its own.
void EventDispatcher::attachListenerToNode(Node* node, EventListener* listener) {
    auto& list = listenersByNode_[node];
    if (!list)
        list = std::make_unique<ListenerList>();
    list->push_back(listener);
}

void EventDispatcher::detachListenerFromNode(Node* node, EventListener* listener) {
    const auto found = listenersByNode_.find(node);
    if (found == listenersByNode_.end())
        return;
    eraseFirst(*found->second, listener);
    // An empty list must go: setDirtyForNode and collectNodePriorities take the mere presence of a
    // node here to mean that it has listeners.
    if (found->second->empty())
        listenersByNode_.erase(found);
}

// Bits add up: an id stale in its fixed order that then goes stale in its scene order needs both
// sorts, so neither mark may overwrite the other.
void EventDispatcher::markDirty(std::string_view listenerId, int bits) {
    if (const auto found = dirtyFlags_.find(listenerId); found != dirtyFlags_.end())
        found->second |= bits;
    else
        dirtyFlags_.emplace(listenerId, bits);
}

// Removal

void EventDispatcher::removeEventListener(EventListener* listener) {
    // Also one that was removed during this dispatch and still has its place: it would be released twice.
    if (!listener || !listener->registered_)
        return;

    bool found = false;
    const auto removeFrom = [&](ListenerList& list) {
        if (std::find(list.begin(), list.end(), listener) == list.end())
            return false;
        // Keeps the listener alive past the release below, since markDirty still reads its id
        // afterwards; the matching release comes after the loop.
        listener->retain();
        listener->registered_ = false;
        dropAllClaims(listener);
        // The cleared node_ also tells callTouchListeners, which works on a copied list, to pass
        // this listener over.
        if (Node* node = std::exchange(listener->node_, nullptr))
            detachListenerFromNode(node, listener);
        if (dispatchDepth_ == 0) {
            eraseFirst(list, listener);
            listener->release();
        } else {
            pendingRemovals_.push_back(listener);
        }
        return true;
    };
    for (auto group = groups_.begin(); group != groups_.end() && !found;) {
        ListenerGroup& listeners = *group->second;
        if (listeners.nodeBound && removeFrom(*listeners.nodeBound)) {
            found = true;
            markDirty(listener->listenerId_, kSceneGraphStale);
        } else if (listeners.fixedPriority && removeFrom(*listeners.fixedPriority)) {
            found = true;
            markDirty(listener->listenerId_, kFixedPriorityStale);
        }
        if (listeners.empty()) {
            dirtyFlags_.erase(group->first);
            group = groups_.erase(group);
        } else {
            ++group;
        }
    }

    if (found) {
        listener->release();
        return;
    }
    if (const auto pending = std::find(pendingAdditions_.begin(), pendingAdditions_.end(), listener);
        pending != pendingAdditions_.end()) {
        listener->registered_ = false;
        pendingAdditions_.erase(pending);
        listener->release();
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    // These containers are keyed by the bare address, and a later node may get the same one; it
    // must not inherit a number or a mark.
    nodePriorities_.erase(node);
    dirtyNodes_.erase(node);
    // Works on a copy, because each removal shrinks the node's list and the last one erases it
    // from the map.
    if (const auto found = listenersByNode_.find(node); found != listenersByNode_.end())
        for (EventListener* listener : ListenerList(*found->second))
            removeEventListener(listener);

    {
        DeferredReleases releases;
        std::erase_if(pendingAdditions_, [node, &releases](EventListener* listener) {
            if (listener->node_ != node)
                return false;
            listener->node_ = nullptr;
            listener->registered_ = false;
            releases.add(listener);
            return true;
        });
    }

    if (recursive)
        for (Node* child : node->getChildren())
            removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeEventListenersForId(std::string_view listenerId) {
    // Declared first so that it ends last: a listener's end can call back into the dispatcher, and
    // by then the group, its flags and the waiting list are settled.
    DeferredReleases releases;
    if (const auto found = groups_.find(listenerId); found != groups_.end()) {
        ListenerGroup& group = *found->second;
        const auto unregister = [this, &releases](ListenerList* list) {
            if (!list)
                return;
            for (EventListener* listener : *list) {
                listener->registered_ = false;
                dropAllClaims(listener);
                if (Node* node = std::exchange(listener->node_, nullptr))
                    detachListenerFromNode(node, listener);
                // During a dispatch the list may be under a walk, so the listeners stay in it,
                // unregistered, until a flush for this id sweeps them out and gives back their
                // references.
                if (dispatchDepth_ == 0)
                    releases.add(listener);
            }
            if (dispatchDepth_ == 0)
                list->clear();
        };
        unregister(group.nodeBound.get());
        unregister(group.fixedPriority.get());
        if (const auto flags = dirtyFlags_.find(listenerId); flags != dirtyFlags_.end())
            dirtyFlags_.erase(flags);
        if (dispatchDepth_ == 0) {
            group.clear();
            groups_.erase(found);
        }
    }

    std::erase_if(pendingAdditions_, [listenerId, &releases](EventListener* listener) {
        if (listener->listenerId_ != listenerId)
            return false;
        listener->registered_ = false;
        releases.add(listener);
        return true;
    });
}

void EventDispatcher::removeAllEventListeners() {
    // The ids are copied because each removal may erase a group from the map being read.
    std::vector<std::string> ids;
    bool reservedGroupExists = false;
    for (const auto& [id, group] : groups_) {
        if (reservedIds_.contains(id))
            reservedGroupExists = true;
        else
            ids.push_back(id);
    }
    for (const std::string& id : ids)
        removeEventListenersForId(id);
    // During a dispatch the groups have to stay, since a walk may hold a reference to one of them.
    if (dispatchDepth_ == 0 && !reservedGroupExists)
        groups_.clear();
}

// Pausing and the drawing order

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, true, recursive);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, false, recursive);
}

void EventDispatcher::setPausedForTarget(Node* node, bool paused, bool recursive) {
    if (const auto found = listenersByNode_.find(node); found != listenersByNode_.end())
        for (EventListener* listener : *found->second)
            listener->paused_ = paused;
    for (EventListener* listener : pendingAdditions_)
        if (listener->node_ == node)
            listener->paused_ = paused;
    // A node's place in the drawing order may have changed while it was silent, so resuming marks
    // it stale. setDirtyForNode goes through the whole subtree, even when the pause is lifted from
    // this node alone.
    if (!paused)
        setDirtyForNode(node);
    if (recursive)
        for (Node* child : node->getChildren())
            setPausedForTarget(child, paused, true);
}

void EventDispatcher::setDirtyForNode(Node* node) {
    if (listenersByNode_.contains(node))
        dirtyNodes_.insert(node);
    for (Node* child : node->getChildren())
        setDirtyForNode(child);
}

// Turns marked nodes into marked listener ids. A node marked ten times between two events costs
// one entry here, and an id marked through it is sorted only when an event of its own comes.
void EventDispatcher::refreshDirtyNodes() {
    for (Node* node : dirtyNodes_)
        if (const auto found = listenersByNode_.find(node); found != listenersByNode_.end())
            for (const EventListener* listener : *found->second)
                markDirty(listener->listenerId_, kSceneGraphStale);
    dirtyNodes_.clear();
}

// Sorting

void EventDispatcher::sortListeners(std::string_view listenerId) {
    const auto flags = dirtyFlags_.find(listenerId);
    if (flags == dirtyFlags_.end() || flags->second == 0)
        return;
    // A dispatch nested in one of the same id leaves the order to the next: the outer one is walking these lists.
    if (const ListenerGroup* group = findGroup(listenerId);
        group && std::count(walkedGroups_.begin(), walkedGroups_.end(), group) > 0)
        return;
    // The bits are cleared before sorting. If no scene runs, the scene bit is put back, so that
    // sort is made up for once there is a scene.
    const int stale = std::exchange(flags->second, 0);
    if (stale & kFixedPriorityStale)
        sortFixedPriorityListeners(listenerId);
    if (stale & kSceneGraphStale) {
        if (Scene* scene = runningScene())
            sortSceneGraphListeners(listenerId, scene);
        else
            flags->second = kSceneGraphStale;
    }
}

// Lower priorities come first, and equal ones keep their order. Priorities 5, -2, 1, -7 become -7,
// -2, 1, 5 with a negativeCount of 2: the first two hear before the node-bound listeners, the last
// two after them.
void EventDispatcher::sortFixedPriorityListeners(std::string_view listenerId) {
    ListenerGroup* group = findGroup(listenerId);
    if (!group || !group->fixedPriority || group->fixedPriority->empty())
        return;
    ListenerList& list = *group->fixedPriority;
    std::stable_sort(list.begin(), list.end(), [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority_ < b->fixedPriority_;
    });
    const auto firstNonNegative = std::find_if(
        list.begin(), list.end(), [](const EventListener* listener) { return listener->fixedPriority_ >= 0; });
    group->negativeCount = static_cast<int>(firstNonNegative - list.begin());
}

// Numbers the nodes in drawing order and sorts from the highest number down, so what is drawn
// last, on top, hears first. If A, B and C are drawn in that order, they get 1, 2 and 3, and C's
// listeners lead. Listeners of one node keep their order.
void EventDispatcher::sortSceneGraphListeners(std::string_view listenerId, Node* root) {
    ListenerGroup* group = findGroup(listenerId);
    if (!group || !group->nodeBound || group->nodeBound->empty())
        return;
    nodePriorityCounter_ = 0;
    nodePriorities_.clear();
    collectNodePriorities(root, true);
    // Numbers start at 1, so a node outside the running scene, or a node_ already cleared by a
    // removal, gets 0 and comes last.
    const auto priorityOf = [this](Node* node) {
        const auto found = nodePriorities_.find(node);
        return found == nodePriorities_.end() ? 0 : found->second;
    };
    std::stable_sort(group->nodeBound->begin(), group->nodeBound->end(),
                     [&priorityOf](const EventListener* a, const EventListener* b) {
                         return priorityOf(a->node_) > priorityOf(b->node_);
                     });
}

// Follows the drawing order: children with a negative local Z, the node itself, the other
// children. Global Z then outranks the tree. For P with children a at -1 and b at 0 the visit
// gives a, P, b; if a has a global Z of 5 and the others 0, the numbers are P 1, b 2, a 3.
void EventDispatcher::collectNodePriorities(Node* node, bool isRoot) {
    node->sortAllChildren();
    const auto& children = node->getChildren();
    std::size_t next = 0;
    for (; next < children.size() && children[next] && children[next]->getLocalZOrder() < 0; ++next)
        collectNodePriorities(children[next], false);
    if (listenersByNode_.contains(node))
        nodesByGlobalZ_[node->getGlobalZOrder()].push_back(node);
    for (; next < children.size(); ++next)
        if (children[next])
            collectNodePriorities(children[next], false);

    if (!isRoot)
        return;
    // Numbers are given out only at the root, once the whole tree is gathered, from the lowest
    // global Z up; within one value the visiting order stays.
    std::vector<float> globalZs;
    for (const auto& [globalZ, nodes] : nodesByGlobalZ_)
        globalZs.push_back(globalZ);
    std::sort(globalZs.begin(), globalZs.end());
    for (const float globalZ : globalZs)
        for (Node* numbered : nodesByGlobalZ_[globalZ])
            nodePriorities_[numbered] = ++nodePriorityCounter_;
    nodesByGlobalZ_.clear();
}

// Dispatch

EventDispatcher::ListenerGroup* EventDispatcher::findGroup(std::string_view listenerId) {
    const auto found = groups_.find(listenerId);
    return found == groups_.end() ? nullptr : found->second.get();
}

// Calls the usable listeners in three stretches, with the fixed ones split at negativeCount, until
// `step` answers true. Walking the live lists by index works because additions and removals made
// by a callback wait for the flush.
void EventDispatcher::callListeners(ListenerGroup& group, const CallStep& step) {
    const Walk walk(walkedGroups_, &group);
    ListenerList* fixed = group.fixedPriority.get();
    const auto callRange = [this, &step](ListenerList& list, std::size_t from, std::size_t to) {
        // The size is a bound as well, as negativeCount can be left over from a longer list: once
        // a list runs empty, the sort returns before it counts again.
        for (std::size_t i = from; i < std::min(to, list.size()); ++i)
            if (EventListener* listener = list[i]; isUsable(listener) && step(listener))
                return true;
        return false;
    };
    const auto negatives = static_cast<std::size_t>(group.negativeCount);
    if (fixed && !fixed->empty() && callRange(*fixed, 0, negatives))
        return;
    if (ListenerList* nodeBound = group.nodeBound.get(); nodeBound && callRange(*nodeBound, 0, nodeBound->size()))
        return;
    if (fixed)
        callRange(*fixed, negatives, fixed->size());
}

// Differs from callListeners in the node-bound stretch, which is walked once per visible camera,
// from the last camera to the first. Without a running scene only the fixed priorities hear.
void EventDispatcher::callTouchListeners(ListenerGroup& group, const CallStep& step) {
    const Walk walk(walkedGroups_, &group);
    ListenerList* fixed = group.fixedPriority.get();
    const auto negatives = static_cast<std::size_t>(group.negativeCount);
    const auto callRange = [this, &step](ListenerList& list, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < std::min(to, list.size()); ++i)
            if (EventListener* listener = list[i]; isUsable(listener) && step(listener))
                return true;
        return false;
    };
    if (fixed && !fixed->empty() && callRange(*fixed, 0, negatives))
        return;

    Scene* scene = runningScene();
    if (group.nodeBound && scene) {
        ListenerList usable;
        for (EventListener* listener : *group.nodeBound)
            if (isUsable(listener))
                usable.push_back(listener);
        // Holds each camera for the length of the loop: a callback may change the scene's cameras,
        // which would upset a walk over the scene's own list.
        const std::vector<RefPtr<Camera>> cameras(scene->getCameras().begin(), scene->getCameras().end());
        bool stopped = false;
        for (auto camera = cameras.rbegin(); camera != cameras.rend() && !stopped; ++camera) {
            if (!(*camera)->isVisible())
                continue;
            Camera::setVisitingCamera(camera->get());
            const auto flag = (*camera)->getCameraFlag();
            for (EventListener* listener : usable) {
                // node_ is tested at each turn, because an earlier callback may have removed this
                // listener since the copy was made. A mask of 6 and a flag of 2 give 2, so the
                // listener is asked; a mask of 4 gives 0, and it is passed over.
                if (listener->node_ && (listener->node_->getCameraMask() & flag) != 0 && step(listener)) {
                    stopped = true;
                    break;
                }
            }
        }
        Camera::setVisitingCamera(nullptr);
        if (stopped)
            return;
    }

    if (fixed)
        callRange(*fixed, negatives, fixed->size());
}

void EventDispatcher::dispatchEvent(Event* event) {
    auto* touchEvent = event->getType() == Event::Type::TOUCH ? static_cast<EventTouch*>(event) : nullptr;
    if (!enabled_) {
        if (touchEvent && touchEvent->isFinal())
            dropClaims(*touchEvent);
        return;
    }
    refreshDirtyNodes();
    // From here to the return, additions and removals wait. The flush runs inside this scope, so
    // the outermost dispatch sees a depth of 1 there, not 0.
    const Nesting nesting(dispatchDepth_);
    if (touchEvent) {
        dispatchTouchEvent(*touchEvent);
        if (touchEvent->isFinal())
            dropClaims(*touchEvent);
        return;
    }

    const std::string_view listenerId = listenerIdForEvent(*event);
    sortListeners(listenerId);
    if (ListenerGroup* group = findGroup(listenerId)) {
        const CallStep step = [event](EventListener* listener) {
            event->currentTarget_ = listener->node_;
            if (listener->onEvent_)
                listener->onEvent_(event);
            return event->isStopped();
        };
        if (event->getType() == Event::Type::MOUSE)
            callTouchListeners(*group, step);
        else
            callListeners(*group, step);
    }
    flushPendingListeners(*event);
}

void EventDispatcher::dispatchCustomEvent(std::string_view eventName, void* userData) {
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

// One-by-one listeners go first, a touch at a time, and what they swallow is taken out of the
// working list that the all-at-once listeners then get as a whole. A stopped event has already
// been flushed by the offer that saw it stopped, hence the bare returns.
void EventDispatcher::dispatchTouchEvent(EventTouch& event) {
    sortListeners(EventListenerTouchOneByOne::kListenerId);
    sortListeners(EventListenerTouchAllAtOnce::kListenerId);
    ListenerGroup* oneByOne = findGroup(EventListenerTouchOneByOne::kListenerId);
    ListenerGroup* allAtOnce = findGroup(EventListenerTouchAllAtOnce::kListenerId);
    if (!oneByOne && !allAtOnce)
        return;

    const bool needsTrimming = oneByOne && allAtOnce;
    std::vector<Touch*> workingTouches = event.getTouches();
    if (oneByOne) {
        // Index of the current touch in workingTouches. With touches A, B, C and B swallowed, A
        // moves it to 1, B is erased at 1 and leaves it there, and C now stands at 1.
        std::size_t position = 0;
        for (Touch* touch : std::vector(event.getTouches())) {
            bool swallowed = false;
            callTouchListeners(*oneByOne, [&](EventListener* listener) {
                return offerTouch(listener, touch, event, workingTouches, position, needsTrimming, swallowed);
            });
            if (event.isStopped())
                return;
            if (!swallowed)
                ++position;
        }
    }

    if (allAtOnce && !workingTouches.empty()) {
        callTouchListeners(*allAtOnce,
                           [&](EventListener* listener) { return offerTouches(listener, event, workingTouches); });
        if (event.isStopped())
            return;
    }
    flushPendingListeners(event);
}

// Answers true to end the walk for this touch, because the event was stopped or the touch
// swallowed. When a touch begins, the listener's answer decides whether it claims it; later codes
// reach only a listener that holds the claim.
bool EventDispatcher::offerTouch(EventListener* listener, Touch* touch, EventTouch& event,
                                 std::vector<Touch*>& workingTouches, std::size_t position, bool needsTrimming,
                                 bool& swallowed) {
    if (!listener->registered_)
        return false;
    auto& taker = static_cast<EventListenerTouchOneByOne&>(*listener);
    event.currentTarget_ = listener->node_;

    bool claimed = false;
    auto& claims = taker.claimedTouches_;
    using Code = EventTouch::EventCode;
    if (event.getEventCode() == Code::BEGAN) {
        if (taker.onTouchBegan) {
            claimed = taker.onTouchBegan(touch, &event);
            // A listener that removed itself in the callback has had its claims cleared and must
            // not gain a new one.
            if (claimed && listener->registered_)
                claims.push_back(touch);
        }
    } else if (std::find(claims.begin(), claims.end(), touch) != claims.end()) {
        claimed = true;
        switch (event.getEventCode()) {
        case Code::MOVED:
            if (taker.onTouchMoved)
                taker.onTouchMoved(touch, &event);
            break;
        case Code::ENDED:
        case Code::CANCELLED:
            if (const auto& callback =
                    event.getEventCode() == Code::ENDED ? taker.onTouchEnded : taker.onTouchCancelled)
                callback(touch, &event);
            if (listener->registered_)
                std::erase(claims, touch);
            break;
        case Code::BEGAN:
            break;
        }
    }

    if (event.isStopped()) {
        // Flushing in the middle of a walk works only because the answer below ends that walk
        // before a list is read again.
        flushPendingListeners(event);
        return true;
    }
    // A listener that left during its own callback swallows nothing, so the touch goes on to the
    // next one.
    if (claimed && listener->registered_ && taker.isSwallowTouches()) {
        if (needsTrimming && position < workingTouches.size()) {
            workingTouches.erase(workingTouches.begin() + static_cast<std::ptrdiff_t>(position));
            swallowed = true;
        }
        return true;
    }
    return false;
}

bool EventDispatcher::offerTouches(EventListener* listener, EventTouch& event,
                                   const std::vector<Touch*>& workingTouches) {
    if (!listener->registered_)
        return false;
    auto& taker = static_cast<EventListenerTouchAllAtOnce&>(*listener);
    event.currentTarget_ = listener->node_;
    // Indexed by the event code, so the order here has to follow the values of EventCode.
    const EventListenerTouchAllAtOnce::Callback* byCode[] = {&taker.onTouchesBegan, &taker.onTouchesMoved,
                                                             &taker.onTouchesEnded, &taker.onTouchesCancelled};
    if (const auto& callback = *byCode[static_cast<int>(event.getEventCode())])
        callback(workingTouches, &event);
    if (event.isStopped()) {
        flushPendingListeners(event);
        return true;
    }
    return false;
}

/// A claim must not outlive its touch, even where the claimant did not hear the end: the next touch may well get the
/// same address.
void EventDispatcher::dropClaims(const EventTouch& event) {
    const ListenerGroup* group = findGroup(EventListenerTouchOneByOne::kListenerId);
    if (!group)
        return;
    // Goes through both lists in full, without asking whether a listener is usable: a paused one
    // may hold a claim just as well.
    for (const ListenerList* list : {group->fixedPriority.get(), group->nodeBound.get()})
        if (list)
            for (EventListener* listener : *list)
                for (Touch* touch : event.getTouches())
                    std::erase(static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches_, touch);
}

// The flush

void EventDispatcher::flushPendingListeners(Event& event) {
    // A nested dispatch leaves the lists alone, as the outer one may still be walking them.
    if (dispatchDepth_ > 1)
        return;
    {
        // Ends with this block, after the lists, groups and additions are settled; only then may a
        // listener's end call back into the dispatcher.
        DeferredReleases releases;
        const auto sweep = [this, &releases](std::string_view listenerId) {
            ListenerGroup* group = findGroup(listenerId);
            if (!group)
                return;
            for (auto* list : {&group->nodeBound, &group->fixedPriority}) {
                if (!*list)
                    continue;
                // registered_ decides, not pendingRemovals_, because removal by id clears the mark
                // without making an entry there; eraseFirst then simply finds nothing.
                std::erase_if(**list, [this, &releases](EventListener* listener) {
                    if (listener->registered_)
                        return false;
                    eraseFirst(pendingRemovals_, listener);
                    releases.add(listener);
                    return true;
                });
                if ((*list)->empty())
                    list->reset();
            }
        };
        if (event.getType() == Event::Type::TOUCH) {
            sweep(EventListenerTouchOneByOne::kListenerId);
            sweep(EventListenerTouchAllAtOnce::kListenerId);
        } else {
            sweep(listenerIdForEvent(event));
        }

        for (auto group = groups_.begin(); group != groups_.end();) {
            if (group->second->empty()) {
                dirtyFlags_.erase(group->first);
                group = groups_.erase(group);
            } else {
                ++group;
            }
        }

        // Only a dispatch that has additions trades the list for a fresh one: a steady frame allocates nothing.
        if (!pendingAdditions_.empty()) {
            for (EventListener* listener : std::exchange(pendingAdditions_, {}))
                insertEventListener(listener);
            pendingAdditions_.reserve(kReservedPending);
        }
    }

    // Left over are removals under other ids and those brought about by the releases just made:
    // the depth is still 1, so they were put off as well.
    if (!pendingRemovals_.empty())
        releasePendingRemovals();
}

void EventDispatcher::releasePendingRemovals() {
    DeferredReleases releases;
    // The entries are taken over first, because the releases at the end can bring new removals.
    // Those land in the fresh list and wait for the next flush.
    ListenerList leaving = std::exchange(pendingRemovals_, {});
    pendingRemovals_.reserve(kReservedPending);
    for (EventListener* listener : leaving) {
        ListenerGroup* group = findGroup(listener->listenerId_);
        // Without a group there is no place to clear, only the reference to give back.
        if (!group) {
            releases.add(listener);
            continue;
        }
        bool held = false;
        for (auto* list : {&group->nodeBound, &group->fixedPriority}) {
            if (*list && eraseFirst(**list, listener)) {
                held = true;
                releases.add(listener);
                if ((*list)->empty())
                    list->reset();
            }
        }
        if (!held)
            releases.add(listener);
    }
}

} // namespace rill
