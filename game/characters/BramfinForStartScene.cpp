/*
 * Shows a fish cut off at a fixed height of its parent, with a white line along the cut. Each
 * update works the cut out anew after the base class's own step, so it stays level while the fish
 * moves. The fish must have a parent whenever it is updated.
 */
#include "game/characters/BramfinForStartScene.h"

#include "engine/scene/DrawNode.h"

namespace bramfin {

namespace {

constexpr float kWaterLevel = 208;
constexpr float kWaterlineRadius = 5;

} // namespace

bool BramfinForStartScene::init() {
    if (!BramfinBase::init(false, PatternSlot::Mine))
        return false;
    removeShadow();
    setScale(0.9f);
    return true;
}

void BramfinForStartScene::update(float delta) {
    BramfinBase::update(delta);
    updateWaterline();
}

void BramfinForStartScene::updateWaterline() {
    // The level is taken into the fish's own space, where its scale counts: at 0.9, a fish raised
    // by 9 is cut 10 lower on its body.
    const float y = convertToNodeSpace(parent_->convertToWorldSpace({0, kWaterLevel})).y;
    setCanvasRect({0, 0, contentSize_.width, contentSize_.height - y});
    if (!waterline_) {
        waterline_ = rill::DrawNode::create();
        addChild(waterline_);
    }
    waterline_->clear();
    waterline_->drawSegment({0, y}, {contentSize_.width, y}, kWaterlineRadius, rill::Color4F::WHITE);
}

bool BramfinForStartScene::onTouchBegan(rill::Touch* touch, rill::Event* event) {
    const bool claimed = BramfinBase::onTouchBegan(touch, event);
    if (claimed)
        playBramfinCrySE();
    return claimed;
}

} // namespace bramfin
