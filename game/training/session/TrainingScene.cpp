/*
 * Plays one training session as a chain of callbacks, each step started when the one before it
 * reports back. The opening line, the hard training, the result line, the success mark, the power
 * popup and the intro pages follow one another, and end in a random event or at home. Taps on the
 * scene go to the text box, whose read callbacks drive the spoken steps; the stage and the popups
 * drive the others. The result is recorded in showTrainingResult, and next_ and pages_ carry the
 * choice made in decideRandomEvent through the intro.
 */
#include "game/training/session/TrainingScene.h"

#include "game/base/Text.h"
#include "game/data/career/TrainingRules.h"
#include "game/data/fish/B.h"
#include "game/services/sound/SoundManager.h"
#include "game/story/RandomEventIntro.h"
#include "game/training/action/TrainingActionLayers.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/popups/VPGetPopup.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareTextManager.h"
#include "game/ui/talk/TextBox.h"
#include "game/ui/tutorial/TutorialPopup.h"

namespace bramfin {

bool TrainingScene::init(int trainingId) {
    // An id the master data does not know, as from a damaged save, opens no scene.
    const Training* training = TrainingManager::getInstance()->getTraining(trainingId);
    if (!training || !BaseScene::init())
        return false;
    trainingId_ = trainingId;
    // Decided once and kept: the stage is built for this grade, and the same value is later
    // recorded and shown as the success mark. Deciding again could show one grade and record
    // another.
    grade_ = career::decideTrainingGrade();
    stage_ = createTrainingActionLayer(*training, grade_);
    if (!stage_)
        return false;

    addChild(stage_);
    // The place's picture ends above the talk window; the footer fills the screen below it.
    place(this, sprite("images/event_footer.png"), {426, 0}, rill::anchor::kBottom);
    addHeader(*training);
    talk_ = place(this, TextBox::create("images/training_window_base.png", "images/training_window_cursor.png"),
                  {426, 208}, 1);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

// Claims the touch, so that its end comes to onTouchEnded.
bool TrainingScene::onTouchBegan(rill::Touch*, rill::Event*) {
    return true;
}

void TrainingScene::onTouchEnded(rill::Touch*, rill::Event*) {
    talk_->onTapped();
}

void TrainingScene::addHeader(const Training& training) {
    Sprite* header = place(this, sprite("images/training_header.png"), {327, 1043}, 1);
    place(header, boxed(bodyLabel(training.getName(), 32), {322, 68}), {186, 49});
    Label* caption = outlinedLabel(text("training_scene_header", "今日のとっくん"), 22, palette::kBrown, 4);
    caption->setAdditionalKerning(-1.1f);
    LabelUtil::addOutlineBehind(place(header, caption, {181, 98}));

    auto* photo = MenuItemFile::create("images/training_btn_photo.png", [] {
        SNSManager::getInstance()->postScreenShot(ShareTextManager::getInstance()->getScreenshotText(), "screen_shot");
    });
    place(this, repeatable(photo), {583, 1041}, 1)->setSoundEnabled(false);
}

void TrainingScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // A screen laid over this one and taken off again brings it back on screen, which must not start it over.
    if (!std::exchange(started_, true))
        startTraining();
    // Stands outside the check above, so the music is asked for again whenever the scene comes
    // back on screen.
    SoundManager::playTrainingBGM();
}

void TrainingScene::say(std::string_view line, Callback onRead) {
    talk_->showText(text("training_scene_you", "あなた"), line, std::move(onRead));
}

// The stage's first action starts along with the start text. Once the text is read the hard action
// begins, and its callback leads to finishTraining. The training is looked up without a check
// because init has already found this id.
void TrainingScene::startTraining() {
    stage_->startTrainingAction();
    say(TrainingManager::getInstance()->getTraining(trainingId_)->getStartText(),
        [this] { stage_->startHardTrainingAction([this] { finishTraining(); }); });
}

void TrainingScene::finishTraining() {
    SoundManager::playFeverSE();
    say(format(text("training_scene_result", "とっくんで %sの\nヴィムパワー(VP)が強くなった！"),
               B::getInstance()->getName()),
        [this] { showTrainingResult(); });
}

// The mark's callback takes its own copy of the outcome, since the local one is gone by the time
// the mark has been shown.
void TrainingScene::showTrainingResult() {
    // A session that could not be saved is still on record, so nothing is lost by showing no gain.
    if (const auto outcome = career::finishTraining(trainingId_, grade_))
        stage_->showSuccessMark(grade_, [this, gained = *outcome] { showPowerGained(gained); });
    else
        moveToHome();
}

void TrainingScene::showPowerGained(const career::TrainingOutcome& outcome) {
    SoundManager::playTrainingSuccessSE();
    VPGetPopup::createWithValues(outcome.addedPower)->open([this, explain = outcome.isFirstTraining] {
        if (explain)
            TutorialPopup::create(TutorialPopupType::TrainingPoints)->open([this] { decideRandomEvent(); });
        else
            decideRandomEvent();
    });
}

// Both branches go through an intro: without an event, the pages of kNoEventIntroId are read and
// then lead home. next_ has to be set first, as proceedRandomEventIntro takes the destination from
// it.
void TrainingScene::decideRandomEvent() {
    next_ = career::leaveTraining(trainingId_);
    RandomEventManager* events = RandomEventManager::getInstance();
    if (next_.place != NextStep::Place::RandomEvent) {
        pages_ = events->getIntroPages(RandomEventManager::kNoEventIntroId);
        proceedRandomEventIntro();
        return;
    }

    // The event is already on record and counted, so that a restart during its intro opens it.
    stage_->stopJumping();
    stage_->showExclamation();
    pages_ = events->getIntroPages(events->getEventById(next_.eventId)->getIntroId());
    proceedRandomEventIntro();
}

// Shows one page per call and comes back here from the read callback. With pages A and B, A is
// read and dropped, then B; after B the list is empty and the scene moves on. Only the outro of B,
// the last page, has an effect.
void TrainingScene::proceedRandomEventIntro() {
    const bool hasEvent = next_.place == NextStep::Place::RandomEvent;
    if (pages_.empty()) {
        // An intro without pages goes straight on.
        return hasEvent ? outro(RandomEventIntroPage::Outro::None) : moveToHome();
    }
    say(pages_.front().text, [this, hasEvent] {
        // Copied before the erase, because the outro effect is still needed once the page is gone.
        // The page stays in the list until it has been read, since say takes only a view of its
        // text.
        const RandomEventIntroPage shown = pages_.front();
        pages_.erase(pages_.begin());
        if (!pages_.empty())
            proceedRandomEventIntro();
        else if (hasEvent)
            outro(shown.outroEffect);
        else
            moveToHome();
    });
}

// With RunOff the event scene waits until the stage has finished moving out. The callback carries
// a copy of next_ and needs nothing else from this scene.
void TrainingScene::outro(RandomEventIntroPage::Outro effect) {
    if (effect == RandomEventIntroPage::Outro::RunOff)
        stage_->moveOut([next = next_] { openRandomEventScene(next); });
    else
        openRandomEventScene(next_);
}

void TrainingScene::moveToHome() {
    travelToScene(text("training_scene_move_to_home", "ホームへ\n移動中..."), router::homeScene(), true);
}

} // namespace bramfin
