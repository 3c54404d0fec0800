/*
 * Counts a bonus up from its value before a gain to the saved one, and brings in OK when the
 * number arrives. `init` builds the window with the old value on it, and the end of the opening
 * starts the count through `didShownAlert`. Each tick lowers `remaining_` and redraws the number
 * as the total less `remaining_`, so the count ends exactly on the total.
 */
#include "game/ui/popups/IkesuBonusUpPopup.h"

#include "game/base/NumberUtil.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"

#include <algorithm>
#include <cmath>

namespace bramfin {

namespace {

constexpr Color3B kOrange{234, 100, 11};
constexpr std::string_view kCountKey = "countup";

} // namespace

std::string replaceFishBonusTag(std::string_view words, std::string_view value) {
    return replaceTag(words, "fish_bonus", value);
}

bool IkesuBonusUpPopup::init(int increase) {
    if (!PopupBaseLayer::init())
        return false;
    remaining_ = increase;
    const int total = B::getInstance()->getIkesuBonus();
    const std::string body =
        replaceFishBonusTag(text("common_fish_bonus_get_body", "育成中のかくとくVPが\n[[fish_bonus]]%増えるよ"),
                            NumberUtil::formatNumber(total));

    Node* window = addWindow({572, 748}, skin::kPopup);
    place(window, bodyLabel(text("common_fish_bonus_get_title", "やる気ボーナス"), 34), {287, 710});
    place(window, sprite("images/event_motivation_img.png"), {286, 505});
    place(window, bodyLabel(text("fish_bonus_get_popup_current", "現在："), 38, kOrange), {244, 312}, anchor::kRight);
    count_ = place(window, bodyLabel("", 58, kOrange), {266, 312}, anchor::kLeft);
    place(window, bodyLabel(body, 28), {290, 215});
    okButton_ = place(window,
                      greenButtonAtOwnSize(skin::kLargeButton, kLargeButtonSize, text("common_ok", "OK"), 32, {247, 49},
                                           [this] { close(); }),
                      {286, 88});
    cascadeOpacity(okButton_);
    okButton_->setOpacity(0);
    okButton_->setVisible(false);
    // The saved bonus already holds the gain, so the old value is found by subtraction: a total of
    // 12 after an increase of 5 opens at 7.
    showBonus(total - remaining_);
    return true;
}

void IkesuBonusUpPopup::showBonus(int percent) {
    count_->setString(
        replaceFishBonusTag(text("fish_bonus_get_popup_num", "+[[fish_bonus]]%"), NumberUtil::formatNumber(percent)));
}

void IkesuBonusUpPopup::startCountup() {
    // Nothing to count: the OK comes at once rather than after a timer of no interval.
    if (remaining_ <= 0)
        return finishCountup();
    const int total = B::getInstance()->getIkesuBonus();
    // The early return keeps a zero out of this division. An increase of 5 gives a tick every 0.2
    // seconds.
    const float interval = 1.0f / static_cast<float>(remaining_);
    // One unit a tick, so the count takes a second whatever the increase; the scheduler ticks several times in a frame
    // where the interval is the shorter.
    schedule(
        [this, total, interval](float seconds) {
            // A late tick catches up: 0.5 seconds at an interval of 0.2 is 2.5, rounded up to 3
            // steps. The clamp below keeps an overshoot from passing the total.
            const int steps = static_cast<int>(std::ceil(seconds / interval));
            remaining_ = std::max(0, remaining_ - steps);
            showBonus(total - remaining_);
            if (remaining_ == 0)
                finishCountup();
        },
        interval, kCountKey);
}

void IkesuBonusUpPopup::finishCountup() {
    // Without this the ticks would go on with `remaining_` at 0, and each would start the fade
    // again.
    unschedule(kCountKey);
    okButton_->setVisible(true);
    okButton_->runAction(rill::FadeIn::create(0.5f));
}

} // namespace bramfin
