#pragma once

#include "engine/core/RefPtr.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace rill {

/// An array of pointers to `Ref`s, none of them null, that holds one reference to each.
///
/// An element is released only after it has left the array, so its destructor may use the array.
template <class Pointer>
class Vector {
    using Holder = RefPtr<std::remove_pointer_t<Pointer>>;

public:
    using value_type = Pointer;
    using iterator = typename std::vector<Pointer>::iterator;
    using const_iterator = typename std::vector<Pointer>::const_iterator;

    Vector() = default;
    Vector(std::initializer_list<Pointer> objects) : objects_(objects) { retainAll(); }
    Vector(const Vector& other) : objects_(other.objects_) { retainAll(); }
    Vector(Vector&& other) noexcept = default;
    Vector& operator=(Vector other) noexcept {
        objects_.swap(other.objects_);
        return *this;
    }
    ~Vector() { clear(); }

    /// The mutable iterators are for reordering; an element is exchanged with `replace`.
    iterator begin() { return objects_.begin(); }
    iterator end() { return objects_.end(); }
    const_iterator begin() const { return objects_.begin(); }
    const_iterator end() const { return objects_.end(); }
    auto rbegin() const { return objects_.rbegin(); }
    auto rend() const { return objects_.rend(); }

    std::size_t size() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    void reserve(std::size_t count) { objects_.reserve(count); }

    Pointer at(std::size_t index) const {
        assert(index < size());
        return objects_[index];
    }
    Pointer operator[](std::size_t index) const { return at(index); }
    Pointer front() const { return at(0); }
    Pointer back() const { return at(size() - 1); }

    /// The position of `object`, or -1.
    std::ptrdiff_t getIndex(const std::remove_pointer_t<Pointer>* object) const {
        const auto found = std::find(begin(), end(), object);
        return found == end() ? -1 : found - begin();
    }
    bool contains(const std::remove_pointer_t<Pointer>* object) const { return getIndex(object) >= 0; }

    void pushBack(Pointer object) { insert(size(), object); }

    void insert(std::size_t index, Pointer object) {
        assert(object && index <= size());
        objects_.insert(begin() + index, object);
        object->retain();
    }

    void replace(std::size_t index, Pointer object) {
        const auto leaving = Holder::adopt(at(index));
        objects_[index] = object;
        object->retain();
    }

    void erase(std::size_t index) {
        const auto leaving = Holder::adopt(at(index));
        objects_.erase(begin() + index);
    }

    /// Removes the first occurrence of `object`, if there is one.
    void eraseObject(Pointer object) {
        if (const auto index = getIndex(object); index >= 0)
            erase(index);
    }

    void popBack() { erase(size() - 1); }

    /// Releases the elements from the first to the last.
    void clear() {
        std::vector<Pointer> leaving;
        leaving.swap(objects_);
        for (Pointer object : leaving)
            object->release();
        if (objects_.empty()) { // Keep the capacity, so that refilling allocates nothing.
            leaving.clear();
            objects_.swap(leaving);
        }
    }

private:
    void retainAll() {
        for (Pointer object : objects_)
            object->retain();
    }

    std::vector<Pointer> objects_;
};

} // namespace rill
