#include "engine/actions/AnimationCache.h"

namespace rill {
namespace {

std::unique_ptr<AnimationCache> instance;

} // namespace

AnimationCache* AnimationCache::getInstance() {
    if (!instance)
        instance = std::make_unique<AnimationCache>();
    return instance.get();
}

void AnimationCache::destroyInstance() {
    instance.reset();
}

Animation* AnimationCache::getAnimation(std::string_view name) const {
    const auto found = animations_.find(name);
    return found != animations_.end() ? found->second.get() : nullptr;
}

} // namespace rill
