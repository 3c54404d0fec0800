#include "game/home/pond/PondLife.h"

#include "engine/scene/ParticleSystemQuad.h"
#include "game/base/Dice.h"
#include "game/characters/Creatures.h"
#include "game/data/fish/RetireBramfinData.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/pond/PondShaders.h"
#include "game/home/visitors/BramfinRetireObject.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/effects/Bubble.h"

namespace bramfin {

using namespace rill;

namespace {

/// How far outside the pond a passing fish starts and ends.
constexpr float kOffstage = 300;

} // namespace

bool HomeBgObjectsLayer::init() {
    if (!Layer::init())
        return false;
    if (BgFish* fish = BgFish::create()) {
        fish->setGLProgramState(
            makeOverlayShader(Color4F(HomeManager::getInstance()->getFishColor()), ShaderFor::Actor));
        bgFish_ = place(this, fish, {});
        swimBgFish();
        schedule([this](float) { swimBgFish(); }, 20, "showFish");
    }
    if (RetireBramfinData().hasRecord()) {
        showRetiredFish();
        listeners_.emplace_back(notif::kBramfinRetireObjectMoveDidFinish, [this](EventCustom*) {
            scheduleOnce([this](float) { showRetiredFish(); }, 5, "showBgBramfinAgain");
        });
    }
    return true;
}

void HomeBgObjectsLayer::swimBgFish() {
    const float y = visible_.visibleCenter.y + 180;
    const auto bob = [](float rise) { return EaseSineInOut::create(MoveBy::create(2, Vec2(0, rise))); };
    bgFish_->setPosition(HomeManager::getInstance()->getPondSize().width + kOffstage, y);
    bgFish_->runAction(
        together(Repeat::create(Sequence::create(bob(100), bob(-100)), 3), MoveTo::create(15, Vec2(-kOffstage, y))));
}

void HomeBgObjectsLayer::showRetiredFish() {
    if (auto* fish = BramfinRetireObject::create())
        place(this, fish, {-kOffstage, 750}, 1)
            ->startSwimming(HomeManager::getInstance()->getPondSize().width + kOffstage);
}

bool HomeBubbleLayer::init() {
    if (!Layer::init())
        return false;
    schedule([this](float) { addBubble(); }, 0.3f, "addBubble");
    return true;
}

void HomeBubbleLayer::addBubble() {
    const float x = dice::between(0.f, areaSize_.width);
    // A bubble draws its own scale and opacity as it is made, after the place and before the time.
    if (Bubble* bubble = Bubble::create())
        place(this, bubble, {x, 0})->rise(890, dice::between(5.f, 15.f));
}

bool HomeParticleLayer::init() {
    if (!Layer::init())
        return false;
    addPondParticles(this, "particles/home_upper_leaf.plist", {1308, 1807});
    return true;
}

void addShine(Node* parent) {
    constexpr int kInFront = 100;
    const Size size = parent->getContentSize();
    Sprite* shine = place(parent, sprite("images/home_fever_flash.png"), {dice::between(0.f, size.width), 0}, kInFront);
    run(shine, MoveBy::create(dice::between(5.f, 10.f), Vec2(0, size.height)), RemoveSelf::create());
}

Node* addPondParticles(Node* parent, std::string_view file, Vec2 position) {
    auto* emitter = ParticleSystemQuad::create(file);
    if (emitter)
        place(parent, emitter, position)->setPositionType(ParticleSystem::PositionType::Relative);
    return emitter;
}

} // namespace bramfin
