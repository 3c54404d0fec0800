/*
 * Shows looping hero and fish animations above everything in the current scene while something
 * loads. `loop` turns numbered pictures into an endlessly playing sprite, which `show` sizes, tags
 * and adds to the scene. No pointer is kept: hiding looks the sprite up again by its tag, so each
 * tag stands for at most one sprite in a scene.
 */
#include "game/ui/controls/LoadingAnimation.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Scene.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/scene/Navigation.h"

#include <limits>

namespace bramfin::LoadingAnimation {

namespace {

constexpr int kFishTag = 12345;
constexpr int kHeroTag = 12346;
constexpr Size kFishFrame{70, 70};
constexpr Size kHeroFrame{70, 100};

void hide(int tag) {
    // Only the scene that is current now is searched. Without a scene, or with nothing shown, this
    // does nothing.
    if (Node* shown = currentScene() ? currentScene()->getChildByTag(tag) : nullptr)
        shown->removeFromParent();
}

/// The frame and the offset are in a phone's screen points, which are two design points each. The pictures are
/// stretched to fill the frame.
void show(Sprite* player, int tag, Size frame, Vec2 offset) {
    // One shown twice is still there once, so that the one hide that follows takes it away.
    hide(tag);
    player->setTag(tag);
    // A missing picture gives an empty sprite, whose size of zero must not be divided by.
    if (const Size size = player->getContentSize(); size.width > 0 && size.height > 0) {
        // The fish's frame of 70 is 140 design points, so a picture 100 wide is scaled by 1.4.
        player->setScaleX(frame.width * 2 / size.width);
        player->setScaleY(frame.height * 2 / size.height);
    }
    if (currentScene())
        place(currentScene(), player, kScreenCenter + offset * 2, std::numeric_limits<int>::max());
}

} // namespace

Sprite* loop(std::string_view filePattern, int frameCount, float frameSeconds) {
    auto* animation = rill::Animation::create();
    // The pictures are numbered from 1, and the last number is `frameCount` itself.
    for (int frame = 1; frame <= frameCount; ++frame) {
        const Sprite* picture = sprite(format(filePattern, frame));
        animation->addSpriteFrameWithTexture(picture->getTexture(), picture->getTextureRect());
    }
    animation->setDelayPerUnit(frameSeconds);
    // Starting with the first picture gives the player a size at once, which `show` needs for
    // scaling before the animation has taken a step.
    Sprite* player = sprite(format(filePattern, 1));
    runForever(player, rill::Animate::create(animation));
    return player;
}

Sprite* runningHero() {
    return loop("images/common_loading_hero_%d.png");
}

Sprite* swimmingFish(GrowthType size) {
    // Every size other than mini and micro swims as the normal one.
    return loop(size == GrowthType::Mini    ? "images/common_loading_bramfin_mini_%d.png"
                : size == GrowthType::Micro ? "images/common_loading_bramfin_micro_%d.png"
                                            : "images/common_loading_bramfin_normal_%d.png");
}

void showFish() {
    show(swimmingFish(GrowthType::Mini), kFishTag, kFishFrame, {0, 54});
}

void showHero() {
    show(runningHero(), kHeroTag, kHeroFrame, {0, 54});
}

void showHeroWithFish(GrowthType size) {
    // The two have different tags, so showing the fish does not remove the hero.
    show(runningHero(), kHeroTag, kHeroFrame, {-31, 54});
    show(swimmingFish(size), kFishTag, kFishFrame, {30, 37});
}

void hideFish() {
    hide(kFishTag);
}

void hideHero() {
    // Taking both away lets this end `showHero` and `showHeroWithFish` alike, whereas `hideFish`
    // leaves the hero running.
    hide(kHeroTag);
    hideFish();
}

} // namespace bramfin::LoadingAnimation
