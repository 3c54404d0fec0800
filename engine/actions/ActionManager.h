#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefArray.h"
#include "engine/core/RefPtr.h"

#include <cstddef>
#include <list>
#include <unordered_map>

namespace rill {

class Action;
class Node;

/// Runs the actions of all nodes, and keeps a node alive for as long as it has any.
///
/// Nodes take their turns in the order in which they got their first action, and a node's actions in the order in
/// which they were added. An action may add, remove, pause and resume any action, itself included; one that is added
/// behind the point that the frame has reached gets its first step in that same frame.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    /// Starts the action. `paused` counts only for a node that has no actions yet.
    void addAction(Action* action, Node* target, bool paused);

    /// The removals do not call `Action::stop`, and ignore null and whatever is not there.
    void removeAction(Action* action);
    /// Removes only the first action that has the tag.
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    /// A pause lasts no longer than the node has actions.
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    /// Steps every action that is not paused by `delta` seconds.
    void update(float delta);

private:
    struct TargetEntry {
        /// In the order in which they were added; room for 4 at first, doubled whenever it is full.
        RefArray* actions = nullptr;
        RefPtr<Node> target;
        /// Where the entry's turn stands.
        int actionIndex = 0;
        Action* currentAction = nullptr;
        /// The current action was removed during its own step, and a reference keeps it until the step returns.
        bool currentActionRetained = false;
        bool paused = false;
    };
    using Entries = std::list<TargetEntry>;

    TargetEntry* findEntry(const Node* target) const;
    void prefetchAhead(Entries::const_iterator entry) const;
    void removeActionAtIndex(int index, TargetEntry& entry);
    /// Frees the entry, with the actions still in it and then its node, and gives the entry after it.
    Entries::iterator deleteTargetEntry(TargetEntry& entry);

    /// The entries in the order in which their nodes got their first action, and each one found by its node.
    Entries targets_;
    std::unordered_map<const Node*, Entries::iterator> entryOfTarget_;
    /// The entry whose turn it is; it stays in the tables until the turn is over.
    TargetEntry* currentEntry_ = nullptr;
    /// The current entry has lost its last action during its turn.
    bool currentEntryEmptied_ = false;
};

} // namespace rill
