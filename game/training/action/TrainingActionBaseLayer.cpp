/*
 * Runs a training scene, in which the hero and the fish work at an apparatus. A named timer calls
 * `attack` at an even pace until `startHardTrainingAction` swaps it for a faster one and books a
 * fade to black, behind which `showResult` arranges the final poses. `finished_` and a shared
 * action tag keep late reactions from disturbing that picture. The small action builders near the
 * end are the pieces from which an attack is put together. `init` must succeed first, since it
 * creates the actors and the positions used throughout.
 */
#include "game/training/action/TrainingActionBaseLayer.h"

#include "engine/renderer/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "game/base/LayoutFile.h"
#include "game/base/Text.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Hero.h"
#include "game/characters/Props.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Layout.h"

#include <array>

namespace bramfin {

using namespace rill;

namespace {

// Marks the actions of a hit, so that they can be stopped while the actor's other actions run on.
constexpr int kHitTag = 10;
constexpr int kActorZ = 2;
constexpr float kActorScale = 0.85f;
constexpr Vec2 kStageCenter{426, 756};

/// How a grade is shown.
struct GradeLook {
    std::string_view pose;
    std::string_view particles;
    float fontSize;
};

// The grade's value is the index, here and in `makeGradeCaption`, so both lists must keep the
// order of the enum. `at` throws for a value beyond them.
const GradeLook& lookOf(TrainingManager::ResultType grade) {
    static constexpr std::array<GradeLook, 3> kLooks{{{"result1", "particles/training_cp_s.plist", 40},
                                                      {"result2", "particles/training_cp_m.plist", 48},
                                                      {"result3", "particles/training_cp_l.plist", 54}}};
    return kLooks.at(static_cast<std::size_t>(grade));
}

Label* makeGradeCaption(TrainingManager::ResultType grade) {
    const std::array names{text("training_result__normal", "成功"), text("training_result__success", "大成功"),
                           text("training_result__super_success", "超大成功")};
    return outlinedLabel(names.at(static_cast<std::size_t>(grade)), lookOf(grade).fontSize, {254, 112, 35}, 6);
}

/// Two flashes on each side of the words.
void addFlashes(Node* caption) {
    const float width = caption->getContentSize().width;
    // Measured from the caption's lower left corner: beside words 200 wide, the right pair stands
    // at x 223 and 233.
    for (const Vec2 position : {Vec2{-22, 79}, Vec2{-32, 25}, Vec2{width + 23, 79}, Vec2{width + 33, 25}}) {
        Sprite* flash = place(caption, sprite("images/training_icon_flash.png"), position);
        run(flash, delay(2.1f), FadeOut::create(0.5f));
    }
}

} // namespace

// Members are initialised in the order of their declaration, so `visibleSize_` and
// `visibleOrigin_` must be declared ahead of `visibleCenter_`, which is worked out from them.
TrainingActionBaseLayer::TrainingActionBaseLayer()
    : visibleSize_(visibleRect().size),
      visibleOrigin_(visibleRect().origin),
      visibleCenter_(visibleOrigin_ + Vec2(visibleSize_.width, visibleSize_.height) / 2) {}

bool TrainingActionBaseLayer::init(int trainingId, Grade grade) {
    const Training* training = TrainingManager::getInstance()->getTraining(trainingId);
    if (!training || !Layer::init())
        return false;
    grade_ = grade;
    trainingId_ = trainingId;
    place(this, sprite(format("images/illust_event_background_%d.png", training->getBgId())), kStageCenter);
    LayoutFile positions = LayoutFile::load(format("json/training/training_position_%d.json", trainingId));
    if (!positions.exists())
        return false;
    // Must come before the actors are placed, because `positionOf` reads `positions_` without a
    // test.
    positions_ = std::move(positions);

    item_ = place(this, TrainingItemObject::create(trainingId), positionOf({"item"}), kActorZ);
    item_->playAnimation("wait", true);
    hero_ = place(this, Hero::create(), positionOf({"hero", "training"}), kActorZ);
    hero_->setScale(kActorScale);
    fish_ = place(this, BramfinBase::createCurrent(), positionOf({"bramfin", "training"}), kActorZ);
    fish_->playAnimation("hop", true);
    fish_->setScale(kActorScale);
    fish_->pinShadowToGround();
    // Where `toStart` and `recoil` bring the fish back to, so it is taken before any movement
    // begins.
    fishStart_ = fish_->getPosition();

    fishTarget_ = positionOf({"bramfin", "trainingTarget"});
    // The timers read these when they are started; a different pace must be set after this `init`
    // and before the start.
    normalInterval_ = 1;
    hardInterval_ = 0.2f;
    return true;
}

// Goes down one member for each name: {"hero", "result"} is the point "result" inside "hero". It
// works on a copy, so `positions_` stays at the root.
Vec2 TrainingActionBaseLayer::positionOf(std::initializer_list<std::string> path) const {
    LayoutFile point = *positions_;
    for (const std::string& member : path)
        point = point[member];
    return point.point();
}

void TrainingActionBaseLayer::startTrainingAction() {
    schedule([this](float) { attack(); }, normalInterval_, "attack");
}

// The callback is kept until the fade has cleared again. The slow timer is stopped first, or both
// would strike at once.
void TrainingActionBaseLayer::startHardTrainingAction(Callback onFinished) {
    storeFinishCallback(std::move(onFinished));
    unschedule("attack");
    hero_->playAnimation("cheer", false);
    // At 0.2 seconds a blow, about nine fall before the fade begins at 1.9 seconds. The timer goes
    // on under the fade until `showResult` stops it.
    schedule([this](float) { attackFast(); }, hardInterval_, "attack_hard");
    scheduleFade();
}

void TrainingActionBaseLayer::scheduleFade() {
    scheduleOnce([this](float) { fade(); }, 1.9f, "fadeout");
}

void TrainingActionBaseLayer::fade() {
    auto* black = LayerColor::create({0, 0, 0, 255});
    // Starts clear, since the layer is created opaque and would otherwise flash black before the
    // fade.
    black->setOpacity(0);
    addChild(black, kActorZ + 1);
    // The result is set up at full black, where the jump in positions cannot be seen. Counted from
    // the start of the hard training that is at 1.9 + 0.5 = 2.4 seconds, and the callback comes at
    // 3.0.
    run(black, FadeIn::create(0.5f), call([this] { showResult(); }), delay(0.1f), FadeOut::create(0.5f),
        call([this] { callIfSet(onFinished_); }));
}

void TrainingActionBaseLayer::showResult() {
    // Set before anything is stopped, so that an animation of the apparatus that ends from now on
    // does not put "wait" over the result pose.
    finished_ = true;
    unschedule("attack_hard");
    fish_->stopActionByTag(kHitTag);
    // A reaction still under way would play its hit over the result pose, or move the apparatus off its mark.
    stopReaction();

    hero_->setPosition(positionOf({"hero", "result"}));
    hero_->playAnimation("wait", true);
    // The shadow is let go for the move and pinned again at the new spot, so that it does not stay
    // tied to the old one.
    fish_->unpinShadow();
    fish_->setPosition(positionOf({"bramfin", "result"}));
    fish_->playAnimation("hop", true);
    fish_->pinShadowToGround();
    item_->playAnimation(lookOf(grade_).pose, true);
}

// The callback comes after 0.5 + 1 + 0.5 = 2 seconds, when the caption has faded. The jumping does
// not end with it, but goes on until `stopJumping`.
void TrainingActionBaseLayer::showSuccessMark(Grade grade, Callback onFaded) {
    constexpr float kRise = 100;
    if (grade != Grade::Normal)
        SoundManager::playBonusUpSE();
    const Vec2 fish = fish_->getPosition();
    const Vec2 source = grade == Grade::SuperSuccess ? kStageCenter
                        : grade == Grade::Success    ? fish + Vec2{0, 20}
                                                     : fish;
    place(this, ParticleSystemQuad::create(lookOf(grade).particles), source, kActorZ);

    const float height = 80 + fish_->getBoundingBox().size.height / 2;
    // Starts `kRise` below its final height and climbs there. For a fish whose box is 200 high,
    // the caption moves from 80 to 180 above the fish's position.
    Label* caption = place(this, makeGradeCaption(grade), fish + Vec2{0, height - kRise}, kActorZ);
    LabelUtil::addOutlineBehind(caption)->setOpacity(0);
    run(caption, together(EaseQuarticActionOut::create(MoveBy::create(0.5f, {0, kRise})), FadeIn::create(0.5f)),
        call([caption] { addFlashes(caption); }), delay(1), FadeOut::create(0.5f), call(std::move(onFaded)));

    const auto jump = [this](float) { fish_->jump(0.8f, 150); };
    // The first jump is made by hand so that it does not wait for the timer. A jump takes 0.8
    // seconds of each 1.8, which leaves a second's rest.
    jump(0);
    schedule(jump, 1.8f, "jump");
}

void TrainingActionBaseLayer::stopJumping() {
    unschedule("jump");
    fish_->playAnimation("hop", false);
}

// Clears the old mark first, so repeated calls do not pile marks up. As a child of the fish, the
// mark moves with it.
void TrainingActionBaseLayer::showExclamation() {
    removeExclamations();
    const Size size = fish_->getContentSize();
    Sprite* mark = sprite("images/training_exclamation.png");
    mark->getTexture()->setAntiAliasTexParameters();
    place(fish_, mark, {size.width - 45, size.height - 15}, 2);
    // The list holds a reference of its own, so the node is still valid when `removeExclamations`
    // comes to it.
    exclamations_.emplace_back(mark);
}

void TrainingActionBaseLayer::removeExclamations() {
    for (const RefPtr<Node>& mark : exclamations_)
        mark->removeFromParent();
    exclamations_.clear();
}

void TrainingActionBaseLayer::moveOut(Callback onGone) {
    const Vec2 away{visibleOrigin_.x + visibleSize_.width + 300, 604};
    // Makes a fresh action at each call, since one action cannot run on two nodes at once.
    const auto leave = [away] { return EaseQuadraticActionIn::create(MoveTo::create(1, away)); };
    removeExclamations();
    fish_->playAnimation("hop", true);
    fish_->runAction(leave());
    hero_->playAnimation("run", true);
    // Both take one second, so the callback on the hero's run serves for the pair.
    run(hero_, leave(), call(std::move(onGone)));
}

ActionInterval* TrainingActionBaseLayer::toTarget(float seconds) const {
    return MoveTo::create(seconds, fishTarget_);
}

ActionInterval* TrainingActionBaseLayer::toStart(float seconds) const {
    return MoveTo::create(seconds, fishStart_);
}

CallFunc* TrainingActionBaseLayer::thud() {
    return call([] { SoundManager::playSandbagSE(); });
}

// The sound comes at the moment of impact, and the fish then springs back quickly and slows
// towards its start.
ActionInterval* TrainingActionBaseLayer::recoil(float seconds) const {
    return Sequence::create(thud(), EaseQuadraticActionOut::create(toStart(seconds)));
}

// The label is kept as a view until the action runs, so its text must live that long, as a literal
// does. `finished_` is tested when the animation ends, not when it was ordered, because the result
// may be shown in between.
CallFunc* TrainingActionBaseLayer::playItem(std::string_view label) {
    return call([this, label] {
        item_->playAnimation(label, [this] {
            if (!finished_)
                item_->playAnimation("wait", true);
        });
    });
}

// Unlike `playItem`, it also refuses to start once the result is shown, which suits a reaction
// that comes late in a sequence.
CallFunc* TrainingActionBaseLayer::playItemUnlessFinished(std::string_view label) {
    return call([this, label] {
        if (finished_)
            return;
        item_->playAnimation(label, [this] {
            if (!finished_)
                item_->playAnimation("wait", true);
        });
    });
}

void TrainingActionBaseLayer::stopReaction() {
    item_->stopActionByTag(kHitTag);
}

// Cuts short a hit still under way on this actor, so two movements do not pull at its position.
// `runTagged` alone lets them overlap.
void TrainingActionBaseLayer::runExclusively(Node* actor, Action* action) {
    actor->stopActionByTag(kHitTag);
    runTagged(actor, action);
}

void TrainingActionBaseLayer::runTagged(Node* actor, Action* action) {
    // The tag sits on the outermost action, so stopping by tag ends a whole sequence, with the
    // callbacks still to come in it.
    action->setTag(kHitTag);
    actor->runAction(action);
}

} // namespace bramfin
