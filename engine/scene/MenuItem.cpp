/*
 * Sets a menu item up enabled and unselected, and runs its callback when it is activated.
 */
#include "engine/scene/MenuItem.h"

#include "engine/core/StringUtils.h"

#include <utility>

namespace rill {

bool MenuItem::initWithCallback(MenuCallback callback) {
    setAnchorPoint(anchor::kCenter);
    callback_ = std::move(callback);
    selected_ = false;
    enabled_ = true;
    return true;
}

std::string MenuItem::getDescription() const {
    return StringUtils::format("<MenuItem | tag = %d>", tag_);
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    // Both copies last until the call returns, whatever it removes or replaces.
    const RefPtr<MenuItem> self = this;
    const MenuCallback callback = callback_;
    callback(this);
}

} // namespace rill
