#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"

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
        RefPtr<Node> target;
        Vector<Action*> actions;
        bool paused = false;
    };
    using Entries = std::list<TargetEntry>;

    TargetEntry* findEntry(const Node* target) const;
    void stepActions(TargetEntry& entry, float delta);
    void prefetchAhead(Entries::const_iterator entry) const;
    void removeActionAtIndex(std::ptrdiff_t index, TargetEntry& entry);
    /// Deletes an empty entry, unless it is its turn: that one is left to `update`.
    void deleteTargetEntry(TargetEntry& entry);
    /// Takes the entry out of the tables, and hands over its node.
    RefPtr<Node> takeTargetEntry(TargetEntry& entry);

    Entries entries_;
    std::unordered_map<const Node*, Entries::iterator> entryOfTarget_;

    /// Where `update` stands. The entry whose turn it is stays in the list until the turn is over.
    TargetEntry* currentEntry_ = nullptr;
    std::ptrdiff_t currentIndex_ = 0;
    Action* currentAction_ = nullptr; ///< While it steps, and then stops.
    bool currentActionRemoved_ = false;
};

} // namespace rill
