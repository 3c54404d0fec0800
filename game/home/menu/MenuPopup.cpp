/*
 * Lays out a window with a goal box at the top and a grid of up to six entries below it. The fixed
 * parts are built once in init, while makeMenuView empties and refills the grid, at first and
 * again at each refresh notification. Badges and the new icon are children with fixed names, so a
 * tap handler can take the mark off its own button before it opens anything.
 */
#include "game/home/menu/MenuPopup.h"

#include "engine/scene/Menu.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/player/Y.h"
#include "game/data/system/SystemData.h"
#include "game/home/decor/DecoScene.h"
#include "game/home/menu/AchievementPopup.h"
#include "game/home/menu/ConsumableItemPopup.h"
#include "game/home/menu/Fittings.h"
#include "game/home/menu/StoryGoalPopup.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

constexpr std::string_view kBadge = "badge";
constexpr std::string_view kNewIcon = "newIcon";

// A button without such a child is left as it is, so the handlers need not know whether a mark was
// ever put on.
void dropChild(Node* button, std::string_view name) {
    if (Node* child = button->getChildByName(name))
        child->removeFromParent();
}

/// A popup whose making failed is not shown, and the menu stays as it was.
void openMade(PopupBaseLayer* popup) {
    if (popup)
        popup->open();
}

void openGoal(MyMenuItem* button) {
    dropChild(button, kNewIcon);
    // Cleared before the post, so that whoever redraws a badge on hearing it reads the flag as
    // already off.
    NewFlagManager::getInstance()->clearGoalFlag();
    post(notif::kMenuBadgeRefresh);
    openMade(StoryGoalPopup::create());
}

void goDecorating(MyMenuItem* button) {
    dropChild(button, kBadge);
    NewFlagManager::getInstance()->clearFlag(newflag::kDecoForMenu);
    fadeToScene(DecoScene::createScene(), 0.6f);
}

/// A badge whose picture cannot be made is left out; the entry works without it.
void addBadge(MyMenuItem* entry, BadgeSprite* badge) {
    // The name is the one that the tap handlers pass to dropChild; without it the badge would stay
    // on after the tap.
    if (badge)
        place(entry, badge, entry->getContentSize().at({1, 1}) - Vec2(20, 20))->setName(kBadge);
}

} // namespace

bool MenuPopup::init() {
    if (!PopupBaseLayer::init())
        return false;

    constexpr std::string_view kHeadline = "images/home_menu_headline.png";
    Node* window = addWindow({602, 808}, skin::kPopup, {getVisibleArea().visibleCenter.x, 579});
    place(window, bodyLabel(text("menu_popup_title", "MENU"), 34), {301, 769});
    place(window, headline(kHeadline, text("menu_popup_headline", "ストーリー目標")), {301, 676});
    // The close button's menu comes before the goal; the button itself goes in last.
    rill::Menu* closing = place(window, rill::Menu::create(), {});
    addGoal(window);
    place(window, headline(kHeadline, text("menu_popup_headline_menu", "メニュー")), {301, 430});
    // This has to exist before makeMenuView runs, which begins by emptying it.
    entryMenu_ = place(window, rill::Menu::create(), {});

    makeMenuView();
    // A refresh rebuilds the grid alone. The goal box keeps the league and the new icon that it
    // was built with until the popup is made again.
    listeners_.emplace_back(notif::kMenuPopupRefresh, [this](rill::EventCustom*) { makeMenuView(); });
    place(closing, closeButton(), {301, -64});
    return true;
}

void MenuPopup::addGoal(Node* window) {
    // An extra league is named outright. Otherwise goalLeagueName decides, and it too falls back
    // to the extra league when it finds no league for the next goal.
    const std::string league = Y::getInstance()->isExtraLeague() ? extraLeagueName() : goalLeagueName();
    Node* box = place(window, sprite("images/home_menu_target_bg.png"), {301, 563});
    place(box, bodyLabel(format(text("menu_popup_goal_desc", "%sを\nクリアしよう！"), league), 26), {176, 69});

    auto* detail = place(box, repeatable(MenuItemFile::create("images/home_menu_target_btn.png", openGoal)), {412, 67});
    // Italian and Spanish need it: "Dettagli" is 113 wide and "Detalles" 112, on a button that leaves 102.
    place(detail,
          LabelUtil::addOutlineBehind(
              fit(outlinedLabel(text("menu_popup_goal_detail", "詳細"), 26, palette::kBrown, 4), 102)),
          {59, 37});
    // The icon hangs on the detail button and not on the box, because openGoal is handed that
    // button and looks for the icon among its children.
    if (NewFlagManager::getInstance()->getGoalFlag())
        place(detail, NewIcon::create(22, true), {101, 70})->setName(kNewIcon);
}

// Entries take the slots in the order in which they are added, so one that is left out makes the
// later ones move up. Without the diamond shop, for example, the settings go from the fifth slot,
// {301, 153}, to the fourth, {126, 153}.
void MenuPopup::makeMenuView() {
    // There is one slot for each of the six entries that can appear together. The lambda below
    // does not check its index, so a seventh entry needs a seventh slot here.
    constexpr Vec2 kSlots[] = {{126, 329}, {301, 329}, {476, 329}, {126, 153}, {301, 153}, {476, 153}};
    // The slots are dealt from the first again, so entries left from the last build would lie
    // under the new ones.
    entryMenu_->removeAllChildren();
    std::size_t slot = 0;
    const auto add = [&](MyMenuItem* entry) {
        place(entryMenu_, entry, kSlots[slot++]);
        return entry;
    };
    // Until the tutorial is finished, the settings are the sole entry and stand in the first slot.
    if (!TutorialStatus::isFinished()) {
        add(makeMenuItem("images/home_menu_icon_setting.png", text("menu_popup_setting", "設定"),
                         [] { router::openSettings(); }));
        return;
    }
    const NewFlagManager* flags = NewFlagManager::getInstance();
    // One badge serves both flags, and its number is their sum.
    addBadge(
        add(makeMenuItem("images/home_menu_icon_customize.png", text("menu_popup_deco", "もようがえ"), goDecorating)),
        BadgeSprite::create(flags->getFlag(newflag::kDecoForMenu) + flags->getFlag(newflag::kFieldForMenu)));
    add(makeMenuItem("images/home_menu_icon_baggage.png", text("menu_popup_item", "もちもの"),
                     [] { openMade(ConsumableItemPopup::create()); }));
    addBadge(add(makeMenuItem("images/home_menu_icon_achievement.png", text("menu_popup_achievement", "アチーブメント"),
                              [](MyMenuItem* button) {
                                  // Only the picture goes here. The count is asked for afresh when
                                  // the grid is next rebuilt, so rewards still waiting then bring
                                  // the badge back.
                                  dropChild(button, kBadge);
                                  openMade(AchievementPopup::create());
                              })),
             BadgeSprite::create(AchievementManager::getInstance()->getRewardableCount()));
    // Without the record of the settings, the shop stays hidden as under the rules for children.
    if (const SystemData* settings = SystemData::create(); settings && !settings->isCoppaModeOn())
        add(makeMenuItem("images/home_menu_icon_diamond.png", text("menu_popup_dia_shop", "ダイヤ購入"),
                         [] { router::openDiaShop(); }));
    add(makeMenuItem("images/home_menu_icon_setting.png", text("menu_popup_setting", "設定"),
                     [] { router::openSettings(); }));
    if (E::getInstance()->hasDiaMachine()) {
        MyMenuItem* machine =
            add(makeMenuItem("images/home_menu_icon_diamondmachine.png",
                             text("menu_popup_diamond_machine", "ダイヤ堀り機"), [](MyMenuItem* button) {
                                 dropChild(button, kBadge);
                                 router::openDiaMachine();
                             }));
        // Null covers both a machine that is not ready and a badge that could not be made; in
        // either case the entry stays without a mark.
        if (BadgeSprite* badge = E::getInstance()->isDiaMachineReady() ? BadgeSprite::create(0) : nullptr) {
            badge->showExclamation();
            addBadge(machine, badge);
        }
    }
}

MyMenuItem* MenuPopup::makeMenuItem(std::string_view icon, std::string_view caption, const OnTap& action) {
    auto* entry = repeatable(MenuItemFile::create(icon, action));
    // The caption is a child of the entry, below its lower edge, so emptying the grid removes both
    // together.
    place(entry, bodyLabel(caption, 22), {62, -16});
    return entry;
}

} // namespace bramfin
