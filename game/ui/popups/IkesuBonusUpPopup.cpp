#include "game/ui/popups/IkesuBonusUpPopup.h"

#include "game/base/NumberUtil.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/ui/effects/Entrances.h"

namespace bramfin {

namespace {

constexpr Color3B kOrange{234, 100, 11};
constexpr float kCountSeconds = 1;
constexpr std::string_view kCountKey = "countup";

std::string replaceFishBonusTag(std::string_view words, int percent) {
    return replaceTag(words, "fish_bonus", NumberUtil::formatNumber(percent));
}

} // namespace

bool IkesuBonusUpPopup::init(int increase) {
    if (!PopupBaseLayer::init())
        return false;
    increase_ = increase;
    total_ = B::getInstance()->getIkesuBonus();
    const std::string body = replaceFishBonusTag(
        text("common_fish_bonus_get_body", "育成中のかくとくVPが\n[[fish_bonus]]%増えるよ"), total_);

    Node* window = addWindow({572, 748}, skin::kPopup);
    place(window, fit(bodyLabel(text("common_fish_bonus_get_title", "やる気ボーナス"), 34), 500), {287, 710});
    place(window, sprite("images/event_motivation_img.png"), {286, 505});
    place(window, fit(bodyLabel(text("fish_bonus_get_popup_current", "現在："), 38, kOrange), 210), {244, 312},
          anchor::kRight);
    count_ = place(window, bodyLabel("", 58, kOrange), {266, 312}, anchor::kLeft);
    place(window, fit(bodyLabel(body, 28), {524, 120}), {290, 215});
    okButton_ =
        place(window, captionAt(largeGreenButton(text("common_ok", "OK"), [this] { close(); }), {247, 49}), {286, 88});
    okButton_->setVisible(false);
    showBonus(total_ - increase_);
    return true;
}

void IkesuBonusUpPopup::showBonus(int percent) {
    count_->setString(replaceFishBonusTag(text("fish_bonus_get_popup_num", "+[[fish_bonus]]%"), percent));
}

void IkesuBonusUpPopup::startCountup() {
    // The label keeps the time, so that the count ends with the window. The value shown follows the time itself, so
    // that it reaches the total in one second at any frame rate and never passes it.
    count_->schedule(
        [this, elapsed = 0.0f](float seconds) mutable {
            elapsed = std::min(elapsed + seconds, kCountSeconds);
            showBonus(total_ - increase_ + static_cast<int>(increase_ * elapsed / kCountSeconds));
            if (elapsed == kCountSeconds)
                finishCountup();
        },
        kCountKey);
}

void IkesuBonusUpPopup::finishCountup() {
    fadeButtonIn(okButton_);
    count_->unschedule(kCountKey);
}

} // namespace bramfin
