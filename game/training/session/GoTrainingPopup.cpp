/*
 * Builds the popup that stands before training: a plate with the point count, a countdown while
 * points are below the maximum, and the buttons. init credits the points that time has brought,
 * then reads the count once and hands it to addPoints and addButtons, so plate and buttons agree.
 * After that only the countdown changes, on a second tick, until the points are full. With points
 * left the right button leads to TrainingSelectScene; with none it goes through useBramcola to
 * drinkBramcola, which closes the popup whatever the outcome.
 */
#include "game/training/session/GoTrainingPopup.h"

#include "game/base/LanguageUtils.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/characters/BramfinBase.h"
#include "game/data/fish/B.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/E.h"
#include "game/services/sound/SoundManager.h"
#include "game/training/session/TrainingSelectScene.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/CommonImagePopup.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/Navigation.h"

#include <algorithm>

namespace bramfin {

namespace anchor = rill::anchor;

namespace {

Label* squareCaption(std::string_view caption) {
    return outlinedLabel(caption, 30, palette::kGreenOutline);
}

// The caption sits at {119, 51}: the middle of the button's 238 width, and 2 above the middle of
// its 98 height. The shift is added to that, so {0, 5} gives {119, 56}.
MenuItemFile* squareButton(Label* caption, const OnTap& onTap, Vec2 shift = {}) {
    auto* button = MenuItemFile::createScale9(skin::kSquareButton, {238, 98}, onTap);
    place(button, LabelUtil::addOutlineBehind(caption), Vec2{119, 51} + shift);
    return button;
}

MenuItemFile* recoverButton(const OnTap& onTap) {
    Label* caption = squareCaption(text("go_training_popup_recover", "ブラムコーラで\nかいふく"));
    caption->setAdditionalKerning(-1);
    caption->setLineHeight(40);
    return repeatable(squareButton(caption, onTap, {0, LanguageUtils::isNonJapaneseLanguage() ? 5.0f : 0.0f}));
}

std::string bramcolaTitle() {
    return text("go_training_popup_use_title", "ブラムコーラ");
}

void offerShop() {
    AlertView::create()->showWithButtons(
        bramcolaTitle(),
        text("go_training_popup_shortage_bramcola_body", "ブラムコーラをもっていないよ！\nスペシャルショップにいく？"),
        text("common_cancel", "キャンセル"), text("common_to_shop", "ショップへ"), [](AlertView::Button pressed) {
            if (pressed == AlertView::Button::Second)
                ConsumableItemManager::getInstance()->openItemShop();
        });
}

} // namespace

bool GoTrainingPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    // Must come before the count is read below. Points that time has brought would otherwise be
    // missing from the plate, and could leave the recover button where the way to training
    // belongs.
    E::getInstance()->recoverStaminaByTime();

    Node* window = addWindow({572, 802}, skin::kAlert, {getVisibleArea().visibleCenter.x, 568});
    place(window, bodyLabel(text("go_training_popup_title", "とっくん"), 32), {286, 763});
    const std::string invitation = text("go_training_popup_desc", "とっくんでVPをもっと鍛えよう！");
    place(window, bodyLabel(replaceTollopNameTag(invitation, B::getInstance()->getName()), 26), {286, 679});
    place(window, sprite("images/home_training_img.png"), {286, 493});
    // A fish whose animation cannot be read is left out; the points and the way to training still stand.
    if (BramfinBase* fish = BramfinBase::createCurrent()) {
        place(window, fish, {361, 429});
        fish->setScale(0.5f);
        fish->playAnimation("stop", false);
        fish->setFlipped(true);
        fish->alignToJumpShadow();
    }

    const int points = E::getInstance()->getStamina();
    addPoints(window, points);
    addButtons(window, points);
    // addPoints makes a countdown only below the maximum, so full points need no tick. The
    // listener is bound to the label, which lets refreshRecoverTime remove it later.
    if (countdown_)
        listen(countdown_, notif::kSecTick, [this] { refreshRecoverTime(); });
    refreshRecoverTime();
    return true;
}

void GoTrainingPopup::addPoints(Node* window, int points) {
    Sprite* plate = place(window, sprite("images/home_training_param_bg.png"), {286, 250});
    // French needs it: "Points d'entraînement :" is 312 wide, and the plate leaves 293 left of the count.
    place(plate, fit(bodyLabel(text("go_training_popup_left_count_title", "とっくんポイント："), 26), 270), {293, 94},
          anchor::kRight);
    place(plate, bodyLabel(format(text("go_training_popup_left_count_num", "%d/3"), points), 44), {349, 94})
        ->setAdditionalKerning(2.2f);
    if (points < E::kMaxStamina) {
        addCountdown(plate);
        return;
    }
    Label* full = bodyLabel(text("go_training_popup_left_time_full", "ポイントが満タンだよ"), 24);
    place(plate, full, {plate->getContentSize().width / 2, 28})->setOpacity(128);
}

// Caption and time are centred together as one line, since the caption's width depends on its
// text. A caption 180 wide and a time 80 wide make a line of 180 + 22 + 80 = 282, with the time
// starting at 202.
void GoTrainingPopup::addCountdown(Node* plate) {
    constexpr float kGap = 22;
    Label* caption = bodyLabel(text("go_training_popup_left_time_title", "１回復まであと："), 24);
    countdown_ = bodyLabel("00:00", 32);
    const float captionWidth = caption->getContentSize().width;
    Node* line = Node::create();
    line->setContentSize({captionWidth + kGap + countdown_->getContentSize().width, 100});
    place(plate, line, {plate->getContentSize().width / 2, 0}, anchor::kBottom);
    place(line, caption, {0, 28}, anchor::kLeft);
    place(line, countdown_, {captionWidth + kGap, 28}, anchor::kLeft);
    refreshRecoverTime();
}

void GoTrainingPopup::addButtons(Node* window, int points) {
    place(window,
          withCancelSound(
              squareButton(squareCaption(text("go_training_popup_cancel", "キャンセル")), [this] { close(); })),
          {158, 90});
    // Chosen once, from the count at opening. A point that comes back while the popup is open
    // changes neither this button nor the number on the plate.
    place(window,
          points > 0 ? squareButton(squareCaption(text("go_training_popup_ok", "出発する")), [this] { goToTraining(); })
                     : recoverButton([this] { useBramcola(); }),
          {414, 91});
}

// Does nothing without a countdown. Once the points are full it removes the listener, leaves the
// label at 00:00 on the plate and clears the pointer, so later calls return at once.
void GoTrainingPopup::refreshRecoverTime() {
    if (!countdown_)
        return;
    const E* player = E::getInstance();
    if (player->getStamina() >= E::kMaxStamina) {
        countdown_->getEventDispatcher()->removeEventListenersForTarget(countdown_);
        countdown_->setString("00:00");
        countdown_ = nullptr;
        return;
    }
    // One second is taken off, with zero as the floor: 125 seconds remaining show as 02:04, and
    // both 1 and 0 show as 00:00. Minutes do not roll over into hours, so 3601 shows as 60:00.
    const int seconds = std::max(0, player->getStaminaRecoverRemaining() - 1);
    countdown_->setString(format("%02d:%02d", seconds / 60, seconds % 60));
}

// createScene already starts the training and spends its point, before the fade begins. It returns
// null when no training could be started, and then the popup just closes.
void GoTrainingPopup::goToTraining() {
    if (rill::Scene* scene = TrainingSelectScene::createScene())
        fadeToScene(scene, 0.6f);
    else
        close();
}

void GoTrainingPopup::useBramcola() {
    const int owned = ConsumableItemManager::getInstance()->getTrainingPointItem()->getOwnNum();
    if (owned <= 0) {
        offerShop();
        return;
    }
    // The callback holds its own reference to this popup, so the popup still exists when the
    // answer comes. Nothing is spent until the player confirms.
    CommonImagePopup::createWithTwoButtons(
        text("go_training_popup_confirm_title", "ブラムコーラ"),
        format(text("go_training_popup_confirm_body", "ブラムコーラをつかって\nポイントを回復する？\n(所持数: %d)"),
               owned),
        "images/illust_item_m_1.png", text("go_training_popup_confirm_cancel", "キャンセル"),
        text("go_training_popup_confirm_ok", "回復する"),
        [self = RefPtr<GoTrainingPopup>(this)](bool confirmed) {
            if (confirmed)
                self->drinkBramcola();
        })
        ->open();
}

// leave closes the popup after each outcome. After a successful drink this matters most, because
// plate and buttons still show the count from the opening; a newly opened popup reads the new one.
void GoTrainingPopup::drinkBramcola() {
    ConsumableItem* item = ConsumableItemManager::getInstance()->getTrainingPointItem();
    const Callback leave = [self = RefPtr<GoTrainingPopup>(this)] { self->close(); };
    if (item->canUse()) {
        // A soda that could not be saved is not spent; the save's own alert says why.
        if (!item->use())
            return APIUtils::showError(APIUtils::kSaveFailedCode, leave);
        SoundManager::playItemSE();
        AlertView::create()->showWithCallback(
            bramcolaTitle(), text("go_training_popup_use_body", "ブラムコーラをつかって\n1ポイント回復しました！"),
            leave);
    } else {
        AlertView::create()->showWithCallback(
            text("consumable_item_popup_cant_use_title", "アイテム"),
            format(text("consumable_item_popup_cant_use_body", "「%s」\nは今はつかえないよ！"), item->getName()),
            leave);
    }
}

} // namespace bramfin
