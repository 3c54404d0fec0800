/*
 * Builds the league's screen, where the map and the reward list share one layer and a footer menu
 * chooses which of them is visible. When the transition in has finished, at most one waiting
 * notice is shown. While a win or a new league is being played out, setFooterEnabled(false) locks
 * the footer, the wallet and the back key together. Each such lock is undone by a callback, from
 * the win's popup or from the new league's effect, so a change to either path must keep that last
 * call.
 */
#include "game/league/map/MapBaseScene.h"

#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Menu.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Notifications.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/league/map/LeagueUnlockPopup.h"
#include "game/league/map/MapLayer.h"
#include "game/league/map/MapRewardLayer.h"
#include "game/league/map/ReviewAskUtils.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/gauges/CommonStatusHeader.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/CommonImagePopup.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/tutorial/TutorialPopup.h"
#include "game/ui/wallet/WalletLayer.h"

namespace bramfin {

namespace {

constexpr std::string_view kNewIconName = "newIcon";

/// Shrunk to the button's 212: Italian needs it, "Mappa delle leghe" is 242 wide (French 217).
rill::MenuItem* footerButton(std::string_view caption, Callback onTap) {
    auto* button = rill::MenuItemSprite::create(sprite("images/league_footer_btn_off.png"),
                                                sprite("images/league_footer_btn_on.png"),
                                                [onTap = std::move(onTap)](rill::Ref*) { onTap(); });
    button->setAnchorPoint(rill::anchor::kBottom);
    place(button, LabelUtil::addOutlineBehind(fit(outlinedLabel(caption, 26, {141, 73, 15}, 4, palette::kCream), 212)),
          {124, 46});
    return button;
}

CommonImagePopup* hintPopup(std::string_view title, std::string_view message) {
    return CommonImagePopup::create(title, message, "images/common_alert_icon_hint.png");
}

/// Whether a one-time notice is waiting.
bool isArmed(int flag, bool whenUnset = false) {
    // The stored value reads the other way round from its name: true means that the notice has yet
    // to be shown, and consume stores false.
    return TutorialStatus::isUnlockTutorialDone(flag, whenUnset);
}

/// Marks a notice as shown.
void consume(int flag) {
    TutorialStatus::setUnlockTutorialDone(flag, false);
}

} // namespace

rill::Scene* MapBaseScene::createScene(bool afterWin) {
    MapBaseScene* screen = create(afterWin);
    if (!screen)
        return nullptr;
    auto* scene = rill::Scene::create();
    scene->addChild(screen);
    return scene;
}

MapBaseScene::~MapBaseScene() {
    // The handler captures this screen and must not be called once it is gone.
    for (const auto& listener : listeners_)
        getEventDispatcher()->removeEventListener(listener.get());
}

bool MapBaseScene::init(bool afterWin) {
    if (!BaseScene::init())
        return false;
    SoundManager::playLeagueMapBGM();
    showWallet();

    contentLayer_ = place(this, rill::Layer::create(), {});
    // A null map makes init fail and createScene return null, on which CompetitionLoadingScene
    // goes home instead.
    mapLayer_ = MapLayer::create(afterWin);
    if (!mapLayer_)
        return false; // The league has no map to show, or the fish's round is not on it.
    contentLayer_->addChild(mapLayer_);
    rewardLayer_ = place(contentLayer_, MapRewardLayer::create(), {});
    rewardLayer_->setVisible(false);
    // The first tab is set up by hand, here and with selected() in addFooter, because switchTab
    // takes a call for the current tab as a repeat and changes no layer.
    currentTab_ = kMapTab;
    addFooter();
    addChild(CommonStatusHeader::create());

    listeners_.push_back(getEventDispatcher()->addCustomEventListener(
        notif::kMapWinEffectDidFinish, [this](rill::EventCustom*) { showAgainPopup(); }));
    // Off until the win's popup is closed. After a win with no round won before it on this map no animation plays,
    // and nothing would turn the footer on again.
    if (mapLayer_->isWinAnimationPending())
        setFooterEnabled(false);
    return true;
}

void MapBaseScene::addFooter() {
    Node* footer = place(this, sprite("images/league_footer_bg.png"), {426, 50});
    footerMenu_ = place(footer, rill::Menu::create(), {});
    if (TutorialStatus::isFinished()) {
        backButton_ =
            place(footerMenu_, MenuItemFile::create("images/common_btn_back.png", [this] { moveToHome(); }), {174, 45});
        // Spanish needs it: "Estanque" is 98 wide.
        place(backButton_, fit(bodyLabel(text("map_base_scene_back", "ホーム"), 20), 96), {59, 32});
    }

    mapButton_ =
        place(footerMenu_, footerButton(text("map_base_scene_map", "リーグマップ"), [this] { switchTab(kMapTab); }),
              {371, 0});
    mapButton_->selected();
    rewardButton_ = place(footerMenu_,
                          footerButton(text("map_base_scene_reward", "報酬一覧"),
                                       [this] {
                                           // The mark is looked up by name at each tap, as it is
                                           // there only while the flag is new; after the first tap
                                           // the lookup finds nothing.
                                           if (Node* mark = rewardButton_->getChildByName(kNewIconName))
                                               mark->removeFromParent();
                                           NewFlagManager::getInstance()->clearFlag(newflag::kLeagueReward);
                                           switchTab(kRewardTab);
                                       }),
                          {623, 0});

    if (NewFlagManager::getInstance()->isNew(newflag::kLeagueReward)) {
        // These two have a word for it that would run off the screen.
        const Language language = LanguageUtils::getLanguageType();
        const float x = language == Language::French || language == Language::Italian ? 70 : 200;
        place(rewardButton_, NewIcon::create(22, true), {x, 63})->setName(kNewIconName);
    }
}

// Swaps which layer is visible and which button looks chosen. A number that is neither tab is only
// recorded: switchTab(5) leaves the layers and buttons as they are, and a second switchTab(5) then
// finds no current button, hence the null check.
void MapBaseScene::switchTab(int tab) {
    SoundManager::playTabSE();
    rill::MenuItem* current = currentTab_ == kRewardTab ? rewardButton_ : currentTab_ == kMapTab ? mapButton_ : nullptr;
    if (tab == currentTab_) {
        // The menu lets go of a tapped button, so the current tab's button is chosen again.
        if (current)
            current->selected();
        return;
    }
    if (tab == kRewardTab || tab == kMapTab) {
        const bool rewards = tab == kRewardTab;
        mapLayer_->setVisible(!rewards);
        rewardLayer_->setVisible(rewards);
        rewards ? mapButton_->unselected() : mapButton_->selected();
        rewards ? rewardButton_->selected() : rewardButton_->unselected();
    }
    currentTab_ = tab;
}

void MapBaseScene::setFooterEnabled(bool enabled) {
    // Read by onBackKey, which refuses to leave while the footer is off.
    footerEnabled_ = enabled;
    for (Node* child : footerMenu_->getChildren()) {
        if (auto* item = dynamic_cast<rill::MenuItem*>(child))
            item->setEnabled(enabled);
    }
    // Switching a tab button shows its plain look, so the current one is shown as chosen again.
    if (currentTab_ == kMapTab || currentTab_ == kRewardTab)
        (currentTab_ == kMapTab ? mapButton_ : rewardButton_)->selected();
    getWallet()->setWalletTouchEnabled(enabled);
}

void MapBaseScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // The transition can finish more than once for the same screen; the notice is looked for only
    // the first time.
    if (!std::exchange(entered_, true))
        showDueNotice();
}

// The first case that holds wins and the others keep their flags. With both kNewLeague and
// kLeagueReset waiting, only the new league's effect plays, and the reset notice is left for a
// later arrival. The order of the branches is therefore the order of importance.
void MapBaseScene::showDueNotice() {
    const auto attached = [this](auto* popup) { return place(getPopupLayer(), popup, {}); };
    B* fish = B::getInstance();
    if (TutorialStatus::isInTutorial()) {
        attached(TutorialPopup::create(TutorialPopupType::LeagueMap))->open();
    } else if (isArmed(unlockflag::kNewLeague)) {
        startNewLeagueEffect();
    } else if (isArmed(unlockflag::kLeagueReset)) {
        attached(hintPopup(text("tutorial_popup_title_league_reset", "1回戦からスタート"),
                           text("tutorial_popup_detail_league_reset",
                                "トロップが引退すると\nそのリーグの1回戦から\n挑戦スタート！")))
            ->open();
        // Cleared only in the branch that showed the notice, so one that was passed over stays
        // due.
        consume(unlockflag::kLeagueReset);
    } else if (isArmed(unlockflag::kFirstLevelCap, true) && fish->getGeneration() == 1 && fish->isLevelMax()) {
        attached(AlertView::create())
            ->show(text("map_base_scene_first_level_max_popup_title", "引退試合"),
                   text("map_base_scene_first_level_max_popup_body",
                        "レベルが最大になり、\nトロップはこれ以上育たないよ。\nこの最高のじょうたいで引退試合！\nさいご"
                        "の挑戦をしよう！"));
        // This flag counts as waiting when it was never set. It is used up only once a fish of the
        // first generation has reached its highest level; until then the branch is skipped and the
        // next one is tried.
        consume(unlockflag::kFirstLevelCap);
    } else if (isArmed(unlockflag::kAllLeaguesWon)) {
        attached(hintPopup(text("map_base_scene_win_again_title", "おめでとう！"),
                           text("extra_league_all_clear_message",
                                "エクストラリーグを全て\nクリアしたよ！新しいリーグは\n今後のアップデートで追加予定だよ"
                                "。\nトロップを育てて準備しておこう！")))
            ->open();
        consume(unlockflag::kAllLeaguesWon);
    }
}

void MapBaseScene::startNewLeagueEffect() {
    setFooterEnabled(false);
    mapLayer_->startNewLeagueEffect([this] {
        LeagueUnlockPopup::create(LeagueManager::getCurrentLeagueId())->open();
        // Cleared at the end of the effect and not at its start, so leaving the screen midway
        // keeps the notice due. The footer comes back as the popup opens, without waiting for it
        // to close.
        consume(unlockflag::kNewLeague);
        setFooterEnabled(true);
    });
}

// Runs when the map reports the end of the win's effect. Closing the popup lifts the lock that
// init set for a pending win animation.
void MapBaseScene::showAgainPopup() {
    hintPopup(text("map_base_scene_win_again_title", "勝利"),
              text("map_base_scene_win_again_body", "勝ったので\nリーグポイント回復!\nもう一度挑戦できるよ！"))
        ->open([this] {
            if (ReviewAskUtils::shouldShowReviewAsk())
                ReviewAskUtils::showReviewAskPopup();
            // Done whether or not the review popup was shown, and without waiting for its answer.
            setFooterEnabled(true);
        });
}

void MapBaseScene::moveToHome() {
    B* fish = B::getInstance();
    // A fish at its highest level is kept from going home, and an alert says why.
    if (!fish->isLevelMax())
        return fadeToScene(router::homeScene(), 0.6f);
    const std::string message =
        text("map_base_scene_level_max_body",
             "[[tollop_name]]は\n最大レベルまで育っているよ！\nホームで、これ以上\n育てることはできないよ。");
    AlertView::create()->showWithCallback(text("map_base_scene_level_max_title", "レベルが最大だよ"),
                                          replaceTollopNameTag(message, fish->getName()), [this] {
                                              // The way home was not taken, so both ways of asking
                                              // for it, the key and the button, are made ready
                                              // again for another try.
                                              rearmBackKey();
                                              backButton_->resetActivated();
                                          });
}

void MapBaseScene::onBackKey() {
    // The press is dropped, but the key is armed again so that it works once the footer is back.
    if (!footerEnabled_)
        return rearmBackKey();
    if (!backButton_ || TutorialStatus::isInTutorial())
        return; // The key stays blocked while the tutorial runs.
    SoundManager::playSelectSE();
    moveToHome();
}

} // namespace bramfin
