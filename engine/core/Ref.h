#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace rill {

/// The base of every object that is shared by counting references.
///
/// An object starts with one reference, which `make` hands to the autorelease pool: unless a parent or a `RefPtr`
/// takes another, it dies at the end of the frame. Counts are not synchronised, so an object belongs to one thread at
/// a time.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++referenceCount_; }

    /// Drops one reference, and deletes the object with the last.
    void release();

    /// Has the current pool drop one reference when it is next drained. Main thread only.
    Ref* autorelease();

    std::uint32_t getReferenceCount() const { return referenceCount_; }

    /// A number that no other object of this process has had. The first is 1.
    std::uint32_t getObjectId() const { return objectId_; }

protected:
    Ref();

private:
    std::uint32_t referenceCount_ = 1;
    std::uint32_t objectId_;
};

/// An object that can make a fresh copy of itself, held as `make` holds a new object.
class Clonable {
public:
    virtual Clonable* clone() const = 0;
    virtual ~Clonable() = default;
};

namespace detail {

template <class... Args>
inline constexpr bool kNamesInitialiser = false;

template <class First, class... Rest>
inline constexpr bool kNamesInitialiser<First, Rest...> = std::is_member_function_pointer_v<std::decay_t<First>>;

template <class T, class Initialiser, class... Args>
bool initialiseWith(T& object, Initialiser initialiser, Args&&... args) {
    return (object.*initialiser)(std::forward<Args>(args)...);
}

} // namespace detail

/// Makes, initialises and autoreleases an object. Gives null where the initialiser answers false.
///
///     make<Gauge>(width)                         // Gauge(width), then init() where there is one;
///                                                // without such a constructor, Gauge() and init(width)
///     make<Sprite>(&Sprite::initWithFile, path)  // Sprite(), then the initialiser named
template <std::derived_from<Ref> T, class... Args>
T* make(Args&&... args) {
    std::unique_ptr<T> object;
    bool initialised = true;
    // Allocates without throwing: where memory runs out the answer is null.
    if constexpr (detail::kNamesInitialiser<Args...>) {
        if (!(object = std::unique_ptr<T>(new (std::nothrow) T())))
            return nullptr;
        initialised = detail::initialiseWith(*object, std::forward<Args>(args)...);
    } else if constexpr (std::is_constructible_v<T, Args...>) {
        if (!(object = std::unique_ptr<T>(new (std::nothrow) T(std::forward<Args>(args)...))))
            return nullptr;
        if constexpr (requires { object->init(); })
            initialised = object->init();
    } else {
        if (!(object = std::unique_ptr<T>(new (std::nothrow) T())))
            return nullptr;
        initialised = object->init(std::forward<Args>(args)...);
    }
    // A failed initialiser may have shared the object already, with an action say, so the pool disposes of it too.
    T* made = object.release();
    made->autorelease();
    return initialised ? made : nullptr;
}

} // namespace rill
