#include "game/ui/popups/SupportZelkieShopLevelupPopup.h"

#include "game/base/LanguageUtils.h"
#include "game/base/Text.h"
#include "game/data/pond/SupportZelkie.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/popups/CandyConfirmPopup.h"

#include <algorithm>

namespace bramfin {
namespace {

void addSection(Node* window, std::string_view heading, float y) {
    Node* strip = place(window, sprite("images/town_detail_diamond_popup_headline_bg.png"), {286, y});
    place(strip, bodyLabel(heading, 22), {21, 19}, anchor::kLeft);
}

void addPortrait(Node* window, const SupportZelkie& creature) {
    place(window, sprite(format("images/illust_zelkie_m_%d.png", creature.getTypeId())), {123, 662});
    place(window, fit(bodyLabel(creature.getItemName(), 32), 320), {219, 694}, anchor::kLeft);
    const float pitch = std::min(36.f, 330 / static_cast<float>(creature.getMaxLevel()));
    for (int rank = 0; rank < creature.getMaxLevel(); ++rank) {
        Sprite* star = sprite(rank < creature.getLevel() ? "images/town_detail_diamond_popup_icon_star_on.png"
                                                         : "images/town_detail_diamond_popup_icon_star_off.png");
        place(window, star, {235 + pitch * static_cast<float>(rank), 641});
    }
    addSection(window, text("support_zelkie_shop_buy_popup_zelkie", "ゼルキー"), 564);
    place(window, bodyLabel(creature.getName(), 24), {75, 511}, anchor::kLeft);
}

void addSkill(Node* window, const SupportZelkie& creature) {
    addSection(window, text("support_zelkie_shop_levelup_popup_skill", "スキル"), 448);
    const std::string recovery = format(text("support_zelkie_shop_buy_popup_refresh_time", "（ 回復時間： %s ）"), creature.getRefreshTimeText());
    place(window, fit(leftAligned(bodyLabel(creature.getSkillDesc() + "\n" + recovery, 24)), {444, 120}), {72, 406}, anchor::kTopLeft);

    Node* box = place(window, sprite("images/town_detail_diamond_popup_value_bg2.png"), {286, 222});
    place(box, fit(bodyLabel(creature.getSkillLevelupDesc(), 24), 430), {235, 83});
    place(box, bodyLabel(formatSkillValue(creature, creature.getCurrentSkillParam()), 28), {creature.isMaxLevel() ? 235.f : 151.f, 37});
    if (!creature.isMaxLevel()) {
        place(box, sprite("images/town_detail_diamond_popup_icon_arrow.png"), {235, 38});
        place(box, bodyLabel(formatSkillValue(creature, creature.getNextSkillParam()), 28, {247, 97, 51}), {319, 37});
    }
}

void addPrice(Node* button, int price) {
    Node* left = outlinedLabel(std::to_string(price), 28, {137, 69, 9});
    Node* right = sprite("images/town_detail_cell_btn_icon_candy.png");
    if (!LanguageUtils::isNonJapaneseLanguage())
        std::swap(left, right);
    const Vec2 seam(119 + (left->getContentSize().width - right->getContentSize().width) / 2, 33);
    place(button, left, seam, anchor::kRight);
    place(button, right, seam, anchor::kLeft);
}

} // namespace

std::string formatSkillValue(const SupportZelkie& creature, int parameter) {
    using enum SupportZelkie::SkillKind;
    switch (creature.getSkillKind()) {
    case VpUp:
    case CoinGain: {
        const int first = creature.getLevelupParams().empty() ? 0 : creature.getLevelupParams().front();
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
    if (!creature || !PopupBaseLayer::init())
        return false;

    const std::string title = creature->isMaxLevel() ? text("menu_popup_goal_detail", "詳細")
                                                     : text("support_zelkie_shop_levelup_popup_title", "ランクアップ");
    Node* window = addWindow({572, 820});
    place(window, fit(bodyLabel(title, 34), 500), {286, 783});
    addPortrait(window, *creature);
    addSkill(window, *creature);
    addButtons(window, *creature);
    return true;
}

void SupportZelkieShopLevelupPopup::addButtons(Node* window, const SupportZelkie& creature) {
    const auto leave = [this] { close(); };
    if (creature.isMaxLevel()) {
        place(window, withCancelSound(largeGreenButton(text("common_ok", "ok"), leave, 28)), {286, 90});
        return;
    }

    constexpr Size kSize{238, 98};
    const std::string cancel = text("support_zelkie_shop_levelup_popup_cancel", "キャンセル");
    place(window, withCancelSound(greenButton(cancel, leave, kSize, 28, skin::kSquareButton)), {158, 90});

    const int price = creature.getPrice();
    auto* pay = place(window, repeatable(MenuItemFile::createScale9(skin::kSquareButton, kSize, [this, price] { buy(price); })), {414, 90});
    place(pay, fit(outlinedLabel(text("support_zelkie_shop_levelup_popup_buy", "購入する"), 25, palette::kGreenOutline), 210), {119, 69});
    addPrice(pay, price);
}

void SupportZelkieShopLevelupPopup::showWithCallback(std::function<void(bool)> answer) {
    open([this, answer = std::move(answer)] {
        if (answer)
            answer(confirmed_);
    });
}

void SupportZelkieShopLevelupPopup::buy(int price) {
    if (isClosed())
        return;
    CandyConfirmPopup::create(price)->show([this](bool yes) {
        if (!yes)
            return;
        SoundManager::playCandyRankupSE(false, 0.75f);
        confirmed_ = true;
        close();
    });
}

} // namespace bramfin
