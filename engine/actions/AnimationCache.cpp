/*
 * Makes one shared cache on first use and drops it on request; a later `getInstance` then starts
 * with a new, empty one.
 */
#include "engine/actions/AnimationCache.h"

#include <new>
#include <utility>

namespace rill {
namespace {

/// Holds the cache's first reference.
AnimationCache* instance = nullptr;

} // namespace

AnimationCache* AnimationCache::getInstance() {
    if (!instance)
        instance = new (std::nothrow) AnimationCache;
    return instance;
}

void AnimationCache::destroyInstance() {
    // The pointer is cleared before the release, so `instance` never points to a cache already
    // given up.
    if (instance)
        std::exchange(instance, nullptr)->release();
}

Animation* AnimationCache::getAnimation(std::string_view name) const {
    const auto found = animations_.find(name);
    return found != animations_.end() ? found->second.get() : nullptr;
}

} // namespace rill
