/*
 * Plays a full-screen welcome as a chain of timed stages, where the last action of one stage calls
 * the next. The layer is built unseen and fades in on startAnimation; then the item drops in, its
 * label appears, a white flash covers the swap that brings the creature, and a second text and a
 * tap prompt follow. item_, label_ and creature_ are handed on from stage to stage, so the stages
 * have to run in this order. Taps do nothing until the final stage sets tapEnabled_; the tap after
 * that fades the layer out, calls the callback and removes the layer.
 */
#include "game/ui/effects/SupportZelkieGetCutin.h"

#include "engine/events/EventDispatcher.h"
#include "game/base/LayoutFile.h"
#include "game/base/TextTags.h"
#include "game/characters/SupportZelkieObject.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/effects/CloudLayer.h"
#include "game/ui/effects/ConfettiLayer.h"
#include "game/ui/effects/Entrances.h"
#include "game/ui/effects/Smoke.h"
#include "game/ui/effects/Whiteout.h"
#include "game/ui/scene/BackkeyManager.h"

namespace bramfin {

using rill::FadeIn;
using rill::FadeOut;
using rill::RemoveSelf;

namespace {

// Higher values are drawn in front. The flash covers creature and item but stays behind the bars,
// so the proceed text on the lower bar lies in front of it too.
enum Depth { kScenery, kCreature, kItem, kFlash, kBars };

// Added before an entrance and taken off again by the move, so things end where they were placed:
// the item goes from 510 up to 530 and back to 510.
constexpr Vec2 kDrop{0, 20};

// The id has to be one the manager knows, since the result is dereferenced at once.
const SupportZelkie& record(int id) {
    return *SupportZelkieManager::getInstance()->getSupportZelkie(id);
}

/// Lifts the label and makes it all but unseen, for it to sink back as it appears.
void lift(Label* label, std::uint8_t opacity) {
    label->setOpacity(opacity);
    label->setPosition(label->getPosition() + kDrop);
}

rill::ActionInterval* sinkBack() {
    return rill::EaseSineOut::create(rill::MoveBy::create(0.7f, -kDrop));
}

} // namespace

SupportZelkieGetCutin::~SupportZelkieGetCutin() {
    // The listener's handler captures this, so it must not outlive the layer.
    getEventDispatcher()->removeEventListener(touchListener_.get());
}

bool SupportZelkieGetCutin::init(int zelkieId) {
    if (!Layer::init())
        return false;
    setOpacity(0);
    // Set before addScenery, which picks the background by this id.
    zelkieId_ = zelkieId;
    addScenery();
    // The exchange clears the flag as it reads it, so a second tap during the fade-out does not
    // close again.
    touchListener_ = swallowTouches(this, [this] {
        if (std::exchange(tapEnabled_, false))
            close();
    });
    // Nor does the back key reach what lies beneath the cut-in.
    takeBackKey(this);
    const LayoutFile layout = LayoutFile::load("json/fullscreen/getzelkie/fullscreen_getzelkie_zelkie.json");
    // Where the file names no place for the creature, it stands in the middle.
    creaturePosition_ = layout[format("zelkie_%d", zelkieId)].point(kScreenCenter);
    cascadeOpacity(this);
    SoundManager::getInstance()->fadeBGMTo(1, 0.3f);
    return true;
}

bool SupportZelkieGetCutin::livesInWater() const {
    return record(zelkieId_).isWaterDweller();
}

void SupportZelkieGetCutin::addScenery() {
    place(this, sprite("images/fullscreen_getzelkie_black_upper.png"), {426, 1076}, kBars);
    place(this, sprite("images/fullscreen_getzelkie_black_lower.png"), {426, 70}, kBars);
    if (livesInWater()) {
        place(this, sprite("images/fullscreen_getzelkie_bg_water.png"), {426, 578}, kScenery);
        return;
    }
    Sprite* sky = place(this, sprite("images/fullscreen_getzelkie_sky.png"), {426, 819}, kScenery);
    place(sky, CloudLayer::create(sky->getContentSize()), {});
    // It shares the sky's depth, so being added later puts it in front.
    place(this, sprite("images/fullscreen_getzelkie_bg.png"), {426, 497}, kScenery);
}

void SupportZelkieGetCutin::startAnimation(Callback onClosed) {
    onClosed_ = std::move(onClosed);
    // The item comes 1.8 seconds after the start, 0.3 for the fade and 1.5 of waiting.
    run(this, FadeIn::create(0.3f), delay(1.5f), call([this] { showItem(); }));
}

Sprite* SupportZelkieGetCutin::addItem() {
    return place(this, sprite(format("images/illust_zelkie_goods_%d.png", zelkieId_)), {328, 510}, kItem);
}

void SupportZelkieGetCutin::showItem() {
    if (!livesInWater()) {
        place(this, unseen(sprite("images/fullscreen_getzelkie_shadow_item.png")), {329, 479}, kItem)
            ->runAction(FadeIn::create(0.5f));
    }
    // The label waits for the fade and the bounce, 0.65 seconds in all.
    item_ = unseen(addItem());
    item_->setPosition(item_->getPosition() + kDrop);
    run(item_, FadeIn::create(0.15f), rill::EaseBounceOut::create(rill::MoveBy::create(0.5f, -kDrop)),
        call([this] { showLabel(); }));

    for (const Vec2 share : {Vec2(0.2f, 0.5f), Vec2(0.4f, 0.2f), Vec2(0.6f, 0.8f), Vec2(0.8f, 0.1f)})
        place(this, Smoke::create(), Vec2(288, 470) + item_->getContentSize().at(share), kItem)
            ->startAnimation(0, 1, 0.5f);
}

void SupportZelkieGetCutin::showLabel() {
    const std::string words = record(zelkieId_).getItemName() + "\n" + text("common_bonus_popup_get", "をゲット！");
    label_ = boxed(bodyLabel(words, 38, livesInWater() ? Color3B(0, 120, 159) : palette::kBrown), {580, 120});
    place(this, label_, {426, 315}, kItem);
    // Opacity 9 of 255 is the starting point; the FadeIn below takes it to full.
    lift(label_, 9);
    run(label_, together(FadeIn::create(0.7f), sinkBack()), delay(0.7f), call([this] { whiteout(); }));
}

void SupportZelkieGetCutin::whiteout() {
    SoundManager::playShineSE();
    // Without a shader the item keeps its colours, and the sequence goes on all the same.
    if (auto* shader = makeWhiteout(2))
        item_->setGLProgramState(shader);
    run(place(this, unseen(sprite("images/fullscreen_getzelkie_light.png")), {331, 559}, kItem), FadeIn::create(1),
        delay(2), RemoveSelf::create());

    Sprite* cover = place(this, unseen(sprite("images/fullscreen_getzelkie_white.png")),
                          {visible_.visibleCenter.x, 140}, Vec2(0.5f, 0), kFlash);
    // The cover is opaque after 2.5 seconds and the swap comes at 3, when the light is removed as
    // well, so neither change is seen. The removal stands last because it ends the cover's
    // remaining actions.
    run(cover, delay(1.5f), FadeIn::create(1), delay(0.5f), call([this] { swapToZelkie(); }), FadeOut::create(1),
        call([this] { showZelkieLabel(); }), RemoveSelf::create());
}

void SupportZelkieGetCutin::swapToZelkie() {
    // Hidden and not removed, because showZelkieLabel gives the same label its second text.
    label_->setVisible(false);
    item_->removeFromParent();
    // A fresh sprite is free of the whitening shader and stands at full opacity in its final
    // place.
    item_ = addItem();
    creature_ = SupportZelkieObject::create(zelkieId_);
    if (!creature_)
        return;
    place(this, creature_, creaturePosition_, kCreature)->setFlipped(true);
}

void SupportZelkieGetCutin::showZelkieLabel() {
    SoundManager::playZelkieGetSE();
    label_->setString(replaceSupportZelkieNameTag(
        text("support_zelkie_did_buy_popup_desc", "[[support_zelkie_name]]が\nいけすに来たみたいだよ"),
        record(zelkieId_).getName()));
    // From the full size again, so that an item's long name does not leave the arrival shrunk.
    label_->setDimensions(0, 0);
    // The first sinking left the label at 315, so it starts from 335 here and comes back to 315.
    lift(boxed(label_, {580, 120}), 0);
    label_->setVisible(true);
    // creature_ is still null when the swap could not make a creature; the text and the prompt
    // then follow without the greeting.
    const auto greet = [creature = creature_] {
        if (creature)
            creature->playAnimation("tap", [creature] { creature->playAnimation("wait", true); });
    };
    run(label_, together(sinkBack(), FadeIn::create(0.7f)), call(greet), delay(2), call([this] { showProceedText(); }));
    place(this, ConfettiLayer::create(), {visible_.visibleCenter.x, 916})->addPapers(30);
}

void SupportZelkieGetCutin::showProceedText() {
    // German needs the fit: "Tippen zum Fortfahren ▶" is 291 wide, and on the narrowest window the screen ends 129 to
    // the right of its middle.
    place(this, fit(bodyLabel(text("fishing_result_cutin_proceed", "画面タップで次へ▶"), 22, palette::kWhite), 240),
          {617, 33}, kBars);
    tapEnabled_ = true;
}

void SupportZelkieGetCutin::close() {
    // Needed again for what was added after init, so that it fades along with the scenery.
    cascadeOpacity(this);
    // The callback runs after the half-second fade, while the layer is still in the scene.
    run(this, FadeOut::create(0.5f), call(std::move(onClosed_)), RemoveSelf::create());
    SoundManager::getInstance()->fadeBGMTo(1, 1);
}

} // namespace bramfin
