#include "game/home/fish/HomeBramfinLayer.h"

#include "engine/events/EventDispatcher.h"
#include "game/base/Notifications.h"

#include <utility>

namespace bramfin {

bool HomeBramfinLayer::init() {
    if (!Layer::init())
        return false;
    eventDispatcher_->addEventListenerForNode(createOneByOneListener(false), this);
    scheduleUpdate();
    return true;
}

bool HomeBramfinLayer::onTouchBegan(rill::Touch* touch, rill::Event*) {
    constexpr float kDoubleTapSeconds = 0.3f;
    if (std::exchange(sinceLastTouch_, 0) < kDoubleTapSeconds && HomeSubLayer::isTouchEnabled()) {
        const rill::Vec2 point = convertTouchToNodeSpace(touch);
        post(notif::kHomeDoubleTap, {{"x", point.x}, {"y", point.y}});
    }
    return true;
}

} // namespace bramfin
