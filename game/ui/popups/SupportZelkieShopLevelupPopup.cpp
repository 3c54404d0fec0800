/*
 * Shows a creature's skill and its strength, with a single OK at the top level, or else a cancel
 * and a pay button. Paying first asks in a second popup, and only a yes there leads to
 * `answer(true)`. The buttons' outcomes all pass through `answer`, which tells the caller and
 * closes. The creature is held by plain pointer, so it must outlive the popup's use of it.
 */
#include "game/ui/popups/SupportZelkieShopLevelupPopup.h"

#include "game/base/Text.h"
#include "game/data/pond/SupportZelkie.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/popups/CandyConfirmPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/town/GoodsFittings.h"

namespace bramfin {
namespace {

void addStrength(Node* window, const SupportZelkie& creature) {
    Node* box = place(window, sprite("images/town_detail_diamond_popup_value_bg2.png"), {286, 222});
    place(box, bodyLabel(creature.getSkillLevelupDesc(), 24), {235, 83});
    // At the top level the one value stands in the middle, at 235. Otherwise the present and next
    // values stand 84 to either side of the arrow, at 151 and 319.
    place(box, bodyLabel(formatSkillValue(creature, creature.getCurrentSkillParam()), 28),
          {creature.isMaxLevel() ? 235.f : 151.f, 37});
    if (!creature.isMaxLevel()) {
        place(box, sprite("images/town_detail_diamond_popup_icon_arrow.png"), {235, 38});
        place(box, bodyLabel(formatSkillValue(creature, creature.getNextSkillParam()), 28, {247, 97, 51}), {319, 37});
    }
}

} // namespace

std::string formatSkillValue(const SupportZelkie& creature, int parameter) {
    using enum SupportZelkie::SkillKind;
    switch (creature.getSkillKind()) {
    case VpUp:
    case CoinGain: {
        // The first entry is the base that growth is measured from. An empty list gives 0, which
        // is caught below before it can divide.
        const int first = creature.getLevelupParams().empty() ? 0 : creature.getLevelupParams().front().get();
        // The growth over the base in percent, cut down to whole tens by integer division. With a
        // base of 30 and a parameter of 40, 10 * 100 / 30 is 33, shown as "+30%"; the base itself
        // shows "+0%".
        return format("+%d%%", first == 0 ? 0 : (parameter - first) * 100 / first / 10 * 10);
    }
    case TrainingPointRecover:
        return std::to_string(parameter);
    case FoodDrop:
        return format(text("support_zelkie_levelup_num_unit", "%d個"), parameter);
    default:
        return {};
    }
}

bool SupportZelkieShopLevelupPopup::init(const SupportZelkie* creature) {
    // The creature is tested first, since everything built below reads from it.
    if (!creature || !PopupBaseLayer::init())
        return false;
    creature_ = creature;

    const std::string title = creature->isMaxLevel() ? text("menu_popup_goal_detail", "詳細")
                                                     : text("support_zelkie_shop_levelup_popup_title", "ランクアップ");
    Node* window = addWindow({572, 820});
    place(window, bodyLabel(title, 34), {286, 783});
    addCreatureProfile(window, *creature, text("support_zelkie_shop_levelup_popup_skill", "スキル"), 662, 406);
    addStrength(window, *creature);
    addButtons(window, *creature);
    return true;
}

void SupportZelkieShopLevelupPopup::addButtons(Node* window, const SupportZelkie& creature) {
    const auto leave = [this] { answer(false); };
    // With no further rank to buy, OK at the top level shares this with cancel and answers false.
    if (creature.isMaxLevel()) {
        auto* ok = MenuItemFile::createScale9(skin::kLargeButton, {494, 98}, leave);
        Label* caption = outlinedLabel(text("common_ok", "ok"), 28, palette::kGreenOutline, 4);
        // In the button's middle: 286 across is the middle of the window, and would push "OK" 39 points right.
        place(ok, LabelUtil::addOutlineBehind(caption), {247, 51});
        place(window, withCancelSound(ok), {286, 90});
        return;
    }

    const std::string caption = text("support_zelkie_shop_levelup_popup_buy", "購入する");
    place(window, declineButton(text("support_zelkie_shop_levelup_popup_cancel", "キャンセル"), leave, 4), {158, 90});
    // A no in the confirmation leaves this popup open, so the pay button has to work more than
    // once.
    place(window, repeatable(payButton(caption, creature.getPrice(), kCandyPriceIcon, [this] { buy(); })), {414, 90});
}

void SupportZelkieShopLevelupPopup::showWithCallback(std::function<void(bool)> answer) {
    callback_ = std::move(answer);
    // The callback is not handed to `open`, whose own callback runs on any close and would turn
    // the back key into an answer.
    open();
}

void SupportZelkieShopLevelupPopup::buy() {
    if (isClosed())
        return;
    addToPopupLayer(CandyConfirmPopup::create(creature_->getPrice()))->show([this](bool yes) {
        if (!yes)
            return;
        SoundManager::playCandyRankupSE(false, 0.75f);
        answer(true);
    });
}

void SupportZelkieShopLevelupPopup::answer(bool confirmed) {
    // The popup may have closed while the confirmation was still up; a late yes then tells nobody.
    if (isClosed())
        return;
    // The member is emptied before the call, so a callback that leads back here cannot be told a
    // second time.
    if (auto told = std::exchange(callback_, {}))
        told(confirmed);
    close();
}

} // namespace bramfin
