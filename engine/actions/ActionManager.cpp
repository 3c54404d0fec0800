#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/Node.h"

#include <cassert>
#include <cstdlib>
#include <new>

// Releasing an action or a node runs destructors that may call back into the manager. So whatever leaves is first
// taken out of the tables, and is released only when they are in order again.

namespace rill {

namespace {

constexpr int kFirstRoom = 4;

Action* actionAt(const RefArray* actions, int index) {
    return static_cast<Action*>(actions->elements[index]);
}

} // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target);
    TargetEntry* entry = findEntry(target);
    if (!entry) {
        try {
            const auto place = targets_.insert(targets_.end(), TargetEntry{});
            entryOfTarget_.emplace(target, place);
            entry = &*place;
        } catch (const std::bad_alloc&) {
            std::exit(-1); // The tables cannot grow: nothing can run on.
        }
        entry->paused = paused;
        entry->target = target;
    }
    if (!entry->actions)
        entry->actions = refArrayNew(kFirstRoom);
    else if (entry->actions->count == entry->actions->capacity)
        refArrayDoubleCapacity(entry->actions);
    refArrayAppend(entry->actions, action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    TargetEntry* entry = findEntry(action->getOriginalTarget());
    if (!entry)
        return;
    if (const int index = refArrayIndexOf(entry->actions, action); index >= 0)
        removeActionAtIndex(index, *entry);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry)
        return;
    for (int index = 0; index < entry->actions->count; ++index) {
        const Action* action = actionAt(entry->actions, index);
        if (action->getTag() == tag && action->getOriginalTarget() == target) {
            removeActionAtIndex(index, *entry);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    TargetEntry* entry = target ? findEntry(target) : nullptr;
    if (!entry)
        return;
    if (entry->currentAction && !entry->currentActionRetained &&
        refArrayContains(entry->actions, entry->currentAction)) {
        entry->currentAction->retain();
        entry->currentActionRetained = true;
    }
    if (entry == currentEntry_) {
        refArrayRemoveAll(entry->actions);
        currentEntryEmptied_ = true;
    } else {
        // The actions go with the entry, from the last to the first, and the node after them.
        deleteTargetEntry(*entry);
    }
}

void ActionManager::removeAllActions() {
    // Entry by entry, in their order. Releases may end other entries, so the walk goes on from the first one left,
    // past the entry whose turn it is once that is empty: that one stays until its turn is over.
    for (auto entry = targets_.begin(); entry != targets_.end();) {
        removeAllActionsFromTarget(entry->target);
        entry = targets_.begin();
        if (entry != targets_.end() && &*entry == currentEntry_ && entry->actions->count == 0)
            ++entry;
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const TargetEntry* entry = findEntry(target)) {
        for (int index = 0; index < entry->actions->count; ++index) {
            Action* action = actionAt(entry->actions, index);
            if (action->getTag() == tag && action->getOriginalTarget() == target)
                return action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetEntry* entry = findEntry(target);
    return entry ? static_cast<std::size_t>(entry->actions->count) : 0;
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
    // Nodes hold their manager: one held by nodes alone would die with the last of them, which the end of a turn may
    // release, and the walk would go on in freed memory.
    const RefPtr<ActionManager> keepAlive(this);
    for (auto place = targets_.begin(); place != targets_.end();) {
        TargetEntry& entry = *place;
        currentEntry_ = &entry;
        currentEntryEmptied_ = false;
        prefetchAhead(place);
        if (entry.paused || entry.actions->count == 0) {
            ++place;
            continue;
        }

        // The count is read anew after each action, so that one added meanwhile gets its step in this frame.
        for (entry.actionIndex = 0; entry.actionIndex < entry.actions->count; ++entry.actionIndex) {
            Action* action = actionAt(entry.actions, entry.actionIndex);
            entry.currentAction = action;
            if (!action)
                continue;
            entry.currentActionRetained = false;
            action->step(delta);
            if (entry.currentActionRetained) {
                action->release();
            } else if (action->isDone()) {
                action->stop();
                entry.currentAction = nullptr;
                // An action that was started on another node since it came here belongs to that node's list, and this
                // one would keep it, stepping it for ever and holding the node; it leaves this list by its own place.
                if (action->getOriginalTarget() == entry.target)
                    removeAction(action);
                else if (const int index = refArrayIndexOf(entry.actions, action); index >= 0)
                    removeActionAtIndex(index, entry);
            }
            entry.currentAction = nullptr;
        }

        // An emptied entry goes before the next one is looked up, as its node's release may end that one.
        if (currentEntryEmptied_ && entry.actions->count == 0)
            place = deleteTargetEntry(entry);
        else
            ++place;
    }
    currentEntry_ = nullptr;
}

// Targets and actions each live apart, so stepping them one after the other would wait on memory at every turn. So the
// entries some turns ahead are asked for in stages: the array of actions first, then the actions in it, then the
// actions and the node, then each level of the actions that they drive, each stage when the one before has had a turn
// to arrive.
void ActionManager::prefetchAhead(Entries::const_iterator entry) const {
    constexpr int kLevels = 1; ///< Deeper levels cost more calls than they save.
    constexpr int kTurnsAhead = kLevels + 3;
    constexpr std::size_t kBytesOfNode = 256;
    for (int ahead = 1; ahead <= kTurnsAhead && ++entry != targets_.end(); ++ahead) {
        const RefArray* actions = entry->actions;
        if (ahead == kTurnsAhead) {
            prefetch(actions, sizeof(RefArray));
            continue;
        }
        if (actions->count == 0)
            continue;
        if (ahead == kTurnsAhead - 1) {
            prefetch(actions->elements, sizeof(Ref*) * actions->count);
            continue;
        }
        const int depth = kTurnsAhead - 2 - ahead;
        if (depth == 0)
            prefetch(entry->target.get(), kBytesOfNode);
        for (int index = 0; index < actions->count; ++index)
            Action::prefetch(actionAt(actions, index), depth);
    }
}

ActionManager::TargetEntry* ActionManager::findEntry(const Node* target) const {
    const auto found = entryOfTarget_.find(target);
    return found != entryOfTarget_.end() ? &*found->second : nullptr;
}

void ActionManager::removeActionAtIndex(int index, TargetEntry& entry) {
    Action* action = actionAt(entry.actions, index);
    if (action == entry.currentAction && !entry.currentActionRetained) {
        action->retain();
        entry.currentActionRetained = true;
    }
    if (entry.actions->count == 1 && &entry != currentEntry_) {
        // The last one leaves with the entry, which releases it before the node.
        deleteTargetEntry(entry);
        return;
    }
    refArrayRemoveAt(entry.actions, index, false);
    if (entry.actionIndex >= index)
        --entry.actionIndex;
    if (entry.actions->count == 0)
        currentEntryEmptied_ = true;
    action->release();
}

ActionManager::Entries::iterator ActionManager::deleteTargetEntry(TargetEntry& entry) {
    // Out of the lookup first, so that no release below finds it; out of the walk last, so that the entry after it,
    // which the node's release may end, is known only then.
    const auto lookup = entryOfTarget_.find(entry.target.get());
    const Entries::iterator place = lookup->second;
    entryOfTarget_.erase(lookup);
    refArrayFree(entry.actions);
    entry.target.reset();
    return targets_.erase(place);
}

} // namespace rill
