/*
 * Puts three pages side by side on one node and shows one of them by shifting that node sideways,
 * while a marker in the footer moves along. The pages, the footer tabs and kNewFlags share one
 * order, so an index means the same page in all three. init builds the street and the footer
 * before it selects a tab or refreshes the badges, because those steps use the nodes made there.
 */
#include "game/shop/town/TownScene.h"

#include "game/data/player/NewFlagManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/shop/town/ShopPages.h"
#include "game/ui/Behaviour.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/gauges/CommonStatusHeader.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/town/TownDetailSceneBase.h"

#include <algorithm>

namespace bramfin {
namespace {

// Street and marker share this duration, so they arrive together.
constexpr float kSlideSeconds = 0.35f;

/// The marks that give each tab its badge.
const std::vector<std::string_view> kNewFlags[TownScene::kTabCount] = {
    {newflag::kFoodShop, newflag::kTrainingShop},
    {newflag::kZelkieShop, newflag::kDecoShop, newflag::kItemShop},
    {newflag::kNoteEvent, newflag::kNoteLeague, newflag::kNotePattern},
};

/// The way home stands where a tab -1 would.
Vec2 tabPosition(int tab) {
    // Home at -1 lands on x 189, and tabs 0, 1 and 2 on 347, 505 and 663.
    return {347 + 158 * static_cast<float>(tab), 72};
}

MenuItemFile* footerButton(std::string_view icon, std::string_view caption, const OnTap& onTap) {
    MenuItemFile* button = MenuItemFile::create("images/town_footer_btn.png", onTap);
    place(button, sprite(icon), {72, 74});
    LabelUtil::addOutlineBehind(place(button, fit(outlinedLabel(caption, 20, palette::kBrown, 4), 134), {72, 25}));
    return button;
}

void moveTo(Node* node, Vec2 position, bool animated) {
    // A slide still under way is stopped first; otherwise a quick second tap would leave two moves
    // pulling at the same node.
    node->stopAllActions();
    if (animated)
        node->runAction(rill::EaseSineOut::create(rill::MoveTo::create(kSlideSeconds, position)));
    else
        node->setPosition(position);
}

} // namespace

bool TownScene::init(int tab) {
    if (!BaseScene::init())
        return false;
    showWallet();
    street_ = place(this, Node::create(), {0, 0});
    float x = 0;
    for (TownChildScene* page : std::initializer_list<TownChildScene*>{ShopScene::create(), SpecialShopScene::create(),
                                                                       router::notebookPage()}) {
        // Each page starts one design width after the last, the same step by which selectTab
        // shifts the street. A page also gets a pointer back to the town.
        place(street_, page, {x, 0})->setTownScene(this);
        x += kDesignSize.width;
    }
    addChild(CommonStatusHeader::create());
    addFooter();
    // A tab out of range opens the nearest one: 7 becomes 2 and -3 becomes 0. Without animation
    // the town appears with its page already in place.
    selectTab(std::clamp(tab, 0, kTabCount - 1), false);
    refreshNewIcons();
    return true;
}

void TownScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    SoundManager::playTownBGM();
}

void TownScene::addFooter() {
    Sprite* footer = place(this, sprite("images/town_footer_bg.png"), {0, 0}, Vec2());
    // The position stays empty here because selectTab sets it later in init.
    marker_ = place(footer, sprite("images/town_footer_selected.png"), {});
    place(footer,
          withCancelSound(footerButton("images/town_footer_icon_home.png", text("town_scene_tab_home", "ホーム"),
                                       [this] { goHome(); })),
          tabPosition(-1));

    const std::pair<std::string_view, std::string> tabs[kTabCount] = {
        {"images/town_top_coin_title_icon.png", text("town_scene_tab_shop", "ショップ")},
        {"images/town_top_diamond_title_icon.png", text("town_scene_tab_special", "スペシャル")},
        {"images/town_top_collection_title_icon.png", text("town_scene_tab_note", "資料室")},
    };
    for (int tab = 0; tab < kTabCount; ++tab) {
        const auto& [icon, caption] = tabs[tab];
        // The index is captured by value, so each button keeps its own tab after the loop has
        // moved on.
        Node* button = place(footer, repeatable(footerButton(icon, caption, [this, tab] { selectTab(tab, true); })),
                             tabPosition(tab));
        badges_.at(tab) = place(button, NewIcon::create(22, true), {108, 116});
    }
}

void TownScene::selectTab(int tab, bool animated) {
    // Tab 2 puts the street at minus two design widths, which brings the third page to x 0.
    moveTo(street_, {-kDesignSize.width * static_cast<float>(tab), 0}, animated);
    moveTo(marker_, tabPosition(tab), animated);
}

void TownScene::refreshNewIcons() {
    const auto isNew = [](std::string_view flag) { return NewFlagManager::getInstance()->isNew(flag); };
    // One new flag is enough to show a tab's badge. The badge pointers are used unchecked, so this
    // may run only after addFooter has filled them.
    for (int tab = 0; tab < kTabCount; ++tab)
        badges_.at(tab)->setVisible(std::ranges::any_of(kNewFlags[tab], isNew));
}

void TownScene::goHome() {
    fadeToScene(router::homeScene(), kTownFadeSeconds);
}

} // namespace bramfin
