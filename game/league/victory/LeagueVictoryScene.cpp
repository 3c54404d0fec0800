/*
 * Plays the champion's ceremony as a chain of steps, each started by the end of an action, by a
 * popup's callback or by a tap. Before anything moves, init fills `result_` and has the wallet
 * hide the coins and diamonds in it; the bonus steps at the end hand the rewards over one by one
 * and clear them. Taps count only while `tapStep_` names a step, which happens twice: after the
 * title and after the experience. An extra league goes from there straight to the bonuses, without
 * medal or photo. finish then picks the next screen.
 */
#include "game/league/victory/LeagueVictoryScene.h"

#include "engine/scene/LayerColor.h"
#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Hero.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/career/MatchRules.h"
#include "game/data/fish/B.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/E.h"
#include "game/data/system/GameStateManager.h"
#include "game/league/result/ResultLayout.h"
#include "game/league/result/RewardHandout.h"
#include "game/league/victory/LeaguePhoto.h"
#include "game/league/victory/MedalGetPopup.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Router.h"
#include "game/ui/effects/CloudLayer.h"
#include "game/ui/effects/ConfettiLayer.h"
#include "game/ui/effects/Entrances.h"
#include "game/ui/effects/Shine.h"
#include "game/ui/effects/SupportZelkieGetCutin.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/wallet/WalletAnimation.h"
#include "game/ui/wallet/WalletLayer.h"

namespace bramfin {

namespace {

using rill::EaseSineIn;
using rill::EaseSineOut;
using rill::FadeIn;
using rill::FadeOut;
using rill::MoveTo;
using rill::ScaleTo;

// The backgrounds lie below these at the default depth. The black bars are at kFrame, so they
// cover the cast and the titles, and the proceed label and the gauge share that depth to stay
// visible on them.
enum Depth { kCast = 1, kTitles, kFrame };

// The text starts 20 above its resting place, as sinkIn lowers it to y 85.
constexpr Vec2 kTitleTextStart{217, 105};
constexpr int kLastLeagueId = 103;

// The move is relative, so a node that sinks a second time has to be put back first. The move
// takes 0.5 seconds whatever the fade takes; with a fade of 0.6 the whole lasts 0.6.
rill::Spawn* sinkIn(float fadeSeconds) {
    return together(rill::EaseQuadraticActionOut::create(rill::MoveBy::create(0.5f, {0, -20})),
                    FadeIn::create(fadeSeconds));
}

} // namespace

rill::Scene* LeagueVictoryScene::createScene(int leagueId, int jumpHeight, bool isWin, bool isResume) {
    // A victory whose payment cannot be saved goes home, where the match is still to be won.
    rill::Scene* scene = makeScene<LeagueVictoryScene>(leagueId, jumpHeight, isWin, isResume);
    // An unknown league, or one without a boss competition, makes init fail too and leads home the
    // same way.
    return scene ? scene : router::homeScene();
}

LeagueVictoryScene::~LeagueVictoryScene() {
    // The listener's callback holds `this`, so it must not outlive the scene.
    getEventDispatcher()->removeEventListener(touchListener_.get());
}

bool LeagueVictoryScene::init(int leagueId, int jumpHeight, bool isWin, bool isResume) {
    if (!BaseScene::init())
        return false;
    getWallet()->setWalletTouchEnabled(false);
    leagueId_ = leagueId;
    wasLevelMax_ = B::getInstance()->isLevelMax();
    isLastLeague_ = leagueId == kLastLeagueId;
    LeagueManager* leagues = LeagueManager::getInstance();
    league_ = leagues->getLeague(leagueId);
    if (!league_)
        return false;

    const int mapId = league_->getMapId();
    Node* sky = place(this, sprite(format("images/league_victory_background_%d_sky.png", mapId)), {426, 785});
    sky->addChild(CloudLayer::create(sky->getContentSize()));
    place(this, sprite(format("images/league_victory_background_%d.png", mapId)), {426, 472});

    // Waits beyond the left edge until enterAction walks it in.
    hero_ = place(this, Hero::create(), {-100, 475}, kCast);
    hero_->setScale(0.95f);
    fish_ = BramfinBase::createCurrent();
    fish_->setScale(0.8f);
    // The fish is carried at first; throwFish brings the shadow back for the landing.
    fish_->removeShadow();
    hero_->holdBramfin(fish_);
    place(this, ConfettiLayer::create(), kScreenCenter, kCast)->addPapers(30);
    place(this, sprite("images/league_victory_black_upper.png"), {426, 1076}, kFrame);
    place(this, sprite("images/league_victory_black_lower.png"), {426, 70}, kFrame);
    // Listening starts at once, but `tapStep_` is still kTapNothing, so early taps are claimed and
    // do nothing.
    touchListener_ = swallowTouches(this, [this] { handleTap(); });

    if (isWin && !isResume) {
        // The rewards, the next league, the champion's record and the resume state are saved together; the first
        // win is read from the save, so a league that is played again pays its first-win rewards once.
        const std::optional<career::MatchWin> win = career::settleLeagueVictory(jumpHeight);
        if (!win)
            return false;
        result_ = win->reward;
        // Looked up afresh, so that the ceremony does not depend on the settlement having left the
        // earlier object in place.
        league_ = leagues->getLeague(leagueId_);
        if (!league_)
            return false;
    } else {
        CompetitionManager* matches = CompetitionManager::getInstance();
        // Without the master's competition there is no match to work the rewards out from.
        const Competition* master = matches->findBossCompetition(leagueId);
        if (!master)
            return false;
        matches->applyMatchResult(result_, master->getId(), isWin, false);
        // These are the arguments that createScene needs to show the ceremony again, with `isWin`
        // stored as 1 or 0.
        GameStateManager::saveState(GameStateManager::State::STATE_LEAGUE_VICTORY, leagueId, jumpHeight, isWin ? 1 : 0);
    }
    // Has to come after both branches, since either one fills `result_`.
    RewardHandout::holdBackWallet(this, result_);
    return true;
}

void LeagueVictoryScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    SoundManager::playLeagueChampionBGM();
    // The first step waits for the transition to end, so none of the walk is lost behind it.
    enterAction();
}

const League& LeagueVictoryScene::getLeague() const {
    // Cannot be null in a step: init fails when the league is not found, and the steps start only
    // after it.
    return *league_;
}

Sprite* LeagueVictoryScene::largeMedal() const {
    return sprite(format("images/illust_league_medal_l_%d.png", leagueId_));
}

// Wraps a step as an action, so that it can end a sequence.
rill::CallFunc* LeagueVictoryScene::then(Step step) {
    return call([this, step] { (this->*step)(); });
}

void LeagueVictoryScene::startHappyAction(Callback onLanded) {
    hero_->playAnimation("cheer", true);
    // The jump has no offset, so the fish comes down where it started. The hero cheers for those
    // 1.5 seconds, as its "wait" is set only at the landing.
    run(fish_, rill::JumpBy::create(1.5f, {}, 150, 1), call([this, onLanded = std::move(onLanded)] {
            hero_->playAnimation("wait", true);
            callIfSet(onLanded);
        }));
}

void LeagueVictoryScene::showProceedLabel() {
    Label* label = bodyLabel(text("league_victory_scene_proceed", "画面タップで次へ▶"), 22, palette::kWhite);
    // German needs it: its cue is 291 wide and would run past the edge of a narrow window.
    proceedLabel_ = place(this, fit(label, 240), {617, 44}, kFrame);
}

void LeagueVictoryScene::handleTap() {
    // showExp only queues actions, so the kTapPrizes it leads to is set long after the reset at
    // the end of this method. A step that set `tapStep_` at once would have it wiped there.
    switch (tapStep_) {
    case kTapExp:
        showExp();
        break;
    case kTapPrizes:
        if (getLeague().isExtraLeague())
            showBonusPopupFirst();
        else
            showMedal();
        break;
    default:
        return;
    }
    if (proceedLabel_)
        std::exchange(proceedLabel_, nullptr)->removeFromParent();
    tapStep_ = kTapNothing;
}

void LeagueVictoryScene::enterAction() {
    hero_->playHoldRun();
    // The walk covers 438 points in 6 seconds, and the throw follows 7.5 seconds after the start.
    run(hero_, MoveTo::create(6, {338, 475}), call([this] { hero_->playHold(); }), delay(1.5f),
        then(&LeagueVictoryScene::throwFish));

    Sprite* spotlight = place(this, unseen(sprite("images/league_victory_spotlight.png")), {435, 650});
    // Adds the light only as far as the picture beneath has room for it: 0.5 over 0.5 gives 0.5 *
    // (1 - 0.5) + 0.5 = 0.75, and white stays white.
    spotlight->setBlendFunc({rill::BlendFactor::OneMinusDstColor, rill::BlendFactor::One});
    after(spotlight, 1, [spotlight] { spotlight->setOpacity(255); });
}

void LeagueVictoryScene::throwFish() {
    hero_->playHoldThrow();
    // Leaving the hero drops the parent's hold on the fish; this reference keeps it alive until it
    // is placed on the scene.
    const RefPtr<BramfinBase> fish = fish_;
    fish->removeFromParentAndCleanup(false);

    // The shadow is pinned where the fish will land, before the fish goes up into the air.
    const Vec2 landing{533, 387 - fish->getJumpShadowY()};
    const auto land = [this] {
        fish_->playAnimation("hop", true);
        fish_->showShadow();
        fish_->pinShadowToGround();
    };
    place(this, fish_, landing, kCast)->setRotation(0);
    // The fish faces this way when it really lands, so it is turned for the pinning, then turned
    // back and moved to where the throw begins.
    fish->setFlipped(true);
    land();
    fish->setFlipped(false);
    fish->playAnimation("hop-plain", true);
    fish->setPosition({527, 574});

    const auto letGo = [this] {
        // The arm that held the fish would otherwise stay raised on the throw's last frame.
        hero_->hideArm();
        hero_->playAnimation("wait", true);
    };
    const auto fall = [landing](float seconds) { return EaseSineIn::create(MoveTo::create(seconds, landing)); };
    // `height` is measured from the landing point, so 0 is the ground.
    const auto easeTo = [landing](float seconds, float height) {
        return EaseSineOut::create(MoveTo::create(seconds, landing + Vec2{0, height}));
    };
    // The fish touches the ground at 1.8, 2.4 and 2.8 seconds, with bounces of 150 and 50 between.
    // The last touch calls `land` again, now for good, and the title follows at 3.3.
    run(fish_, delay(0.1f), rill::EaseQuadraticActionOut::create(MoveTo::create(0.8f, {547, 554})), call(letGo),
        delay(0.4f), fall(0.5f), easeTo(0.3f, 150), fall(0.3f), easeTo(0.2f, 50),
        call([this] { fish_->setFlipped(true); }), easeTo(0.2f, 0), call(land), delay(0.5f),
        then(&LeagueVictoryScene::showTitle));
}

void LeagueVictoryScene::showTitle() {
    const std::string title = format(text("league_victory_scene_title", "%s\n優勝"), getLeague().getDisplayName());
    titleSprite_ = place(this, unseen(sprite("images/league_victory_title.png")), {425, 825}, kTitles);
    titleSprite_->setScale(0);
    // Held to the plate: Italian needs it, "Lega della Pozzanghera" is 430 wide (French 369, Spanish 361).
    titleLabel_ = place(titleSprite_, unseen(boxed(bodyLabel(title, 36), {350, 112})), kTitleTextStart);
    addShines(this, {{264, 927}, {594, 928}, {229, 743}, {621, 757}}, kTitles);

    const auto rejoice = [this] {
        startHappyAction([this] {
            showProceedLabel();
            // Taps are taken only from here on, together with the label that asks for one.
            tapStep_ = kTapExp;
        });
    };
    run(titleSprite_, together(rill::EaseBackOut::create(ScaleTo::create(0.7f, 1)), FadeIn::create(0.6f)),
        call([this, rejoice] {
            SoundManager::playLeagueCheerLargeSE();
            run(titleLabel_, sinkIn(0.6f), call(rejoice));
        }));
}

void LeagueVictoryScene::showExp() {
    const auto changeText = [this] {
        const std::string gain =
            NumberUtil::formatLongLong(BonusManager::getInstance()->applyExpBonus(result_.breederExp));
        titleLabel_->setString(format(text("league_victory_scene_exp", "EXP +%llu"), gain));
        // The text has sunk to y 85 by now; without this the next sinkIn would leave it at 65. It
        // is invisible at this moment, so the jump back is not seen.
        titleLabel_->setPosition(kTitleTextStart);
    };
    run(titleLabel_, FadeOut::create(0.5f), delay(0.5f), call(changeText), sinkIn(0.5f), call([this] {
            // Nothing hangs on this jump. The gauge runs beside it, and its end opens the next
            // tap.
            startHappyAction({});
            showBreederRankGage();
        }));
}

void LeagueVictoryScene::showBreederRankGage() {
    RewardHandout::showBreederRankGage(
        this,
        [this] {
            showProceedLabel();
            tapStep_ = kTapPrizes;
        },
        kFrame);
}

void LeagueVictoryScene::showMedal() {
    // The title text is a child of the plate and would stay visible if the plate faded alone.
    cascadeOpacity(titleSprite_);
    run(titleSprite_, FadeOut::create(0.5f), delay(0.5f), then(&LeagueVictoryScene::awardMedal));
}

void LeagueVictoryScene::awardMedal() {
    constexpr Color3B kOutline{65, 123, 33};
    const std::string words =
        format(text("league_victory_scene_medal_get", "%s\nゲット！"), getLeague().getMedalName());
    SoundManager::playLeagueCheerLargeSE();
    // One parent for the light, the words and the medal, so that showMedalPopup can fade them out
    // together.
    medalLayer_ = place(this, Node::create(), {}, kTitles);
    run(place(medalLayer_, unseen(sprite("images/league_victory_medal_light.png")), {426, 815}), delay(0.5f),
        FadeIn::create(0.5f));
    // 14 points above its place, so that two lines of it clear the top of the medal, which is drawn over them. German
    // needs the fit: "Stromschnellenmedaille" is 580 wide.
    run(place(medalLayer_, unseen(fit(outlinedLabel(words, 32, kOutline, 6), 560)), {433, 886}), FadeIn::create(0.5f));

    Node* medal = place(medalLayer_, unseen(largeMedal()), {426, 758});
    medal->setScale(3);
    // The fade of no length makes the medal visible in one go when the delay is over, at three
    // times its size. It has landed after 1 second, before the 1.5 second jump opens the popup.
    run(medal, delay(0.5f), call([] { SoundManager::playCandyRankupSE(false, 0.75f); }), FadeIn::create(0),
        rill::EaseBounceOut::create(ScaleTo::create(0.5f, 1)));
    startHappyAction([this] { showMedalPopup(); });
}

void LeagueVictoryScene::showMedalPopup() {
    MedalGetPopup::create(leagueId_)->open([this] {
        cascadeOpacity(medalLayer_);
        run(medalLayer_, delay(0.5f), FadeOut::create(0.5f), delay(0.5f), then(&LeagueVictoryScene::takePhoto));
    });
}

void LeagueVictoryScene::takePhoto() {
    SoundManager::playBonusUpSE();
    hero_->playAnimation("get", false);
    Node* medal = place(this, largeMedal(), {459, 550}, kCast);
    medal->setScale(0);
    run(medal, rill::EaseBackOut::create(ScaleTo::create(0.5f, 1)), call([this] {
            SoundManager::playCameraSE();
            // The white layer starts fully transparent and carries the sequence itself. RemoveSelf
            // therefore has to come last, or the popup step would go with the layer.
            run(place(this, rill::LayerColor::create({255, 255, 255, 0}), {}, kTitles), FadeIn::create(0.2f),
                delay(0.1f), FadeOut::create(0.4f), delay(0.3f), then(&LeagueVictoryScene::showPhotoPopup),
                rill::RemoveSelf::create());
        }));
}

void LeagueVictoryScene::showPhotoPopup() {
    LeaguePhotoPopup::create(leagueId_)->open([this] { showBonusPopupFirst(); });
}

void LeagueVictoryScene::showBonusPopupFirst() {
    // The coins come first and without a check, so the popup opens even when the amount is 0. The
    // amount is the one that holdBackWallet withheld in init.
    const int coins = E::getInstance()->calcAddableCoin(result_.coins, CoinSource::Match);
    bonusPopup_ = CommonBonusPopup::createForCoin(text("league_victory_scene_bonus_title", "勝利ボーナス"), coins);
    result_.coins = 0;
    WalletAnimation::postCoinAnimationWithPreDecrement(coins);
    place(this, ConfettiLayer::create(), kScreenCenter + Vec2{0, 300})->addPapers(30);
    addToPopupLayer(bonusPopup_)->show([this](CommonBonusPopup*) { showBonusPopup(); });
}

// Hands over one reward per call and calls itself when its effect ends, until none is left. With 5
// diamonds and 2 candy, the first call shows the diamonds, the second the candy, and the third
// closes the popup and finishes.
void LeagueVictoryScene::showBonusPopup() {
    int creatureId = 0;
    if (result_.diamonds > 0) {
        bonusPopup_->changeToDia(result_.diamonds);
        WalletAnimation::postDiaAnimationWithPreDecrement(std::exchange(result_.diamonds, 0));
    } else if (result_.decorationId > 0) {
        bonusPopup_->changeToDeco(std::exchange(result_.decorationId, 0));
    } else if (result_.candy > 0) {
        bonusPopup_->changeToCandy(std::exchange(result_.candy, 0));
    } else if (result_.supportZelkieId > 0) {
        // Kept in a local for the callback below, as the field is cleared here.
        creatureId = std::exchange(result_.supportZelkieId, 0);
        bonusPopup_->changeToSupportZelkie(creatureId);
    } else {
        std::exchange(bonusPopup_, nullptr)->close();
        finish();
        return;
    }
    bonusPopup_->startEffect([this, creatureId](CommonBonusPopup*) {
        if (creatureId == 0)
            return showBonusPopup();
        // This reward is checked last, so nothing else can be waiting and the cut-in leads
        // straight to finish.
        bonusPopup_->close();
        auto* cutin = SupportZelkieGetCutin::create(creatureId);
        addToFullscreenLayer(cutin);
        cutin->startAnimation([this] {
            bonusPopup_ = nullptr;
            finish();
        });
    });
}

void LeagueVictoryScene::finish() {
    const NextStep next = career::leaveLeagueVictory(leagueId_);
    PatternManager::getInstance()->removeTextures(PatternSlot::Enemy);
    if (next.place == NextStep::Place::StoryGoal)
        return router::openStoryGoal();
    if (next.place != NextStep::Place::Retirement)
        return fadeToScene(router::homeScene(), 3);

    // A fish that retires through a league victory leaves without the alert; the other kinds are
    // told first.
    if (B::getInstance()->getRetirementType() == RetirementType::LeagueVictory)
        leaveForRetirement();
    else
        announceRetirement(text("competition_result_scene_victory_retire_title", "引退"));
}

} // namespace bramfin
