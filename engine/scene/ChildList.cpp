/*
 * Changes a node's list of children and keeps the walks over it in step: `erase` shifts their
 * cursors, and `sort` waits until none is left.
 */
#include "engine/scene/ChildList.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace rill {

Node* ChildList::findByTag(int tag) const {
    const auto found = std::find_if(begin(), end(), [tag](const Node* child) { return child->getTag() == tag; });
    return found == end() ? nullptr : *found;
}

void ChildList::append(Node* child) {
    constexpr std::size_t kFirstCapacity = 4;
    if (empty())
        reserve(kFirstCapacity);
    nodes_.pushBack(child);
    unsorted_ = true;
}

void ChildList::erase(Node* child) {
    const std::ptrdiff_t found = nodes_.getIndex(child);
    if (found < 0)
        return;
    const auto index = static_cast<std::size_t>(found);
    // Nested walks are all corrected. With `next_` 3 and `end_` 5, erasing index 1 gives 2 and 4;
    // erasing index 3 leaves `next_` alone, as it now points at the child that followed.
    for (Walk* walk = innermostWalk_; walk; walk = walk->outer_) {
        if (index < walk->next_)
            --walk->next_;
        if (index < walk->end_)
            --walk->end_;
    }
    if (walksInProgress_ > 0) {
        child->retain();
        child->autorelease();
    }
    nodes_.erase(index);
}

void ChildList::sort() {
    // A sort put off by a walk leaves the mark set, so a later call still does it.
    if (!unsorted_ || innermostWalk_)
        return;
    std::sort(nodes_.begin(), nodes_.end(), [](const Node* a, const Node* b) {
        return std::pair(a->getLocalZOrder(), a->getOrderOfArrival()) <
               std::pair(b->getLocalZOrder(), b->getOrderOfArrival());
    });
    unsorted_ = false;
}

} // namespace rill
