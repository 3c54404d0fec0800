/*
 * Shows a reward's picture, words and caption, and lets the player past it with OK. The factories
 * reduce a reward to words and an image, `init` lays them out hidden, and `show` plays the
 * opening, after which `didShownAlert` starts the effect that brings them in and arms OK last.
 * `ok` then explains a decoration if one is pending, calls `next_`, or closes. To show another
 * reward, `next_` calls a `changeTo` method first and then `startEffect`, which hides the parts
 * and begins again.
 */
#include "game/ui/popups/CommonBonusPopup.h"

#include "game/base/NumberUtil.h"
#include "game/base/TextTags.h"
#include "game/base/TextUtil.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/effects/Entrances.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

// What a reward is reduced to, so that a new popup and one that changes its reward can share the
// helpers below.
struct ShownReward {
    std::string words;
    std::string image;
};

namespace {

// The amount is already formatted text, which a `%d` cannot take, so the placeholder is replaced
// instead of going through `format`.
ShownReward coins(int amount) {
    return {
        TextUtil::replaceIntPlaceholder(text("common_bonus_popup_coin", "コイン %d枚"), NumberUtil::formatCoin(amount)),
        "images/common_icon_l_coin.png"};
}

ShownReward dia(int amount) {
    return {
        TextUtil::replaceIntPlaceholder(text("common_bonus_popup_dia", "ダイヤ %d個"), NumberUtil::formatDia(amount)),
        "images/common_icon_l_diamond.png"};
}

/// A dia reward that follows another in the same popup shows its digits ungrouped.
ShownReward plainDia(int amount) {
    return {format(text("common_bonus_popup_dia", "ダイヤ %d個"), amount), "images/common_icon_l_diamond.png"};
}

ShownReward creature(int id) {
    return {SupportZelkieManager::getInstance()->getSupportZelkie(id)->getItemName(),
            format("images/illust_zelkie_m_%d.png", id)};
}

ShownReward decoration(int id) {
    return {DecoManager::getInstance()->getDeco(id)->getName(), format("images/illust_decoration_m_%d.png", id)};
}

// Filled in two steps, the name first and then the count, since the translated text may put its
// two tags in either order.
ShownReward items(int id, int count) {
    const std::string words =
        replaceItemNamePlaceholder(text("common_bonus_popup_item", "[[item_name]] [[item_num]]個"),
                                   ConsumableItemManager::getInstance()->getItem(id)->getName());
    return {replaceItemNumPlaceholder(words, count), format("images/illust_item_m_%d.png", id)};
}

ShownReward candy(int count) {
    return {format(text("common_bonus_popup_candy", "ゼルキャンディ %d個"), count), "images/common_icon_l_candy.png"};
}

ShownReward tickets(int count) {
    return {format(text("common_bonus_popup_ticket", "チケット %d枚"), count), "images/common_icon_l_ticket.png"};
}

CommonBonusPopup* popupFor(std::string_view title, const ShownReward& reward, std::string_view caption = {}) {
    return CommonBonusPopup::create(title, reward.words, reward.image, caption);
}

constexpr float kCaptionWidth = 524;
constexpr int kWindowTag = 1234;

} // namespace

CommonBonusPopup* CommonBonusPopup::createForCoin(std::string_view title, int amount, std::string_view reward) {
    const ShownReward usual = coins(amount);
    // Both texts go on as views, and `usual` lives until `create` has returned. The picture stays
    // the coin whichever text is chosen.
    return create(title, reward.empty() ? usual.words : reward, usual.image);
}

CommonBonusPopup* CommonBonusPopup::createForDia(std::string_view title, int amount) {
    return popupFor(title, dia(amount));
}

CommonBonusPopup* CommonBonusPopup::createForDiaDefaultText(std::string_view title, int amount,
                                                            std::string_view caption) {
    return popupFor(title, dia(amount), caption);
}

CommonBonusPopup* CommonBonusPopup::createForSupportZelkie(std::string_view title, int zelkieId) {
    return popupFor(title, creature(zelkieId));
}

// The decoration is noted after creation, which is early enough: `ok` is what reads it, and OK
// stays disabled until the effect has run.
CommonBonusPopup* CommonBonusPopup::createForDeco(std::string_view title, int decoId, std::string_view caption) {
    CommonBonusPopup* popup = popupFor(title, decoration(decoId), caption);
    if (popup) {
        popup->setDecoBonusPending(true);
        popup->setBonusDecoId(decoId);
    }
    return popup;
}

CommonBonusPopup* CommonBonusPopup::createForItem(std::string_view title, int itemId, int count,
                                                  std::string_view caption) {
    return popupFor(title, items(itemId, count), caption);
}

CommonBonusPopup* CommonBonusPopup::createForCandy(std::string_view title, int count) {
    return popupFor(title, candy(count));
}

bool CommonBonusPopup::init(std::string_view title, std::string_view reward, std::string_view image,
                            std::string_view caption) {
    if (!PopupBaseLayer::init())
        return false;
    constexpr float kRoomForCaption = 44;
    // French needs it: 'fait maintenant partie de ton entraînement !' is 631 wide at 28. The title and OK stand at
    // their own sizes.
    caption_ = fit(bodyLabel(caption.empty() ? text("common_bonus_popup_get", "をゲットしました！") : caption, 28),
                   kCaptionWidth);
    caption_->setAlignment(rill::TextHAlignment::CENTER, rill::TextVAlignment::CENTER);
    // A caption 60 high gives an excess of 16: the window grows to 610 and the caption's centre
    // rises by 8 to 200. Its bottom edge thus stays at 170, clear of the button, while the parts
    // placed from `height` move up by the full 16.
    const float excess = std::max(0.0f, caption_->getContentSize().height - kRoomForCaption);
    const float height = 594 + excess;

    Node* window = addWindow({572, height});
    window->setTag(kWindowTag);
    place(window, caption_, {286, 192 + excess / 2});
    place(window, bodyLabel(title, 32), {286, height - 38});
    place(window, sprite("images/common_alert_reward_base.png"), {286, height - 227});
    picture_ = place(window, sprite(image), {286, height - 195});
    reward_ = place(window, boxed(bodyLabel(reward, 30), {378, 75}), {286, height - 301});
    okButton_ =
        place(window, MenuItemFile::createScale9(skin::kLargeButton, kLargeButtonSize, [this] { ok(); }), {286, 88});
    place(okButton_,
          LabelUtil::addOutlineBehind(outlinedLabel(text("common_bonus_popup_ok", "OK"), 32, palette::kGreenOutline)),
          {248, 49});
    // The same skin as the enabled button, so that OK keeps its look while the effect holds it
    // disabled.
    okButton_->setDisabledImage(panel(skin::kLargeButton, kLargeButtonSize));
    okButton_->getDisabledImage()->setLocalZOrder(-1); // Behind the caption.
    // Hidden from the start, or the reward would be seen during the opening, before its effect.
    hideReward();
    return true;
}

void CommonBonusPopup::show(Next next) {
    next_ = std::move(next);
    showAnimation();
}

void CommonBonusPopup::hideReward() {
    // An effect started over one that runs would otherwise leave the picture off its place, and OK armed early.
    for (Node* part : std::initializer_list<Node*>{picture_, reward_, caption_})
        part->stopAllActions();
    // The place `init` gave it, worked out from the window because a tall caption raises it: 399
    // in a window 594 high, 415 in one of 610.
    picture_->setPosition(286, picture_->getParent()->getContentSize().height - 195);
    shrinkAway(picture_);
    shrinkAway(reward_);
    caption_->setOpacity(0);
    okButton_->setEnabled(false);
}

// The three parts run side by side, set apart by their delays: the picture at once, the words from
// 0.5 to 1 second, the caption from 1 to 1.5. OK is armed at the end of the caption's run, so a
// reward cannot be tapped away before it is all in view.
void CommonBonusPopup::startEffect(Next next) {
    if (next)
        next_ = std::move(next);
    // Undoes the hold that `ok` put on the back key before it called `next_`.
    rearmBackKey();
    hideReward();
    run(picture_, delay(0), jumpIn(20, [] { SoundManager::playGetItemSE(); }));
    run(reward_, delay(0.5f), popIn(0.5f));
    run(caption_, delay(1), rill::EaseQuadraticActionOut::create(rill::FadeIn::create(0.5f)), call([this] {
            // The tap that led here used the button up. Without this, enabling it would not be
            // enough for the next reward.
            okButton_->resetActivated();
            okButton_->setEnabled(true);
        }));
}

// Swaps the contents alone. Hiding the parts and disarming OK is left to `startEffect`, so call
// that afterwards.
void CommonBonusPopup::changeTo(const ShownReward& reward) {
    picture_->setTexture(reward.image);
    reward_->setString(reward.words);
}

void CommonBonusPopup::changeToCoin(int amount) {
    changeTo(coins(amount));
}

void CommonBonusPopup::changeToDia(int amount) {
    changeTo(plainDia(amount));
}

void CommonBonusPopup::changeToSupportZelkie(int zelkieId) {
    changeTo(creature(zelkieId));
}

void CommonBonusPopup::changeToDeco(int decoId) {
    changeTo(decoration(decoId));
    // Makes the next OK explain the decoration before it goes on to `next_`.
    setDecoBonusPending(true);
    setBonusDecoId(decoId);
}

void CommonBonusPopup::changeToItem(int itemId, int count, std::string_view caption) {
    changeTo(items(itemId, count));
    if (caption.empty())
        return;
    caption_->setString(caption);
    // The width limit is applied again, since the new text may be wider than the one `init`
    // fitted.
    fit(caption_, kCaptionWidth);
}

void CommonBonusPopup::changeToCandy(int count) {
    changeTo(candy(count));
}

void CommonBonusPopup::changeToTicket(int count) {
    changeTo(tickets(count));
}

void CommonBonusPopup::ok() {
    // Disabled before anything else, so that a second tap or the back key cannot enter here again
    // while the alert or `next_` is at work.
    okButton_->setEnabled(false);
    if (isDecoBonusPending()) {
        // Cleared before the alert opens, because closing the alert calls `ok` again. That second
        // pass then finds nothing pending and goes on to `next_` or to closing.
        setDecoBonusPending(false);
        explainDeco(getBonusDecoId());
    } else if (const Next next = next_) { // A copy, since it may put another in its place.
        holdBackKey();                    // Until the effect starts again.
        next(this);
    } else {
        close();
    }
}

void CommonBonusPopup::close() {
    dropCloseCallback();
    PopupBaseLayer::close();
}

void CommonBonusPopup::explainDeco(int decoId) {
    const Deco* deco = DecoManager::getInstance()->getDeco(decoId);
    const std::string message = replaceBonusTypeNameTag(
        text("get_bonus_popup_body", "[[bonus_type_name]] \nのボーナスをGETしたよ！"), deco->getBonusDescription());
    AlertView* notice = AlertView::create();
    addToPopupLayer(notice);
    // The reference keeps the popup alive until the alert is answered. It may have been closed
    // meanwhile, and then there is nothing to go on with.
    notice->showWithCallback(deco->getName(), message, [self = RefPtr(this)] {
        if (!self->isClosed())
            self->ok();
    });
}

// Works as a tap on OK, but not before OK is armed. An earlier press does nothing except arm the
// key again, so that a later one is still heard.
void CommonBonusPopup::onBackKey() {
    if (okButton_->isEnabled())
        ok();
    else
        rearmBackKey();
}

} // namespace bramfin
