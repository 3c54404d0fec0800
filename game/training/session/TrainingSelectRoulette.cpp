/*
 * Pops up a bubble, flicks pictures past in it and lands on the training given to init, then names
 * that training on a card. The outcome is fixed from the start; the cycling is only for show. The
 * order of use is startRoulette, skipAnimation or one after the other, then fadeOut, then
 * showTrainingTitle. A full run and a skip both end in stop, and skipped_ keeps what is left of an
 * interrupted run from interfering.
 */
#include "game/training/session/TrainingSelectRoulette.h"

#include "game/base/Text.h"
#include "game/data/training/TrainingManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/effects/Entrances.h"

namespace bramfin {

using namespace rill;

namespace {

/// Its picture stands for no training in particular.
constexpr int kUndecided = 0;
constexpr float kFadeSeconds = 0.1f;

template <class T>
T* hidden(T* node) {
    shrinkAway(node);
    return node;
}

} // namespace

bool TrainingSelectRoulette::init(int trainingId) {
    if (!Layer::init())
        return false;
    panels_ = {place(this, hidden(sprite("images/training_opening_popup_1.png")), {417, 575}),
               place(this, hidden(sprite("images/training_opening_popup_2.png")), {438, 622}),
               place(this, hidden(sprite("images/training_opening_popup_3.png")), {436, 792})};
    Label* caption = outlinedLabel(text("training_select_roulette_title", "今日のとっくんは..."), 30);
    // The outline copy behind is a child of the caption, which fades it with itself.
    caption_ = hidden(LabelUtil::addOutlineBehind(place(this, caption, {430, 914})));
    picture_ = place(panels_[2], Sprite::create(), {182, 132});
    // This first entry also keeps the list from being empty, on which the modulo in spin relies.
    // Owned types 3 and 7 give the cycle 0, 3, 7, 0, 3 and so on.
    cycleIds_ = {kUndecided};
    for (const Training* owned : TrainingManager::getInstance()->getOwnedTrainings())
        cycleIds_.push_back(owned->getTypeId());
    training_ = TrainingManager::getInstance()->getTraining(trainingId);
    return true;
}

// The small panel starts at 0 seconds, the middle one at 0.3, the caption and the large panel at
// 0.6. The large one grows for 0.6 and rests for 0.5, so the spin starts at 1.7, stops at 3.2 and
// reports back at 3.7.
void TrainingSelectRoulette::startRoulette(Callback onStopped) {
    onStopped_ = std::move(onStopped);
    panels_[0]->runAction(popIn(0.3f));
    run(panels_[1], delay(0.3f), popIn(0.3f));
    run(caption_, delay(0.6f), popIn(0.3f));
    run(panels_[2], delay(0.6f), popIn(0.6f), delay(0.5f), call([this] {
            if (!skipped_)
                spin();
        }));
}

void TrainingSelectRoulette::spin() {
    cyclePosition_ = 0;
    schedule(
        [this](float) {
            showPicture(cycleIds_[cyclePosition_]);
            cyclePosition_ = (cyclePosition_ + 1) % cycleIds_.size();
            SoundManager::playTabSE();
        },
        0.1f, "roulette");
    scheduleOnce(
        [this](float) {
            if (!skipped_)
                stop();
        },
        1.5f, "stopRoulette");
}

void TrainingSelectRoulette::stop() {
    unschedule("roulette");
    showPicture(training_->getTypeId());
    picture_->setScale(0.5f);
    run(picture_, EaseBackOut::create(ScaleTo::create(0.5f, 1)), call([this] { callIfSet(onStopped_); }));
}

// The callback is dropped first, because stop would call it once the picture has grown. skipped_
// covers the stopRoulette timer, which stop does not cancel and which would make the picture grow
// a second time.
void TrainingSelectRoulette::skipAnimation() {
    onStopped_ = {};
    skipped_ = true;
    for (Node* part : std::initializer_list<Node*>{panels_[0], panels_[1], panels_[2], caption_}) {
        // A pop-in still under way would otherwise shrink the part again and grow it anew.
        part->stopAllActions();
        part->setScale(1);
        part->setOpacity(255);
    }
    stop();
}

void TrainingSelectRoulette::showPicture(int trainingId) {
    picture_->setTexture(format("images/illust_training_ex_%d.png", trainingId));
}

// The picture gets a fade of its own although it sits in the largest panel, as the panels are not
// set to pass their opacity on.
void TrainingSelectRoulette::fadeOut() {
    for (Sprite* part : {panels_[0], panels_[1], panels_[2], picture_})
        part->runAction(FadeOut::create(kFadeSeconds));
}

void TrainingSelectRoulette::showTrainingTitle(Callback onHidden) {
    onTitleHidden_ = std::move(onHidden);
    titleCard_ = place(this, hidden(sprite("images/training_opening_title.png")), {447, 780});
    // Card, name and picture all cascade their opacity, so that the single fade on the card in
    // hideTitle takes everything on it along.
    titleCard_->setCascadeOpacityEnabled(true);
    place(titleCard_, boxed(bodyLabel(training_->getName(), 40), {305, 72}), {236, 55})->setCascadeOpacityEnabled(true);
    place(titleCard_, sprite(format("images/illust_training_l_%d.png", training_->getTypeId())), {22, 65})
        ->setCascadeOpacityEnabled(true);
    run(titleCard_, popIn(0.7f), delay(1), call([this] { hideTitle(); }));
}

void TrainingSelectRoulette::hideTitle() {
    titleCard_->runAction(FadeOut::create(kFadeSeconds));
    run(caption_, FadeOut::create(kFadeSeconds), call([this] { callIfSet(onTitleHidden_); }));
}

} // namespace bramfin
