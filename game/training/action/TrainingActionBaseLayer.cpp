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
    for (const Vec2 position : {Vec2{-22, 79}, Vec2{-32, 25}, Vec2{width + 23, 79}, Vec2{width + 33, 25}}) {
        Sprite* flash = place(caption, sprite("images/training_icon_flash.png"), position);
        // They outlast the words by a second, so the words do not take them along as they fade.
        run(flash, delay(2.1f), FadeOut::create(0.5f));
    }
}

} // namespace

bool TrainingActionBaseLayer::init(int trainingId, Grade grade) {
    const Training* training = TrainingManager::getInstance()->getTraining(trainingId);
    if (!training || !Layer::init())
        return false;
    const LayoutFile positions = LayoutFile::load(format("json/training/training_position_%d.json", trainingId));
    if (!positions.exists())
        return false;

    grade_ = grade;
    marks_ = {.item = positions["item"].point(),
              .heroResult = positions["hero"]["result"].point(),
              .fishStart = positions["bramfin"]["training"].point(),
              .fishTarget = positions["bramfin"]["trainingTarget"].point(),
              .fishResult = positions["bramfin"]["result"].point()};
    place(this, sprite(format("images/illust_event_background_%d.png", training->getBgId())), kStageCenter);
    addActors(trainingId, positions);
    return true;
}

void TrainingActionBaseLayer::addActors(int trainingId, const LayoutFile& positions) {
    item_ = place(this, TrainingItemObject::create(trainingId), marks_.item, kActorZ);
    hero_ = place(this, Hero::create(), positions["hero"]["training"].point(), kActorZ);
    hero_->setScale(kActorScale);
    fish_ = place(this, BramfinBase::createCurrent(), marks_.fishStart, kActorZ);
    fish_->playAnimation("hop", true);
    fish_->setScale(kActorScale);
    fish_->pinShadowToGround();
}

void TrainingActionBaseLayer::startTrainingAction() {
    schedule([this](float) { attack(); }, getIntervals().normal, "attack");
}

void TrainingActionBaseLayer::startHardTrainingAction(Callback onFinished) {
    unschedule("attack");
    hero_->playAnimation("cheer", false);
    startHardHits();
    scheduleOnce([this, onFinished = std::move(onFinished)](float) { fade(onFinished); }, 1.9f, "fadeout");
}

void TrainingActionBaseLayer::startHardHits() {
    schedule([this](float) { attackFast(); }, getIntervals().hard, "attack_hard");
}

void TrainingActionBaseLayer::fade(const Callback& onFinished) {
    auto* black = LayerColor::create({0, 0, 0, 255});
    black->setOpacity(0);
    addChild(black, kActorZ + 1);
    run(black, FadeIn::create(0.5f), call([this] { showResult(); }), delay(0.1f), FadeOut::create(0.5f),
        call(onFinished));
}

void TrainingActionBaseLayer::showResult() {
    finished_ = true;
    unschedule("attack_hard");
    fish_->stopActionByTag(kHitTag);
    // A reaction still under way would play its hit over the result pose, or move the apparatus off its mark.
    item_->stopActionByTag(kHitTag);

    hero_->setPosition(marks_.heroResult);
    hero_->playAnimation("wait", true);
    fish_->unpinShadow();
    fish_->setPosition(marks_.fishResult);
    fish_->playAnimation("hop", true);
    fish_->pinShadowToGround();
    item_->playAnimation(lookOf(grade_).pose, true);
}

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
    Label* caption = place(this, makeGradeCaption(grade), fish + Vec2{0, height - kRise}, kActorZ);
    LabelUtil::addOutlineBehind(caption)->setOpacity(0);
    run(caption, together(EaseQuarticActionOut::create(MoveBy::create(0.5f, {0, kRise})), FadeIn::create(0.5f)),
        call([caption] { addFlashes(caption); }), delay(1), FadeOut::create(0.5f), call(std::move(onFaded)));

    const auto jump = [this](float) { fish_->jump(0.8f, 150); };
    jump(0);
    schedule(jump, 1.8f, "jump");
}

void TrainingActionBaseLayer::stopJumping() {
    unschedule("jump");
    fish_->playAnimation("hop", false);
}

void TrainingActionBaseLayer::showExclamation() {
    removeExclamation();
    const Size size = fish_->getContentSize();
    Sprite* mark = sprite("images/training_exclamation.png");
    mark->getTexture()->setAntiAliasTexParameters();
    exclamation_ = place(fish_, mark, {size.width - 45, size.height - 15}, 2);
}

void TrainingActionBaseLayer::removeExclamation() {
    if (exclamation_)
        std::exchange(exclamation_, nullptr)->removeFromParent();
}

void TrainingActionBaseLayer::moveOut(Callback onGone) {
    const auto leave = [] {
        return EaseQuadraticActionIn::create(MoveTo::create(1, {visibleRect().getMaxX() + 300, 604}));
    };
    removeExclamation();
    fish_->playAnimation("hop", true);
    fish_->runAction(leave());
    hero_->playAnimation("run", true);
    run(hero_, leave(), call(std::move(onGone)));
}

ActionInterval* TrainingActionBaseLayer::toTarget(float seconds) const {
    return MoveTo::create(seconds, marks_.fishTarget);
}

ActionInterval* TrainingActionBaseLayer::toStart(float seconds) const {
    return MoveTo::create(seconds, marks_.fishStart);
}

CallFunc* TrainingActionBaseLayer::thud() {
    return call([] { SoundManager::playSandbagSE(); });
}

ActionInterval* TrainingActionBaseLayer::recoil(float seconds) const {
    return Sequence::create(thud(), EaseQuadraticActionOut::create(toStart(seconds)));
}

CallFunc* TrainingActionBaseLayer::playItem(std::string_view label) {
    return call([this, label] {
        item_->playAnimation(label, [this] {
            if (!finished_)
                item_->playAnimation("wait", true);
        });
    });
}

void TrainingActionBaseLayer::runExclusively(Node* actor, Action* action) {
    actor->stopActionByTag(kHitTag);
    action->setTag(kHitTag);
    actor->runAction(action);
}

Node* TrainingActionBaseLayer::fishNode() const {
    return fish_;
}

Node* TrainingActionBaseLayer::itemNode() const {
    return item_;
}

} // namespace bramfin
