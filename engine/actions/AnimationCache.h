#pragma once

#include "engine/actions/Animation.h"

#include <map>
#include <string>
#include <string_view>

namespace rill {

/// Keeps animations by name until the director is reset.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    /// Replaces any animation of that name.
    void addAnimation(Animation* animation, std::string_view name);
    /// Null for an unknown name.
    Animation* getAnimation(std::string_view name) const;

private:
    std::map<std::string, RefPtr<Animation>, std::less<>> animations_;
};

} // namespace rill
