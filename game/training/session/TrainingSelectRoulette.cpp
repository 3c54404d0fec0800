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
    cascadeOpacity(node);
    shrinkAway(node);
    return node;
}

} // namespace

bool TrainingSelectRoulette::init(int trainingId) {
    if (!Layer::init())
        return false;
    trainingId_ = trainingId;
    bubbles_ = {place(this, hidden(sprite("images/training_opening_popup_1.png")), {417, 575}),
                place(this, hidden(sprite("images/training_opening_popup_2.png")), {438, 622}),
                place(this, hidden(sprite("images/training_opening_popup_3.png")), {436, 792})};
    // Fitted, so that a longer language stays inside the panels.
    Label* caption = fit(outlinedLabel(text("training_select_roulette_title", "今日のとっくんは..."), 30), 560);
    caption_ = hidden(LabelUtil::addOutlineBehind(place(this, caption, {430, 914})));
    picture_ = place(bubbles_[2], Sprite::create(), {182, 132});
    return true;
}

void TrainingSelectRoulette::startRoulette(Callback onStopped) {
    bubbles_[0]->runAction(popIn(0.3f));
    run(bubbles_[1], delay(0.3f), popIn(0.3f));
    run(caption_, delay(0.6f), popIn(0.3f));
    run(bubbles_[2], delay(0.6f), popIn(0.6f), delay(0.5f),
        call([this, onStopped = std::move(onStopped)] { spin(onStopped); }));
}

void TrainingSelectRoulette::spin(const Callback& onStopped) {
    std::vector<int> ids{kUndecided};
    for (const Training* training : TrainingManager::getInstance()->getOwnedTrainings())
        ids.push_back(training->getTypeId());
    schedule(
        [this, ids, turn = std::size_t{0}](float) mutable {
            showPicture(ids[turn++ % ids.size()]);
            SoundManager::playTabSE();
        },
        0.1f, "roulette");
    scheduleOnce([this, onStopped](float) { stop(onStopped); }, 1.5f, "stopRoulette");
}

void TrainingSelectRoulette::stop(Callback onStopped) {
    unschedule("roulette");
    showPicture(trainingId_);
    picture_->setScale(0.5f);
    run(picture_, EaseBackOut::create(ScaleTo::create(0.5f, 1)),
        call([onStopped = std::move(onStopped)] { callIfSet(onStopped); }));
}

void TrainingSelectRoulette::skipAnimation() {
    stopAllActions();
    unschedule("stopRoulette");
    picture_->stopAllActions();
    for (Node* part : {bubbles_[0], bubbles_[1], bubbles_[2], caption_}) {
        part->stopAllActions();
        part->setScale(1);
        part->setOpacity(255);
    }
    stop({});
}

void TrainingSelectRoulette::showPicture(int trainingId) {
    picture_->setTexture(format("images/illust_training_ex_%d.png", trainingId));
}

void TrainingSelectRoulette::fadeOut() {
    for (Node* part : {bubbles_[0], bubbles_[1], bubbles_[2], static_cast<Node*>(picture_)})
        part->runAction(FadeOut::create(kFadeSeconds));
}

void TrainingSelectRoulette::showTrainingTitle(Callback onHidden) {
    Sprite* card = place(this, sprite("images/training_opening_title.png"), {447, 780});
    const std::string name = TrainingManager::getInstance()->getTraining(trainingId_)->getName();
    place(card, boxed(bodyLabel(name, 40), {305, 72}), {236, 55});
    place(card, sprite(format("images/illust_training_l_%d.png", trainingId_)), {22, 65});
    run(hidden(card), popIn(0.7f), delay(1), call([this] { caption_->runAction(FadeOut::create(kFadeSeconds)); }),
        FadeOut::create(kFadeSeconds), call(std::move(onHidden)));
}

} // namespace bramfin
