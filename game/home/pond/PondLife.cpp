/*
 * Fills the pond with small movements that run on timers and actions: fish that cross the far
 * water, bubbles, leaves and sparkles. The two fish work differently. The wild one is a single
 * object sent across again and again, while a retired one is made anew after the last has reported
 * its end. Bubbles and sparkles are made one at a time and remove themselves when their rise is
 * over.
 */
#include "game/home/pond/PondLife.h"

#include "engine/renderer/GLProgramState.h"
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
    // A fish that cannot be loaded leaves the far water empty, rather than a null one to be moved every 20 s.
    if (BgFish* fish = BgFish::create()) {
        bgFish_ = place(this, fish, {});
        // Tints the fish with the colour that HomeManager holds at this moment. Without the shader
        // it keeps its ordinary look.
        if (GLProgramState* overlay =
                makeOverlayShader(Color4F(HomeManager::getInstance()->getFishColor()), ShaderFor::Actor)) {
            overlay->applyUniforms();
            fish->setGLProgramState(overlay);
        }
        swimBgFish();
        // A crossing takes 15 s, so the fish has been offstage for 5 s when it is put back at the
        // start, and its actions never overlap.
        schedule([this](float) { swimBgFish(); }, 20, "showFish");
    }
    if (RetireBramfinData().hasRecord()) {
        showRetiredFish();
        // Each retired fish calls the next: its end is announced, and 5 s later showRetiredFish()
        // makes another.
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
    // Each bob goes up 100 and down 100 in 4 s, so three of them end level after 12 s and the last
    // 3 s are a straight swim.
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
    // The width is read for each bubble, so setAreaSize() may follow create().
    schedule([this](float) { addBubble(); }, 0.3f, "addBubble");
    return true;
}

void HomeBubbleLayer::addBubble() {
    // The rise is fixed and does not depend on the area's height. Over 5 to 15 s it gives speeds
    // of about 178 down to 59 a second.
    constexpr float kRise = 890;
    const float x = dice::between(0.f, areaSize_.width);
    Sprite* bubble = place(this, sprite("images/home_bubble.png"), {x, 0});
    bubble->setScale(dice::between(0.3f, 1.2f));
    bubble->setOpacity(static_cast<std::uint8_t>(dice::between(150, 255)));
    const float seconds = dice::between(5.f, 15.f);
    run(bubble, together(bubbleSway(seconds), MoveBy::create(seconds, Vec2(0, kRise))), RemoveSelf::create());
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
    // The sparkle removes itself at the top, so repeated calls do not pile up children.
    run(shine, MoveBy::create(dice::between(5.f, 10.f), Vec2(0, size.height)), RemoveSelf::create());
}

Node* addPondParticles(Node* parent, std::string_view file, Vec2 position) {
    auto* emitter = ParticleSystemQuad::create(file);
    if (emitter)
        place(parent, emitter, position)->setPositionType(ParticleSystem::PositionType::Relative);
    return emitter;
}

} // namespace bramfin
