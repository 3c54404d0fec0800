#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/Node.h"

#include <cassert>

// Releasing an action or a node runs destructors that may call back into the manager. So whatever leaves is first
// moved to a local variable, and dies only when the tables are in order again.

namespace rill {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target);
    const auto [slot, isNew] = entryOfTarget_.try_emplace(target);
    if (isNew)
        slot->second = entries_.insert(entries_.end(), {target, {}, paused});
    slot->second->actions.pushBack(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    TargetEntry* entry = action ? findEntry(action->getOriginalTarget()) : nullptr;
    if (entry && entry->actions.contains(action))
        removeActionAtIndex(entry->actions.getIndex(action), *entry);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    removeAction(getActionByTag(tag, target));
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry)
        return;
    if (entry == currentEntry_ && currentAction_ && entry->actions.contains(currentAction_))
        currentActionRemoved_ = true;
    Vector<Action*> leaving = std::exchange(entry->actions, {});
    RefPtr<Node> node;
    if (entry != currentEntry_)
        node = takeTargetEntry(*entry);
    // The actions go from the last to the first, and the node after them.
    while (!leaving.empty())
        leaving.popBack();
}

void ActionManager::removeAllActions() {
    // Entry by entry, in their order. Releases may end other entries, so the walk goes on from the first one left,
    // past the entry whose turn it is once that is empty: that one stays until its turn is over.
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        removeAllActionsFromTarget(entry->target);
        entry = entries_.begin();
        if (entry != entries_.end() && &*entry == currentEntry_ && entry->actions.empty())
            ++entry;
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const TargetEntry* entry = findEntry(target)) {
        for (Action* action : entry->actions) {
            if (action->getTag() == tag && action->getOriginalTarget() == target)
                return action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetEntry* entry = findEntry(target);
    return entry ? entry->actions.size() : 0;
}

void ActionManager::pauseTarget(const Node* target) {
    if (TargetEntry* entry = findEntry(target))
        entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (TargetEntry* entry = findEntry(target))
        entry->paused = false;
}

void ActionManager::update(float delta) {
    const RefPtr<ActionManager> keepAlive(this);
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        currentEntry_ = &*entry;
        prefetchAhead(entry);
        if (!entry->paused)
            stepActions(*entry, delta);

        if (entry->actions.empty()) {
            // The node goes before the next entry is looked up, as its destructor may delete that one.
            entryOfTarget_.erase(entry->target);
            entry->target.reset();
            entry = entries_.erase(entry);
        } else {
            ++entry;
        }
    }
    currentEntry_ = nullptr;
}

// Targets and actions each live apart, so stepping them one after the other would wait on memory at every turn. So the
// entries some turns ahead are asked for in stages: the list of actions first, then the actions and the node, then
// each level of the actions that they drive, each stage when the one before has had a turn to arrive.
void ActionManager::prefetchAhead(Entries::const_iterator entry) const {
    constexpr int kLevels = 1; ///< Deeper levels cost more calls than they save.
    constexpr int kTurnsAhead = kLevels + 2;
    constexpr std::size_t kBytesOfNode = 256;
    for (int ahead = 1; ahead <= kTurnsAhead && ++entry != entries_.end(); ++ahead) {
        if (entry->actions.empty())
            continue;
        if (ahead == kTurnsAhead) {
            prefetch(&*entry->actions.begin(), sizeof(Action*) * entry->actions.size());
            continue;
        }
        const int depth = kTurnsAhead - 1 - ahead;
        if (depth == 0)
            prefetch(entry->target.get(), kBytesOfNode);
        for (const Action* action : entry->actions)
            Action::prefetch(action, depth);
    }
}

void ActionManager::stepActions(TargetEntry& entry, float delta) {
    for (currentIndex_ = 0; currentIndex_ < std::ssize(entry.actions); ++currentIndex_) {
        const RefPtr<Action> action = entry.actions[currentIndex_];
        currentAction_ = action.get();
        currentActionRemoved_ = false;
        action->step(delta);
        if (!currentActionRemoved_ && action->isDone()) {
            action->stop();
            currentAction_ = nullptr;
            // An action that was started on another node since it came here belongs to that node's list, and this
            // one would keep it, stepping it for ever and holding the node; it leaves this list by its own place.
            if (action->getOriginalTarget() == entry.target)
                removeAction(action.get());
            else if (const std::ptrdiff_t place = entry.actions.getIndex(action.get()); place >= 0)
                removeActionAtIndex(place, entry);
        }
        currentAction_ = nullptr;
    }
}

ActionManager::TargetEntry* ActionManager::findEntry(const Node* target) const {
    const auto found = entryOfTarget_.find(target);
    return found != entryOfTarget_.end() ? &*found->second : nullptr;
}

void ActionManager::removeActionAtIndex(std::ptrdiff_t index, TargetEntry& entry) {
    const RefPtr<Action> leaving = entry.actions[index];
    const bool ownTurn = &entry == currentEntry_;
    if (ownTurn && leaving == currentAction_)
        currentActionRemoved_ = true;
    entry.actions.erase(index);
    if (ownTurn && index <= currentIndex_)
        --currentIndex_;
    if (entry.actions.empty())
        deleteTargetEntry(entry);
}

void ActionManager::deleteTargetEntry(TargetEntry& entry) {
    if (&entry != currentEntry_)
        takeTargetEntry(entry);
}

RefPtr<Node> ActionManager::takeTargetEntry(TargetEntry& entry) {
    RefPtr<Node> node = std::move(entry.target);
    entries_.erase(entryOfTarget_.extract(node).mapped());
    return node;
}

} // namespace rill
