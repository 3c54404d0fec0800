/*
 * Plays a level-up burst on a target node with sprites and a label driven by timed actions.
 * `initWithParent` comes first, as it fixes the target, centre and peak opacity that the later
 * steps read. `startEffect` shows a circle and a block, and the block's sequence calls `burst` 0.2
 * s later to add the rays, glints and words. The pictures are children of the target rather than
 * of this node, so each removes itself, and a text room counts only if set before the burst.
 */
#include "game/ui/effects/BramfinLevelupEffect.h"

#include "game/services/sound/SoundManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Layout.h"

namespace bramfin {

using rill::EaseBackOut;
using rill::EaseExponentialIn;
using rill::EaseExponentialOut;
using rill::FadeOut;
using rill::FadeTo;
using rill::RemoveSelf;
using rill::ScaleTo;

// The offset is from the target's centre, the delay in seconds from the burst, and the scale is
// the one it springs to.
struct BramfinLevelupEffect::Glint {
    Vec2 offset;
    float delay;
    float scale;
};

namespace {
/// How long the words stand, from the burst to their end.
constexpr float kWordsSeconds = 1.4f;
} // namespace

bool BramfinLevelupEffect::initWithParent(Node* target, bool showText, float alpha) {
    if (!Node::init())
        return false;
    target_ = target;
    // The target must not be null. The effect joins it here, before `startEffect` shows anything.
    target->addChild(this);
    center_ = target->getContentSize().center();
    showText_ = showText ? 1 : 0;
    peakOpacity_ = rill::saturate<std::uint8_t>(alpha * 255);
    return true;
}

/// It starts clear and of no size, and only ever brightens what is behind it.
Sprite* BramfinLevelupEffect::addLight(std::string_view file, Vec2 offset, int z) {
    Sprite* light = place(target_, sprite(file), center_ + offset, z);
    // Gives source * (1 - behind) + behind: 0.5 over 0.6 comes to 0.8, and the sum cannot pass 1.
    light->setBlendFunc({rill::BlendFactor::OneMinusDstColor, rill::BlendFactor::One});
    light->setOpacity(0);
    light->setScale(0);
    return light;
}

void BramfinLevelupEffect::startEffect() {
    SoundManager::playPowerUpSE();

    circle_ = addLight("images/common_effect_levelup_circle_l.png");
    // Undoes the hidden start from `addLight`, as the circle is the one light that begins in full
    // view.
    circle_->setOpacity(peakOpacity_);
    circle_->setScale(1);
    circle_->runAction(together(FadeOut::create(0.3f), rill::EaseBackIn::create(ScaleTo::create(0.3f, 0.3f))));

    block_ = addLight("images/common_effect_levelup_block.png", {}, -1);
    run(block_, delay(0.1f), together(ScaleTo::create(0.1f, 0.5f), FadeTo::create(0.1f, peakOpacity_)),
        call([this] { burst(); }));
}

void BramfinLevelupEffect::burst() {
    // The last stars are gone after 0.55 + 0.1 + 0.1 = 0.75 s, well before the words.
    constexpr Glint kStars[] = {{{-208, 131}, 0.35f, 0.8f}, {{-69, 231}, 0.35f, 1},    {{195, 56}, 0.45f, 0.9f},
                                {{256, -134}, 0.45f, 0.8f}, {{-228, 89}, 0.55f, 0.9f}, {{-97, 24}, 0.55f, 0.8f}};
    constexpr Glint kCircles[] = {{{-147, 192}, 0.3f, 0.9f}, {{227, 35}, 0.4f, 0.8f}, {{-182, 166}, 0.4f, 0.8f}};
    addRays();
    run(block_, EaseExponentialIn::create(ScaleTo::create(0.2f, 1)), FadeOut::create(0.1f), RemoveSelf::create());
    if (showText_)
        addText();
    // The delay lets the shrink and fade begun in `startEffect` end at 0.3 s. Without it two sets
    // of actions would drive the circle's scale and opacity at once.
    run(circle_, delay(0.1f),
        together(EaseExponentialIn::create(ScaleTo::create(0.3f, 1)), FadeTo::create(0.3f, peakOpacity_)),
        together(EaseExponentialOut::create(ScaleTo::create(0.2f, 1.2f)), FadeOut::create(0.2f)), RemoveSelf::create());
    for (const Glint& star : kStars)
        addGlint(star, "images/common_effect_levelup_star.png", 0.1f);
    for (const Glint& circle : kCircles)
        addGlint(circle, "images/common_effect_levelup_circle_s.png", 0.05f);
    // Without the words the node goes when they would have: an empty node left on a target that stays, such as an icon
    // that many recoveries touch, would pile up there.
    if (!showText_)
        run(this, delay(kWordsSeconds), RemoveSelf::create());
}

void BramfinLevelupEffect::addRays() {
    for (int degrees = 0; degrees < 360; degrees += 45) {
        Sprite* ray = addLight("images/common_effect_levelup_line.png");
        // Turning about the foot fans the eight rays outwards from the centre.
        ray->setAnchorPoint({0.5f, 0});
        ray->setRotation(degrees);
        // Only the height is still 0, so the ray grows in length and not in width.
        ray->setScaleX(1);
        run(ray, EaseExponentialOut::create(together(ScaleTo::create(0.1f, 1), FadeTo::create(0.1f, peakOpacity_))),
            EaseExponentialOut::create(FadeOut::create(0.1f)), RemoveSelf::create());
    }
}

void BramfinLevelupEffect::addText() {
    constexpr float kRise = 20;
    Label* words = outlinedLabel(text("bramfin_levelup_effect_levelup", "LEVEL UP!"), 46, {254, 115, 39}, 7);
    words->setAdditionalKerning(-2.3f);
    place(target_, LabelUtil::addOutlineBehind(words), textFoot(words, 2 * kRise), Vec2(0.5f, 0));
    words->setOpacity(0);
    words->setScale(0);

    const auto rise = [](float seconds) { return rill::MoveBy::create(seconds, Vec2(0, kRise)); };
    // Lasts 0.1 + 0.3 + 0.5 + 0.5 = 1.4 s, which `kWordsSeconds` has to match. The sequence runs
    // on the words, so it can still remove them after the effect node has gone.
    run(words, delay(0.1f),
        together(EaseBackOut::create(ScaleTo::create(0.3f, 1)), EaseBackOut::create(rise(0.3f)),
                 FadeTo::create(0.3f, peakOpacity_)),
        delay(0.5f), together(rise(0.5f), FadeOut::create(0.5f)), call([this] { removeFromParent(); }),
        RemoveSelf::create());
}

/// The middle of its foot, in the target's space, such that the words stay in their room all the way up.
Vec2 BramfinLevelupEffect::textFoot(const Label* words, float rise) const {
    // Measured from the target's centre to the middle of the words. At a height of 50 the foot
    // stands 145 above the centre; below, with a rise of 40, it starts 235 under it and ends with
    // the middle 170 under.
    constexpr float kDistance = 170;
    const Node* target = target_;
    const Size size = words->getContentSize();
    // The box covers the words and their whole rise. Taking the smaller corner and absolute sizes
    // keeps it valid when the target is mirrored.
    const auto onScreen = [&](Vec2 foot) {
        const Vec2 corner = target->convertToWorldSpace(foot - Vec2(size.width / 2, 0));
        const Vec2 opposite = target->convertToWorldSpace(foot + Vec2(size.width / 2, size.height + rise));
        return Rect(std::min(corner.x, opposite.x), std::min(corner.y, opposite.y), std::abs(opposite.x - corner.x),
                    std::abs(opposite.y - corner.y));
    };
    constexpr float kMargin = 8;
    Rect room = textRoom_.value_or(visibleRect());
    room.origin.x += kMargin;
    room.size.width -= 2 * kMargin;
    Vec2 foot = center_ + Vec2(0, kDistance - size.height / 2);
    // The words go below only if they fit there; with no room either way they stay above.
    if (onScreen(foot).getMaxY() > room.getMaxY()) {
        const Vec2 below = center_ - Vec2(0, kDistance + size.height / 2 + rise);
        if (onScreen(below).getMinY() >= room.getMinY())
            foot = below;
    }

    const Rect box = onScreen(foot);
    // An overrun on the right is pulled back no further than the left edge allows. In a room from
    // 8 to 312, a box from 100 to 420 moves by -92, not -108, so the start of the words stays
    // readable.
    const float shift = box.getMinX() < room.getMinX() ? room.getMinX() - box.getMinX()
                        : box.getMaxX() > room.getMaxX()
                            ? std::max(room.getMaxX() - box.getMaxX(), room.getMinX() - box.getMinX())
                            : 0;
    // The shift is in world units, so it is added before converting back; a scaled target would
    // otherwise change its size.
    const Vec2 worldFoot = target->convertToWorldSpace(foot) + Vec2(shift, 0);
    return target->convertToNodeSpace(worldFoot);
}

void BramfinLevelupEffect::addGlint(const Glint& glint, std::string_view file, float fadeSeconds) {
    run(addLight(file, glint.offset), delay(glint.delay),
        together(EaseBackOut::create(ScaleTo::create(0.1f, glint.scale)), FadeTo::create(0.1f, peakOpacity_)),
        FadeOut::create(fadeSeconds), RemoveSelf::create());
}

} // namespace bramfin
