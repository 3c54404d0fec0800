#include "game/home/fish/HomeBramfinLayer.h"

#include "engine/events/EventDispatcher.h"
#include "game/base/Notifications.h"
#include "game/ui/Behaviour.h"

#include <utility>

namespace bramfin {

namespace {

constexpr float kDoubleTapSeconds = 0.3f;

} // namespace

bool HomeBramfinLayer::init() {
    if (!Layer::init())
        return false;
    touchListener_ = createOneByOneListener(false);
    eventDispatcher_->addEventListenerForNode(touchListener_, this);
    // No frames run while the game is away, so the frame clock does not see that time pass: a touch on coming back
    // starts afresh.
    listen(this, notif::kApplicationWillEnterForeground, [this] { sinceLastTouch_ = kDoubleTapSeconds; });
    scheduleUpdate();
    return true;
}

bool HomeBramfinLayer::onTouchBegan(rill::Touch* touch, rill::Event*) {
    if (std::exchange(sinceLastTouch_, 0) < kDoubleTapSeconds && HomeSubLayer::isTouchEnabled()) {
        const rill::Vec2 point = convertTouchToNodeSpace(touch);
        post(notif::kHomeDoubleTap, {{"x", point.x}, {"y", point.y}});
    }
    return true;
}

} // namespace bramfin
