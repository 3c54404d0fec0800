/*
 * Lets the hero carry a fish by making it his child and laying a separate arm over it. The hold
 * labels then play on hero and arm together, so the two match. Without an arm, whether not yet
 * made or failed to load, the hero plays alone.
 */
#include "game/characters/Hero.h"

#include "game/characters/BramfinBase.h"

namespace bramfin {

namespace {

constexpr float kHeldFishRotation = -28;

/// Where the hand meets a fish of each size; one of no known size is left at the origin.
rill::Vec2 heldPosition(GrowthType size) {
    switch (size) {
    case GrowthType::Normal:
        return {157, 184};
    case GrowthType::Mini:
        return {163, 170};
    case GrowthType::Micro:
        return {167, 153};
    }
    return {0, 0};
}

} // namespace

bool Hero::init() {
    loadCharacterJson("json/swf/character_1001.json");
    return initWaiting("hero");
}

void Hero::holdBramfin(BramfinBase* fish) {
    // Keeps the fish alive between leaving its old parent, which may be its last owner, and
    // joining this one. The fish must not be null.
    const rill::RefPtr<BramfinBase> held = fish;
    held->removeFromParentAndCleanup(false);
    held->setPosition(heldPosition(held->getGrowthType()));
    held->setRotation(kHeldFishRotation);
    held->playAnimation("hop-plain", true);
    addChild(held);

    if (arm_)
        arm_->removeFromParent();
    arm_ = ActorBase::create("animations/actors/hero_arm.flb");
    if (arm_) {
        arm_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
        // Added after the fish and at the same z order, so the arm comes out in front.
        addChild(arm_, held->getLocalZOrder());
    }
}

void Hero::hideArm() {
    if (arm_)
        arm_->setVisible(false);
}

void Hero::playWithArm(std::string_view label, bool loop) {
    playAnimation(label, loop);
    if (arm_)
        arm_->playAnimation(label, loop);
}

} // namespace bramfin
