#pragma once

#include "engine/core/Vector.h"

#include <cstddef>

namespace rill {

class Node;

/// The children of a node, in a list that may change while it is being walked.
///
/// A walk is a cursor on the stack which the list keeps right as children leave, so it neither copies nor allocates.
/// A child that leaves while any list is being walked lives until the frame ends: the walk may be inside it, and the
/// renderer may hold its commands.
class ChildList {
public:
    /// One pass over the children that the list held when the pass began, less those that have left since.
    class Walk {
    public:
        explicit Walk(const ChildList& list) : list_(list), outer_(list.innermostWalk_), end_(list.size()) {
            list_.innermostWalk_ = this;
            ++walksInProgress_;
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            list_.innermostWalk_ = outer_;
            --walksInProgress_;
        }

        /// The child that `next` would give after skipping `ahead` others, or null past the end.
        Node* peek(std::size_t ahead = 0) const { return next_ + ahead < end_ ? list_.nodes_[next_ + ahead] : nullptr; }
        Node* next() { return next_ < end_ ? list_.nodes_[next_++] : nullptr; }

        /// Extends the pass to the children added since it began.
        void takeInNewcomers() { end_ = list_.size(); }

    private:
        friend class ChildList;

        const ChildList& list_;
        Walk* outer_;
        std::size_t next_ = 0;
        std::size_t end_;
    };

    /// Calls `function` with each child in turn. It may add, remove and reorder any node.
    template <class Function>
    void forEach(Function&& function) const {
        for (Walk walk(*this); Node* child = walk.next();)
            function(child);
    }

    /// For reading only: a loop that calls out to the children belongs in `forEach`.
    const Vector<Node*>& nodes() const { return nodes_; }
    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }
    std::size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    bool contains(const Node* child) const { return nodes_.contains(child); }
    Node* findByTag(int tag) const;

    void reserve(std::size_t count) { nodes_.reserve(count); }
    void append(Node* child);
    void erase(Node* child);

    void markUnsorted() { unsorted_ = true; }
    bool isUnsorted() const { return unsorted_; }

    /// Orders the list by local z order, then by order of arrival. Put off while the list is being walked.
    void sort();

private:
    static inline int walksInProgress_ = 0;

    Vector<Node*> nodes_;
    mutable Walk* innermostWalk_ = nullptr;
    bool unsorted_ = false;
};

} // namespace rill
