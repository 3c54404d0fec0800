#pragma once

#include "engine/actions/Animation.h"

#include <map>
#include <string>
#include <string_view>

namespace rill {

/// Animations by name, until the director is reset. Nothing stores one, so a look-up finds none.
class AnimationCache : public Ref {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    /// Null for an unknown name.
    Animation* getAnimation(std::string_view name) const;

private:
    std::map<std::string, RefPtr<Animation>, std::less<>> animations_;
};

} // namespace rill
