#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace rill {

/// Holds one reference to a `Ref`, or nothing. It converts from and to a plain pointer, which never owns.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_)
            object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) requires std::convertible_to<U*, T*> : RefPtr(other.get()) {}

    ~RefPtr() {
        if (object_)
            object_->release();
    }

    /// The old object is released last, so its destructor already finds the new one here.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over a reference that the caller holds.
    static RefPtr adopt(T* object) {
        RefPtr result;
        result.object_ = object;
        return result;
    }

    void reset() { *this = RefPtr(); }
    /// Hands the reference over to the caller, who releases it in turn.
    [[nodiscard]] T* detach() { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// Constructs an object that the result alone owns. It bypasses the autorelease pool, so any thread may call it.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace rill
