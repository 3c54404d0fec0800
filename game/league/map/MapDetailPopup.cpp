/*
 * Shows the current match against its opponent and leads either into it or to a drink that
 * restores the league point. init() asks canEnterMatch() once, and the answer picks both the pose
 * of the player's fish and the button on the right. With entry allowed, control runs from entry(),
 * perhaps by way of the skip question, to enter(). Without it, recover() leads on to useItem() or
 * offerItemShop(). A tapped button stays spent until it is re-armed, so a path that fails or is
 * declined has to reset it.
 */
#include "game/league/map/MapDetailPopup.h"

#include "game/base/DataUtil.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/characters/BramfinBase.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/league/map/MapLayer.h"
#include "game/league/match/MatchEntry.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/CommonImagePopup.h"

namespace bramfin {

namespace {

constexpr Color3B kPowerColor{179, 139, 113};

ConsumableItem* leagueDrink() {
    return ConsumableItemManager::getInstance()->getLeaguePointItem();
}

BramfinBase* addFish(Node* window, BramfinBase* fish, float x, bool hopping) {
    place(window, fish, {x, 476})->setScale(0.5f);
    fish->playAnimation(hopping ? "hop" : "stop", hopping);
    fish->alignToJumpShadow();
    return fish;
}

} // namespace

bool MapDetailPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    const CompetitionManager* matches = CompetitionManager::getInstance();
    const League* league = LeagueManager::getInstance()->getCurrentLeague();
    // Asked once and handed on, so that the fish's pose and the button agree. A point that comes
    // back later does not change the open popup; useItem() checks for that case.
    const bool canEnter = canEnterMatch();
    // Still a pattern here: the league's name goes in for %s when the label is built, so a
    // translation has to keep that one placeholder.
    const std::string rank = matches->getCurrentCompetition()->isBossMatch()
                                 ? text("map_detail_popup_master", "%s\nマスター")
                                 : text("map_detail_popup_rank", "%s ");

    Node* window = addWindow({572, 756});
    place(window, bodyLabel(text("map_detail_popup_title", "バトル"), 32), {286, 717});
    place(window, bodyLabel(format(rank, league->getDisplayName()), 30), {287, 630});
    place(window, sprite(format("images/illust_league_map_cell_ex_%d.png", league->getMapId())), {286, 476});
    addFish(window, BramfinBase::createCurrent(), 164, canEnter);
    // The opponent is mirrored to face the player's fish, and hops even when the match cannot be
    // entered.
    addFish(window, BramfinBase::create(true, PatternSlot::Enemy), 409, true)->setFlipped(true);
    place(window, sprite(DataUtil::getLocalizedImagePath("images/league_map_select_vs")), {287, 542});

    Node* headline = place(window, sprite("images/league_map_select_headline.png"), {285, 323});
    place(headline, bodyLabel(text("map_detail_popup_enemy", "対戦相手"), 26), {221, 22});
    place(window, bodyLabel(matches->getOpponentName(true), 36), {285, 252});
    place(window, bodyLabel(matches->getOpponentPowerText(), 32, kPowerColor), {286, 198});
    addButtons(window, canEnter);
    return true;
}

// The right-hand place at x 414 holds one of two buttons. recoverButton_ is set only on the path
// without entry, and the recovery methods are reached from that button alone, which is why they
// use it without a null check.
void MapDetailPopup::addButtons(Node* window, bool canEnter) {
    constexpr Color3B kActionOutline{62, 104, 12};
    // The caption sits at {119, 53}, the middle of a 238 by 104 button and one unit up; `shift` is
    // added to that.
    const auto addButton = [window](Label* caption, float x, const OnTap& onTap, Vec2 shift = {}) {
        auto* button = MenuItemFile::createScale9(skin::kSquareButton, {238, 104}, onTap);
        place(button, LabelUtil::addOutlineBehind(caption), Vec2{119, 53} + shift);
        return place(window, button, {x, 93});
    };
    addButton(outlinedLabel(text("map_detail_popup_cancel", "キャンセル"), 28, palette::kGreenOutline, 4), 158,
              [this] { close(); });
    if (canEnter) {
        addButton(outlinedLabel(text("map_detail_popup_ok", "挑戦する"), 28, kActionOutline, 4), 414,
                  [this] { entry(); });
        return;
    }
    Label* caption = outlinedLabel(text("map_detail_popup_recover", "リーグドリンクで\n回復"), 28, kActionOutline, 4);
    caption->setLineHeight(38);
    // Other languages than Japanese get the caption 5 higher, at y 58 instead of 53.
    recoverButton_ =
        addButton(caption, 414, [this] { recover(); }, {0, LanguageUtils::isNonJapaneseLanguage() ? 5.0f : 0.0f});
}

// A boss, or an opponent never beaten, goes straight to the full match. Otherwise the answer
// decides: the second button skips, the other one plays the match.
void MapDetailPopup::entry() {
    const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
    if (match->isBossMatch() || !match->wasEverWon())
        return enter(false);
    AlertView::create()->showWithButtons(
        text("competition_ask_skip_title", "スキップ"),
        text("competition_ask_skip_body", "この対戦相手には\n勝ったことがあるよ！\nバトルシーンをスキップする？"),
        text("competition_ask_skip_cancel", "バトルをみる"), text("competition_ask_skip_ok", "スキップする"),
        [this](AlertView::Button pressed) { enter(pressed == AlertView::Button::Second); });
}

// Both calls report whether the match got under way. On false the popup is still in use, so its
// buttons are re-armed.
void MapDetailPopup::enter(bool skipping) {
    if (!(skipping ? skipMatch() : startMatch()))
        rearmButtons(this);
}

void MapDetailPopup::rearmButtons(Node* node) {
    // A match that could not be started leaves the popup's buttons to be tapped again.
    if (auto* button = dynamic_cast<MyMenuItem*>(node))
        button->resetActivated();
    // Goes through the whole tree, since the buttons lie inside the window and not directly under
    // the popup.
    for (Node* child : node->getChildren())
        rearmButtons(child);
}

// The stock is read at the tap, not when the popup was built. With none left the shop is offered;
// with 3 the prompt shows 3 and waits for a yes before anything is spent.
void MapDetailPopup::recover() {
    const int owned = leagueDrink()->getOwnNum();
    if (owned < 1)
        return offerItemShop();
    CommonImagePopup::createWithTwoButtons(
        text("map_detail_popup_confirm_title", "リーグドリンク"),
        format(text("map_detail_popup_confirm_body", "リーグドリンクをつかって\nポイントを回復する？\n(所持数: %d)"),
               owned),
        "images/illust_item_m_3.png", text("map_detail_popup_confirm_cancel", "キャンセル"),
        text("map_detail_popup_confirm_ok", "回復する"),
        [this](bool confirmed) { confirmed ? useItem() : recoverButton_->resetActivated(); })
        ->open();
}

void MapDetailPopup::offerItemShop() {
    AlertView::create()->showWithButtons(
        text("map_detail_popup_shortage_item_title", "リーグドリンク"),
        text("map_detail_popup_shortage_item_body", "リーグドリンクをもっていないよ！\nスペシャルショップへ行く？"),
        text("common_cancel", "キャンセル"), text("common_to_shop", "ショップへ"), [this](AlertView::Button pressed) {
            // Declining leaves the popup as it was, so the recover button has to take a tap again.
            pressed == AlertView::Button::Second ? ConsumableItemManager::getInstance()->openItemShop()
                                                 : recoverButton_->resetActivated();
        });
}

void MapDetailPopup::useItem() {
    ConsumableItem* drink = leagueDrink();
    // Both alerts end by closing the popup, because its buttons still show the state from init().
    // Opened anew, it is built with the way into the match.
    const auto closeMe = [this] { close(); };
    // The point may have come back by itself while the popup was open.
    if (!drink->canUse())
        return AlertView::create()->showWithCallback(
            text("consumable_item_popup_cant_use_title", "アイテム"),
            format(text("consumable_item_popup_cant_use_body", "「%s」\nは今はつかえないよ！"), drink->getName()),
            closeMe);
    SoundManager::playItemSE();
    // A use that could not be saved is told by the save's own alert, and nothing is spent.
    if (!drink->use())
        return recoverButton_->resetActivated();
    // Posted only after the drink was really used. MapLayer listens for it and sets its own fish
    // hopping.
    post(notif::kCompetitionPointRecoverByItem);
    AlertView::create()->showWithCallback(
        text("map_detail_popup_use_title", "リーグポイント回復！"),
        text("map_detail_popup_use_body", "リーグドリンクをつかって\n1ポイント回復！"), closeMe);
}

} // namespace bramfin
