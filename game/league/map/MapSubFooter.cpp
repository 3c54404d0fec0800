/*
 * Decides whether a match can be entered and builds the strip that shows it. If entry is open,
 * init() places the call to compete and is done. Otherwise a tick event drives updateCountdown()
 * until a league point is back, which puts the same call in place of the clock and runs the
 * callback.
 */
#include "game/league/map/MapSubFooter.h"

#include "engine/events/EventDispatcher.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/data/fish/B.h"
#include "game/data/player/E.h"

#include <utility>

namespace bramfin {

namespace {

bool hasPoint() {
    return E::getInstance()->getConmetitionPoint() > 0;
}

// Hours appear only from 3600 seconds on: 3599 gives "59:59" and 3725 gives "1:02:05".
std::string clockText(int seconds) {
    const std::string withinHour = format("%02d:%02d", seconds % 3600 / 60, seconds % 60);
    return seconds < 3600 ? withinHour : format("%d:%s", seconds / 3600, withinHour);
}

} // namespace

bool canEnterMatch() {
    return hasPoint() || B::getInstance()->isLevelMax();
}

bool MapSubFooter::init(Callback onRecovered) {
    if (!initWithFile("images/league_map_subfooter.png"))
        return false;
    if (canEnterMatch()) {
        showCallToCompete();
        return true;
    }
    // Stored on this path only, so a strip that opens with the call to compete never runs it.
    onRecovered_ = std::move(onRecovered);
    caption_ = place(this, fit(bodyLabel(text("map_layer_left_time", "トロップの回復まで:"), 25), 290), {444, 58},
                     rill::anchor::kRight);
    caption_->setAlignment(rill::TextHAlignment::Right);
    icon_ = place(this, sprite("images/league_map_subfooter_icon_time.png"), {482, 60});
    countdown_ = place(this, bodyLabel("", 36), {583, 60});
    tick_ = rill::EventListenerCustom::create(notif::kSecTick, [this](rill::EventCustom*) { updateCountdown(); });
    getEventDispatcher()->addEventListenerForNode(tick_, this);
    updateCountdown();
    return true;
}

void MapSubFooter::showCallToCompete() {
    placeCentered(this, fit(bodyLabel(text("map_layer_title", "大会に挑戦しよう！"), 27), 560));
}

void MapSubFooter::updateCountdown() {
    if (!countdown_)
        return;
    if (!hasPoint()) {
        countdown_->setString(clockText(std::max(0, E::getInstance()->getCompetitionPointRecoverRemaining() - 1)));
        return;
    }
    // Removing the listener and clearing countdown_ make the ending happen once, as a later call
    // returns at the null check above.
    getEventDispatcher()->removeEventListener(std::exchange(tick_, nullptr));
    countdown_->setString("00:00");
    for (Node* node : {static_cast<Node*>(std::exchange(countdown_, nullptr)), static_cast<Node*>(caption_), icon_})
        node->setVisible(false);
    showCallToCompete();
    onRecovered_();
}

} // namespace bramfin
