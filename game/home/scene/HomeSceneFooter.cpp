#include "game/base/LanguageUtils.h"
#include "game/data/fish/B.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/player/Y.h"
#include "game/home/scene/BadgeForTraining.h"
#include "game/home/scene/HomeScene.h"
#include "game/ui/Behaviour.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/tutorial/TutorialPointerSprite.h"

namespace bramfin {

using namespace rill;

namespace {

constexpr float kFadeSeconds = 0.6f;
constexpr std::string_view kLockFile = "images/home_footer_icon_lock.png";
constexpr int kTrainingTag = 0;
constexpr int kTownTag = 1;
constexpr int kLeagueTag = 2;

/// The side buttons run off the screen. In a wider window, what they carry moves outward by this much.
float sideShift() {
    return (visibleRect().size.width - 640) / 4;
}

Label* footerLabel(std::string_view words, float size) {
    return LabelUtil::addOutlineBehind(outlinedLabel(words, size, palette::kBrown, 4));
}

/// The words are boxed and shrink to the badge: Italian's "Pronto" is 77 wide and Spanish's "NUEVO" 80, in a box 74
/// wide.
Sprite* bobbingNotice(std::string_view words, Vec2 wordsPosition) {
    Sprite* notice = sprite("images/home_footer_notification.png");
    const Size box(notice->getContentSize().width - 10, 50);
    place(notice, LabelUtil::addOutlineBehind(boxed(outlinedLabel(words, 20, palette::kBrown, 4), box)), wordsPosition);
    auto* rise = MoveBy::create(0.75f, Vec2(0, 10));
    runForever(notice, rise, rise->reverse());
    return notice;
}

bool isLanguage(std::initializer_list<Language> languages) {
    return std::find(languages.begin(), languages.end(), LanguageUtils::getLanguageType()) != languages.end();
}

/// The gauge is about to apply it, which may yet change the fish's level.
bool isPowerPending() {
    return B::getInstance()->getPowerDiffForGageAnimation() != 0;
}

} // namespace

void HomeScene::makeButtons() {
    // One menu, emptied and filled again, so that a tutorial's hand laid over the footer stays above it.
    footerMenu_->removeAllChildren();
    footerBadgeLayer_->removeAllChildren();
    makeLeagueButton();
    makeTrainingButton();
    makeTownButton();
    // New buttons take the hold the footer was under: a change of the window's width rebuilds it at any moment.
    setFooterEnabled(tapEnabled_);
    if (TutorialStatus::isNextStep(TutorialStep::TrainingDone))
        addTrainingPointer();
}

void HomeScene::makeLeagueButton() {
    auto* button =
        MenuItemFile::create("images/home_footer_btn_right.png", [this](MyMenuItem* item) { onLeagueButton(item); });
    leagueButton_ = place(footerMenu_, button, {750, 0}, anchor::kBottom);
    button->setTag(kLeagueTag);
    if (TutorialStatus::isLeagueLocked()) {
        place(button, sprite(kLockFile), {79, 54});
        return;
    }
    const E* player = E::getInstance();
    const int leagueId = Y::getInstance()->isExtraLeague() ? Y::kFirstExtraLeagueId : player->getLeagueId();
    const float shift = sideShift();
    place(button, footerLabel(text("home_scene_league_btn", "リーグ"), 25), {shift + 80, 29});
    place(button, sprite(format("images/illust_league_symbol_l_%d.png", leagueId)), {shift + 77, 102})->setScale(0.8f);
    if (player->getConmetitionPoint() > 0)
        place(footerBadgeLayer_, bobbingNotice(text("home_scene_league_ready", "Ready"), {42, 27}), {shift + 683, 176});
}

void HomeScene::makeTrainingButton() {
    const bool isKzh = isLanguage({Language::Korean, Language::TraditionalChinese, Language::SimplifiedChinese});
    const char* file = isKzh ? "images/home_footer_btn_center_kzh.png" : "images/home_footer_btn_center.png";
    auto* button = repeatable(MenuItemFile::create(file, [this] { onTrainingButton(); }));
    trainingButton_ = place(footerMenu_, button, {426, 70});
    button->setTag(kTrainingTag);
    trainingBadge_ = nullptr;
    if (TutorialStatus::isTrainingLocked()) {
        place(button, sprite(kLockFile), {button->getContentSize().width / 2, 58});
        return;
    }

    struct Arrangement {
        Vec2 label;
        float fontSize;
        Vec2 badge;
    };
    const Arrangement translated{{126, 56}, isLanguage({Language::French}) ? 28.0f : 30.0f, {255, 54}};
    // The narrower button of Korean and Chinese keeps its own arrangement, as the translated one would put the badge
    // past its right edge.
    const Arrangement arrangement = isKzh                                    ? Arrangement{{94, 55}, 32, {195, 54}}
                                    : LanguageUtils::isNonJapaneseLanguage() ? translated
                                                                             : Arrangement{{113, 56}, 30, {235, 55}};
    place(button, footerLabel(text("home_scene_training_btn", "とっくん"), arrangement.fontSize), arrangement.label);
    trainingBadge_ = place(button, BadgeForTraining::create(E::getInstance()->getStamina()), arrangement.badge);
}

void HomeScene::makeTownButton() {
    auto* button = MenuItemFile::create("images/home_footer_btn_left.png", [this] { onTownButton(); });
    townButton_ = place(footerMenu_, button, {102, 0}, anchor::kBottom);
    button->setTag(kTownTag);
    if (TutorialStatus::isTownLocked()) {
        place(button, sprite(kLockFile), {205, 54});
        return;
    }
    const float shift = sideShift();
    place(button, footerLabel(text("home_scene_town_btn", "タウン"), 25), {209 - shift, 29});
    place(button, sprite("images/home_footer_icon_town.png"), {207 - shift, 101});
    if (NewFlagManager::getInstance()->isNew(newflag::kTown)) {
        const Vec2 words = isLanguage({Language::Italian, Language::Spanish}) ? Vec2(37, 30) : Vec2(42, 27);
        place(footerBadgeLayer_, bobbingNotice(text("home_scene_town_new", "NEW"), words), {168 - shift, 176});
    }
}

void HomeScene::setFooterEnabled(bool enabled) {
    trainingButton_->setEnabled(enabled && !TutorialStatus::isTrainingLocked());
    leagueButton_->setEnabled(enabled && !TutorialStatus::isLeagueLocked());
    townButton_->setEnabled(enabled && !TutorialStatus::isTownLocked());
    tapEnabled_ = enabled;
}

void HomeScene::addTrainingPointer() {
    // With the footer's badges, so that a rebuilt footer takes the old pointer with it rather than showing two.
    const Rect button = trainingButton_->getBoundingBox();
    place(footerBadgeLayer_, TutorialPointerSprite::create(),
          {trainingButton_->getPositionX(), button.getMaxY() + 100});
}

void HomeScene::addLeaguePointer() {
    constexpr std::string_view kName = "CompetitionPointerHandName";
    const Rect button = leagueButton_->getBoundingBox();
    if (!getChildByName(kName))
        // Over the league symbol, which a wide window moves in from the button's edge.
        place(this, TutorialPointerSprite::create(), {button.getMinX() + sideShift() + 77, button.getMaxY() + 125})
            ->setName(kName);
}

void HomeScene::onTrainingButton() {
    if (isPowerPending())
        return;
    if (TutorialStatus::isNextStep(TutorialStep::LevelGoal))
        handleLevelGoalPopup();
    else
        router::openGoTrainingPopup();
}

void HomeScene::onLeagueButton(MyMenuItem* button) {
    if (isPowerPending())
        button->resetActivated();
    else
        fadeToScene(router::competitionLoadingScene(false), kFadeSeconds);
}

void HomeScene::onTownButton() {
    NewFlagManager::getInstance()->clearFlag(newflag::kTown);
    fadeToScene(router::townScene(0), kFadeSeconds);
}

} // namespace bramfin
