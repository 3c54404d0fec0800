/*
 * Conducts a match whose outcome is fixed in `init`. The stage and the commentary box report
 * through custom events, and `listenToTheShow` turns each event into the next call on one or the
 * other. The ready button leads to the cut-ins and the jump, then come the sky view, the fall and
 * the shake. From the shake on, timers here lead through the result and its popup to `leave`,
 * which picks the next screen. Until both the stage and the commentary are ready, `skip` can cut
 * the run-in short.
 */
#include "game/league/match/CompetitionScene.h"

#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventTouch.h"
#include "game/data/league/LeagueManager.h"
#include "game/league/match/CompetitionCommentaryTextBox.h"
#include "game/league/match/CompetitionJumpCutin.h"
#include "game/league/match/CompetitionStageLayer.h"
#include "game/league/match/CompetitionYellLayer.h"
#include "game/league/result/CompetitionResultLoseScene.h"
#include "game/league/result/CompetitionResultPopup.h"
#include "game/league/result/CompetitionResultScene.h"
#include "game/services/social/FBManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/effects/CloudLayer.h"
#include "game/ui/effects/Shake.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareTextManager.h"

namespace bramfin {

rill::Scene* CompetitionScene::createScene(int supporterId, int supportResult) {
    CompetitionScene* screen = create(supporterId, supportResult);
    // Null when `init` refuses, as it does without a current match or league.
    if (!screen)
        return nullptr;
    auto* scene = rill::Scene::create();
    scene->addChild(screen);
    return scene;
}

CompetitionScene::~CompetitionScene() {
    // The callbacks hold `this` and are not bound to the node, so they have to be taken off by
    // hand; an event posted later would otherwise call into a destroyed screen.
    for (const auto& listener : listeners_)
        getEventDispatcher()->removeEventListener(listener.get());
}

bool CompetitionScene::init(int supporterId, int supportResult) {
    // The header names the current match and its league, so there is no screen without them.
    const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
    const League* league = LeagueManager::getInstance()->getCurrentLeague();
    if (!match || !league || !BaseScene::init())
        return false;
    supporterId_ = supporterId;
    supportResult_ = supportResult;
    // Decided once and kept. The jump cut-in, the score boards, the popup and the high score all
    // read these two heights, so they cannot disagree.
    const career::MatchHeights heights = career::decideMatch(static_cast<SupportResult>(supportResult));
    playerJumpHeight_ = heights.own;
    opponentJumpHeight_ = heights.opponent;

    const int mapId = league->getMapId();
    auto* sky = place(this, sprite(format("images/illust_league_event_background_%d_sky.png", mapId)), {426, 966});
    // The clouds belong to the sky and are sized to it. The far scenery is added afterwards, so it
    // stands in front of them.
    sky->addChild(CloudLayer::create(sky->getContentSize()));
    place(this, sprite(format("images/illust_league_event_background_%d_far.png", mapId)), {426, 878});
    stage_ = CompetitionStageLayer::create(supporterId);
    addChild(stage_);
    yellLayer_ = CompetitionYellLayer::create();
    // The one part that may be missing: the show goes on without it, and `onTouchBegan` checks for
    // it again.
    if (yellLayer_)
        addChild(yellLayer_);
    buildHeader(*match);

    auto* skipButton = MenuItemFile::create("images/league_event_btn_skip.png", [this] { skip(); });
    Label* caption = outlinedLabel(text("competition_scene_skip", "スキップ"), 20, {141, 73, 15}, 4, palette::kCream);
    caption->setAdditionalKerning(-0.5f);
    // German needs it: "Überspringen" is 146 wide.
    place(skipButton, LabelUtil::addOutlineBehind(fit(caption, 92)), {63, 32});
    skipButton_ = place(this, repeatable(skipButton), {640, 405});
    commentaryBox_ = place(this, CompetitionCommentaryTextBox::create(), {426, 166});

    // Comes after the stage, the box and the button are made, since the reactions use all three
    // without a check.
    listenToTheShow();
    touchListener_ = rill::EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](rill::Touch* touch, rill::Event* event) {
        return onTouchBegan(touch, event);
    };
    getEventDispatcher()->addEventListenerForNode(touchListener_, this);
    return true;
}

void CompetitionScene::buildHeader(const Competition& match) {
    const std::string league = LeagueManager::getInstance()->getCurrentLeague()->getDisplayName();
    auto* header = place(this, sprite("images/league_event_header.png"), {316, 1043});
    place(header, LabelUtil::addOutlineBehind(outlinedLabel(league, 22, palette::kBrown, 4)), {183, 98});
    Label* rank = bodyLabel(match.getRankName(), 32);
    // A fixed box, so that the rank is centred in the header whatever its length.
    rank->setDimensions(290, 48);
    rank->setAlignment(rill::TextHAlignment::CENTER, rill::TextVAlignment::CENTER);
    place(header, rank, {183, 49});

    const auto takePhoto = [] {
        SNSManager::getInstance()->postScreenShot(ShareTextManager::getInstance()->getScreenshotText(), "competition");
    };
    place(this, repeatable(MenuItemFile::create("images/league_event_btn_photo.png", takePhoto)), {562, 1041});
}

void CompetitionScene::listenToTheShow() {
    rill::EventDispatcher* events = getEventDispatcher();
    // The reactions need nothing from the event itself, so the wrapper drops it. Each listener is
    // kept for the destructor.
    const auto listen = [&](std::string_view name, Callback reaction) {
        listeners_.push_back(
            events->addCustomEventListener(name, [reaction = std::move(reaction)](rill::EventCustom*) { reaction(); }));
    };
    // The two ready events may come in either order; whichever is second ends the skipping.
    listen(notif::kCompetitionStageReady, [this] {
        stageReady_ = true;
        endSkippingOnceReady();
    });
    listen(notif::kCompetitionCommentaryReady, [this] {
        commentaryReady_ = true;
        endSkippingOnceReady();
    });
    listen(notif::kCompetitionReadyButtonTapped, [this] {
        const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
        // Without a current match this is false, and the boss music plays.
        const bool ordinary = match && match->getEnemyType() == Competition::EnemyType::Ordinary;
        (ordinary ? SoundManager::playLeagueBGM : SoundManager::playLeagueBossBGM)();
        stage_->startCutin(static_cast<SupportResult>(supportResult_.get()));
    });
    listen(notif::kCompetitionStartJump, [this] { commentaryBox_->showJumpText(); });
    listen(notif::kCompetitionMoveToSkyView, [this] { showJumpCutin(); });
    // Posted by the stage when the opponent's fish lands, so the ground shakes once and not for
    // each fish.
    listen(notif::kCompetitionShake, [this] { shake(); });
}

void CompetitionScene::onEnter() {
    BaseScene::onEnter();
    SoundManager::playLeaguePreBGM();
}

void CompetitionScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    scheduleOnce(
        [this](float) {
            stage_->startMoving();
            commentaryBox_->start();
            // Enabled only together with the start. A skip before it would be undone half a second
            // later, when `startMoving` set everybody running again.
            skipEnabled_ = true;
        },
        0.5f, "start");
}

bool CompetitionScene::onTouchBegan(rill::Touch* /*touch*/, rill::Event* /*event*/) {
    if (yellLayer_)
        yellLayer_->yell();
    // The touch is not claimed, so a tap that cheers can still reach whatever else listens for it.
    return false;
}

void CompetitionScene::skip() {
    // Reads and clears the flag in one step, so a second tap during the fade does nothing.
    if (!std::exchange(skipEnabled_, false))
        return;
    // The stage posts no ready event when skipped, so its flag would stay false; both are settled
    // here.
    stageReady_ = true;
    commentaryReady_ = true;
    const auto cut = [this] {
        stage_->skip();
        commentaryBox_->skip();
        skipButton_->setVisible(false);
    };
    // The cut is made at 0.3 seconds, when the layer is fully black, so nobody is seen jumping
    // into place. It stays black for another 0.3 and clears in 0.2, which makes 0.8 in all.
    run(place(this, rill::LayerColor::create({0, 0, 0, 0}), {}), rill::FadeIn::create(0.3f), call(cut), delay(0.3f),
        rill::FadeOut::create(0.2f), rill::RemoveSelf::create());
}

void CompetitionScene::endSkippingOnceReady() {
    if (!stageReady_ || !commentaryReady_)
        return;
    skipEnabled_ = false;
    skipButton_->setVisible(false);
}

void CompetitionScene::showJumpCutin() {
    // The fish are out of sight above the arena during the cut-in; the stage lets them fall only
    // when it calls back.
    place(this, CompetitionJumpCutin::create(playerJumpHeight_, opponentJumpHeight_), {})->startAnimation([this] {
        stage_->showFall();
        commentaryBox_->showJumpDidFinishText();
    });
}

void CompetitionScene::shake() {
    // After a shake of 0.2 seconds the commentary speaks at 1.2 and the result shows at 3.7.
    run(this, Shake::create(0.2f, {30, 50}, true, 10), delay(1),
        call([this] { commentaryBox_->showBeforeResultText(); }), delay(2.5f), call([this] { showResult(); }));
}

void CompetitionScene::showResult() {
    commentaryBox_->showResult(isWon());
    stage_->showResult(playerJumpHeight_, opponentJumpHeight_);
    // Gives the verdict and the scores three seconds before the popup covers them.
    scheduleOnce([this](float) { showResultPopup(); }, 3, "resultPopup");
    // Over the stage's own call, so that the verdict rings out the louder.
    if (isWon()) {
        SoundManager::playLeagueVictorySE();
    } else {
        SoundManager::getInstance()->pauseBGM();
        SoundManager::playLeagueLoseSE();
    }
}

void CompetitionScene::showResultPopup() {
    CompetitionResultPopup::create(playerJumpHeight_, opponentJumpHeight_, -1)->open([this] { leave(); });
}

void CompetitionScene::leave() {
    const int height = playerJumpHeight_;
    // The order of the two tests matters. The record is written on the left in every case; with
    // the login tested first, a player who is not logged in would never have a high score saved.
    if (career::recordHighScore(height) && FBManager::isLoggedIn())
        FBManager::sendScore(height);
    const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
    // A tie counts as won, so 500 against 500 passes this test. A won boss match goes to the
    // victory scene with a slow fade of three seconds; other wins, or a match that is no longer
    // current, go to the plain result.
    if (!isWon())
        fadeToScene(CompetitionResultLoseScene::createScene(height, -1), 0.6f);
    else if (match && match->isBossMatch())
        fadeToScene(router::leagueVictoryScene(match->getLeagueId(), height, true, false), 3);
    else
        fadeToScene(CompetitionResultScene::createScene(height, 0, 0, -1), 0.6f);
}

} // namespace bramfin
