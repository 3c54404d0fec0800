/*
 * Moves the breeders and fish of both sides through a match. The layer pans by changing its own
 * position, so the run-in and the throw use positions left of zero, and once it rests at zero its
 * coordinates are those of the pitch. `startMoving` or `skip` has to come first, because they
 * create the opponent's breeder that the later acts use. Then follow `startCutin`, `showFall` and
 * `showResult`, each called from outside once the act before has been reported. The player's fish
 * starts with the hero and becomes the layer's own child in `putFishOnPitch`.
 */
#include "game/league/match/CompetitionStageLayer.h"

#include "game/base/NumberUtil.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Hero.h"
#include "game/characters/People.h"
#include "game/data/fish/B.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/League.h"
#include "game/data/player/TutorialStatus.h"
#include "game/league/match/CompetitionCutins.h"
#include "game/league/match/CompetitionSupporter.h"
#include "game/league/match/Staging.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/effects/ConfettiLayer.h"
#include "game/ui/tutorial/TutorialPopup.h"

namespace bramfin {

using rill::MoveBy;
using rill::MoveTo;

namespace {

constexpr float kFishScale = 0.77f;
constexpr Vec2 kPlayerFishSpot{268, 596};
constexpr Vec2 kOpponentFishSpot{580, 596};

/// Where the breeders watch from, at the back of the arena.
constexpr float kBreederScale = 0.68f;
constexpr Vec2 kPlayerCorner{190, 805};
constexpr Vec2 kOpponentCorner{663, 805};
// How far beyond the edge of the screen a breeder starts, so that it runs in from out of sight.
constexpr float kOffStage = 200;

// Shared by the pan and the hero's run, which have to end together.
constexpr float kRunInSeconds = 6;
constexpr float kRunInY = 686;

float holeScale(GrowthType size) {
    return size == GrowthType::Micro ? 0.6f : size == GrowthType::Mini ? 0.77f : 1;
}

void standAt(ActorBase* breeder, Vec2 position) {
    // Ends a run that is still going, along with its pending callbacks. `skip` relies on this: the
    // hero's chain would otherwise go on to throw the fish again.
    breeder->stopAllActions();
    breeder->setScale(kBreederScale);
    breeder->setPosition(position);
    breeder->setVisible(true);
    breeder->playAnimation("wait", true);
}

void runIn(ActorBase* breeder, float fromX, Vec2 corner) {
    // Borrows the reset from `standAt` and then replaces its waiting pose. The start takes the
    // corner's height, so the run is level.
    standAt(breeder, {fromX, corner.y});
    breeder->playAnimation("run", true);
    run(breeder, MoveTo::create(0.8f, corner), call([breeder] { breeder->playAnimation("wait", true); }));
}

} // namespace

CompetitionStageLayer::CompetitionStageLayer()
    : visibleSize_(visibleRect().size),
      visibleOrigin_(visibleRect().origin),
      center_(visibleOrigin_ + Vec2(visibleSize_.width, visibleSize_.height) / 2) {}

bool CompetitionStageLayer::init(int supporterId) {
    // The stage plays the current match; without one there is nothing to play.
    const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
    if (!match || !Layer::init())
        return false;
    supporterId_ = supporterId;
    player_.size = B::getInstance()->getGrowthType();
    opponent_.size = match->getEnemyGrowthType();
    ordinaryMatch_ = match->getEnemyType() == Competition::EnemyType::Ordinary;
    // Sets `fieldWidth_`, on which the hero's and the fish's starting places below depend.
    buildArena(match->getLeagueId());

    opponent_.fish = BramfinBase::create(true, PatternSlot::Enemy);
    opponent_.fish->setScale(kFishScale);
    // Stands on the pitch from the start, though the pan hides it until the view gets there.
    place(this, opponent_.fish, kOpponentFishSpot, staging::kFish)->setFlipped(true);
    opponent_.fish->playAnimation("hop", true);
    opponent_.fish->alignToJumpShadow();

    hero_ = Hero::create();
    // The whole side is replaced, so the size stored above is read back into it; left out, it
    // would fall back to its default.
    player_ = {hero_, BramfinBase::createCurrent(), player_.size};
    place(this, player_.fish, {-2 * fieldWidth_ - 100, 596});
    player_.fish->setScale(kFishScale);
    player_.fish->playAnimation("hop", true);
    player_.fish->removeShadow();
    place(this, hero_, {-2 * fieldWidth_ - kOffStage, kRunInY}, staging::kBreeders);
    hero_->playAnimation("run", true);
    hero_->holdBramfin(player_.fish);
    hero_->playHoldRun();

    // May be null, in which case `startCutin` goes straight to the breeders.
    supporter_ = CompetitionSupporter::addTo(this, supporterId);
    listen(this, notif::kCompetitionSupportCommentEnd, [this] { finishSupport(); });
    return true;
}

void CompetitionStageLayer::buildArena(int leagueId) {
    const int mapId = League::mapIdOf(leagueId);
    const std::string file = format("images/illust_league_event_background_%d.png", mapId);
    // Three copies side by side. With a width of 852 the first covers 0 to 852, the second -852 to
    // 0 and the third -1704 to -852.
    fieldWidth_ = place(this, sprite(file), {426, 592}, staging::kArena)->getContentSize().width;
    place(this, sprite(file), {426 - fieldWidth_ / 2, 592}, anchor::kRight, staging::kArena);
    place(this, sprite(file), {426 - 3 * fieldWidth_ / 2, 592}, anchor::kRight, staging::kArena);
    place(this, sprite(format("images/illust_league_event_background_%d_field.png", mapId)), {426, 525},
          staging::kArena);
    // Shifts the view to the leftmost copy: at a width of 852 the layer stands at 1704, which
    // brings -1704 to the left edge of the screen.
    setPositionX(2 * fieldWidth_);
}

void CompetitionStageLayer::startMoving() {
    runAction(MoveTo::create(kRunInSeconds, Vec2{fieldWidth_, 0}));
    // In the layer the hero covers a whole field, but the layer moves against him by the same
    // width. On the screen he only goes from -200 to 269 while the arena passes behind him.
    run(hero_, MoveTo::create(kRunInSeconds, Vec2{269 - fieldWidth_, kRunInY}), call([this] { hero_->playHold(); }),
        delay(0.6f), call([this] { throwFish(); }));
}

void CompetitionStageLayer::throwFish() {
    BramfinBase* fish = player_.fish;
    // Has to be read before `putFishOnPitch`, which changes both the parent and the position.
    // Going through world space gives the hand's place in the layer's own coordinates.
    const Vec2 hand = convertToNodeSpace(fish->getParent()->convertToWorldSpace(fish->getPosition()));
    hero_->playHoldThrow();

    // The shadow stays at the level of the pitch while the fish goes back to the hand.
    putFishOnPitch();
    // The layer stands at `fieldWidth_` now, so this is 487 on the screen. The height counts from
    // the pitch, where the fish has just been put: 596 + 201 = 797.
    const Vec2 peak{487 - fieldWidth_, fish->getPositionY() + 201};
    fish->pinShadowToGround();
    fish->setPosition(hand);
    fish->playAnimation("hop-plain", true);

    // The last hop lands a point right of the spot that a skip puts the fish on.
    const float stride = (fieldWidth_ - 218) / 5;
    const auto up = [stride](float seconds, float height) {
        return rill::EaseSineOut::create(MoveBy::create(seconds, Vec2{stride, height}));
    };
    const auto down = [stride](float seconds, float height) {
        return rill::EaseSineIn::create(MoveBy::create(seconds, Vec2{stride, -height}));
    };
    // As long as the five hops together, 0.5 + 0.3 + 0.3 + 0.1 + 0.1, so the view and the fish
    // come to rest at the same moment.
    const auto follow = [this] { runAction(MoveTo::create(1.3f, Vec2::ZERO)); };
    const auto settle = [fish] {
        fish->unpinShadow();
        fish->playAnimation("hop", true);
    };
    run(fish, rill::EaseQuadraticActionOut::create(MoveTo::create(0.8f, peak)), delay(0.2f), call(follow),
        down(0.5f, 201), up(0.3f, 150), down(0.3f, 150), up(0.1f, 50), down(0.1f, 50), call(settle), delay(0.6f),
        call([this] { showBreeders(); }));
}

void CompetitionStageLayer::putFishOnPitch() {
    // Holds the fish while it has no parent. Leaving the hero could otherwise drop the last
    // reference and free it before it is placed again.
    const RefPtr<BramfinBase> fish = player_.fish;
    // In a skip this also cuts off the rest of the throw, so that `showBreeders` is not called
    // afterwards.
    fish->stopAllActions();
    fish->removeFromParentAndCleanup(false);
    // A skip can come in the middle of the throw, with the shadow still pinned; the turn and the
    // scale are reset for the same reason.
    fish->unpinShadow();
    fish->setRotation(0);
    fish->setScale(kFishScale);
    place(this, player_.fish, kPlayerFishSpot, staging::kFish)->alignToJumpShadow();
    fish->playAnimation("hop", true);
    fish->showShadow();
}

void CompetitionStageLayer::addOpponentBreeder(Vec2 position) {
    opponent_.breeder = place(this, HeroEnemy::create(ordinaryMatch_ ? 0 : 1), position, staging::kBreeders);
    opponent_.breeder->setFlipped(true);
}

void CompetitionStageLayer::showBreeders() {
    // The arm that held the fish would otherwise stay raised on the throw's last frame.
    hero_->hideArm();
    // The hero was left behind in the field to the left. The layer is at zero by now, so he comes
    // in afresh from the edge of the screen.
    runIn(hero_, -kOffStage, kPlayerCorner);
    addOpponentBreeder({visibleSize_.width + kOffStage, kOpponentCorner.y});
    runIn(opponent_.breeder, visibleSize_.width + kOffStage, kOpponentCorner);
    // Posted as the two set off, not when they arrive: their runs go on for another 0.8 seconds.
    post(notif::kCompetitionStageReady);
}

void CompetitionStageLayer::skip() {
    // The pan has to stop before the position is set, or it would carry the layer off again on the
    // next frame.
    stopAllActions();
    setPosition(Vec2::ZERO);
    putFishOnPitch();
    hero_->hideArm();
    standAt(hero_, kPlayerCorner);
    // Already there if the skip comes after `showBreeders`; making another would leave two on the
    // stage.
    if (!opponent_.breeder)
        addOpponentBreeder(kOpponentCorner);
    standAt(opponent_.breeder, kOpponentCorner);
}

void CompetitionStageLayer::startCutin(SupportResult result) {
    supportResult_ = static_cast<int>(result);
    // A failed cheer is treated like no supporter at all. Otherwise the act pauses here, and
    // `finishSupport` takes it up again when the comment has ended.
    if (supporter_ && result != SupportResult::Failed)
        supporter_->showSupportZelkieCutin(player_.fish, result);
    else
        showBreederCutin();
}

void CompetitionStageLayer::finishSupport() {
    // The flag reads true while the popup is still due. It is cleared below as soon as the popup
    // opens, so the popup comes once, and closing it continues the act.
    if (!TutorialStatus::isUnlockTutorialDone(unlockflag::kFirstSupport, true)) {
        showBreederCutin();
        return;
    }
    TutorialPopup::create(TutorialPopupType::SupportCheer)->open([this] { showBreederCutin(); });
    TutorialStatus::setUnlockTutorialDone(unlockflag::kFirstSupport, false);
}

void CompetitionStageLayer::showBreederCutin() {
    staging::hop(hero_, [this] {
        place(this, CompetitionBreederCutin::create(), {}, staging::kCutins)->start([this] { directionAnim(); });
    });
}

void CompetitionStageLayer::directionAnim() {
    hero_->playAnimation("direction", false);
    // The opponent's breeder starts 0.1 seconds after the hero, and the jump follows at 0.4. The
    // timing runs on that breeder, which therefore has to exist by now.
    run(opponent_.breeder, delay(0.1f), call([this] { opponent_.breeder->playAnimation("direction", false); }),
        delay(0.3f), call([this] { startJump(); }));
}

void CompetitionStageLayer::startJump() {
    SoundManager::playLeagueHopSE();
    post(notif::kCompetitionStartJump);
    takeOff(player_.fish, 0.1f);
    takeOff(opponent_.fish, 0.15f);
}

void CompetitionStageLayer::takeOff(BramfinBase* fish, float seconds) {
    // Comes before the rise, while the fish is still on the ground.
    staging::emitUnder(fish, "particles/league_jump.plist", staging::kBreeders, 0.15f);
    fish->removeShadow();
    fish->playAnimation("fly", false);
    auto* rise = rill::EaseExponentialIn::create(MoveBy::create(seconds, Vec2{0, 1500}));
    // Only one fish may report, or the sky view would start twice. The opponent's rises longer,
    // 0.15 seconds against 0.1, so the event comes 0.65 seconds after the jump, with both gone.
    if (fish == opponent_.fish)
        run(fish, rise, delay(0.5f), call([] { post(notif::kCompetitionMoveToSkyView); }));
    else
        fish->runAction(rise);
}

void CompetitionStageLayer::showFall() {
    dropIntoHole(player_, {282, 529});
    dropIntoHole(opponent_, {569, 529});
}

void CompetitionStageLayer::dropIntoHole(const Side& side, Vec2 spot) {
    side.breeder->playAnimation("wait", true);
    // The take-off left the fish 1500 up. Bringing it to the top of the screen lets the short fall
    // be seen.
    side.fish->setPositionY(visibleSize_.height);
    run(side.fish, rill::EaseExponentialIn::create(MoveTo::create(0.1f, spot)), call([this, side, spot] {
            const bool isOpponent = side.fish == opponent_.fish;
            // Hidden and not removed, because `showResult` makes the winner's fish hop out of its
            // hole again.
            side.fish->setOpacity(0);
            Sprite* hole = place(this, sprite("images/league_event_bramfin_hole.png"), spot, staging::kArena);
            hole->setScale(holeScale(side.size));
            hole->setFlippedX(isOpponent);
            // As in `takeOff`, one side alone reports the end of the act.
            if (isOpponent)
                post(notif::kCompetitionShake);
            else
                SoundManager::playLeagueHoleSE();
        }));
}

void CompetitionStageLayer::showResult(int playerJumpHeight, int opponentJumpHeight) {
    // The same rule as `CompetitionScene::isWon`, and the two have to change together. Otherwise a
    // tie could show one winner here and lead to the other's result screen.
    const bool won = playerJumpHeight >= opponentJumpHeight;
    const Side& winner = won ? player_ : opponent_;
    const Side& loser = won ? opponent_ : player_;
    showVerdict(won);

    winner.fish->playAnimation("hop-plain", true);
    // One round takes 1.4 seconds: the fish appears, rises 150, falls back by the same 150 and is
    // gone for 0.5. The two moves cancel out, so it does not drift however long it repeats. The
    // loser's fish stays hidden.
    runForever(winner.fish, rill::FadeIn::create(0),
               rill::EaseQuarticActionOut::create(MoveBy::create(0.7f, Vec2{0, 150})),
               rill::EaseQuadraticActionIn::create(MoveBy::create(0.2f, Vec2{0, -150})), rill::FadeOut::create(0),
               delay(0.5f));
    // The boards keep to their sides: the player's is on the left whoever has won.
    showScore(playerJumpHeight, {276, 448});
    showScore(opponentJumpHeight, {574, 448});
    winner.breeder->playAnimation("win", true);
    loser.breeder->playAnimation("lose", true);
    place(this, ConfettiLayer::create(), center_, staging::kResult)->addPapers(30);
}

void CompetitionStageLayer::showVerdict(bool won) {
    // The music stops first, so that the verdict's sound is not played over it. The extra cheer is
    // kept for a win in a match that is not ordinary.
    SoundManager::getInstance()->stopBGM();
    (won ? SoundManager::playLeagueVictorySE : SoundManager::playLeagueLoseSE)();
    if (won && !ordinaryMatch_)
        SoundManager::playLeagueCheerExtraLargeSE();

    Label* verdict =
        won ? Label::createWithBMFont("fonts/league_winner/league_winner.fnt",
                                      text("competition_result_winner", "WINNER"))
            : Label::createWithBMFont("fonts/league_loser/league_loser.fnt", text("competition_result_loser", "LOSER"));
    place(this, verdict, {426, 910}, staging::kResult)->setScale(0);
    verdict->setOpacity(0);
    verdict->runAction(
        together(rill::EaseBounceInOut::create(rill::ScaleTo::create(0.3f, 1)), rill::FadeIn::create(0.3f)));
}

void CompetitionStageLayer::showScore(int height, Vec2 position) {
    auto* board = place(this, sprite("images/league_event_score.png"), position, staging::kResult);
    Label* metres = bodyLabel(NumberUtil::formatMeters(height), 30);
    metres->setAdditionalKerning(-1.5f);
    place(board, metres, {99, 37});
    board->runAction(staging::riseIn(board));
}

} // namespace bramfin
