/*
 * Turns two touch-downs close together into one double-tap notice. init registers a touch listener
 * for the layer, and each touch-down is measured against lastTouchTime_, which the constructor
 * sets so that the first comparison has a value.
 */
#include "game/home/fish/HomeBramfinLayer.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventTouch.h"
#include "game/base/Notifications.h"
#include "game/base/WallClock.h"

namespace bramfin {

namespace {

constexpr std::int64_t kLongestDoubleTap = 299'999;

} // namespace

HomeBramfinLayer::HomeBramfinLayer() : lastTouchTime_(WallClock::nowMicroseconds()) {}

HomeBramfinLayer::~HomeBramfinLayer() {
    if (touchListener_)
        eventDispatcher_->removeEventListener(touchListener_);
}

bool HomeBramfinLayer::init() {
    if (!Layer::init())
        return false;
    auto* listener = rill::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](rill::Touch* touch, rill::Event* event) { return onTouchBegan(touch, event); };
    eventDispatcher_->addEventListenerForNode(listener, this);
    touchListener_ = listener;
    return true;
}

bool HomeBramfinLayer::onTouchBegan(rill::Touch* touch, rill::Event*) {
    const std::int64_t now = WallClock::nowMicroseconds();
    // The limit itself still counts: touch-downs 299,999 microseconds apart are a double tap,
    // 300,000 apart are not.
    if (now - lastTouchTime_ <= kLongestDoubleTap) {
        const rill::Vec2 point = convertToNodeSpace(touch->getLocation());
        if (HomeSubLayer::isTouchEnabled())
            post(notif::kHomeDoubleTap, {{"x", point.x}, {"y", point.y}});
    }
    // Every touch-down becomes the reference for the next, so three quick taps can post two
    // notices.
    lastTouchTime_ = now;
    return true;
}

} // namespace bramfin
