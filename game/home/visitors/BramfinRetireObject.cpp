/*
 * Carries a retired fish across the pond under a water-coloured shader and names it when touched.
 * init() picks the record, loads its pictures and starts the tint, but the fish stays put until
 * startSwimming() is called. Movement is a scheduled update under the key kSwim: showName() takes
 * it off, and the label's own action sequence puts it back through resumeSwimming(). nameShown_
 * spans that pause and keeps a second touch from starting another label.
 */
#include "game/home/visitors/BramfinRetireObject.h"

#include "engine/director/Director.h"
#include "engine/renderer/GLProgramState.h"
#include "game/base/Notifications.h"
#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/data/fish/B.h"
#include "game/data/fish/RetireBramfinData.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/pond/PondShaders.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Layout.h"

#include <cmath>

namespace bramfin {
namespace {

using namespace rill;

constexpr std::string_view kAnimation = "bramfin_retirement/Bramfin_Relieve.flb";
constexpr std::string_view kIntoBlue = "shaders/blue-fadein.fsh";
constexpr std::string_view kOutOfBlue = "shaders/blue-fadeout.fsh";
constexpr std::string_view kSwim = "swim";

} // namespace

BramfinRetireObject::~BramfinRetireObject() = default;

bool BramfinRetireObject::init() {
    const RetireBramfinData retired;
    // Zero stands for no particular fish, and updateSwim() writes it back once the latest one has
    // been in view.
    const int latest = B::getInstance()->getBgBramfinGeneration();
    RetireBramfinRecord fish = latest != 0 ? retired.loadByGeneration(latest) : retired.loadRandom();
    // The fish retired last may have no row, when storing it failed: any other retired fish then comes instead, and a
    // record that was not found is not shown at all, as it has no pictures.
    if (fish.patternId == 0 && latest != 0)
        fish = retired.loadRandom();
    if (fish.patternId == 0)
        return false;

    // One animation file serves all retired fish, and the prefix chooses the pictures, so the
    // sheet is unloaded and the prefix set before loading. Gender 1 with pattern 12 reads from
    // "male/12/".
    unloadSpriteSheet(kAnimation);
    setImageNamePrefix(kAnimation, format("%s/%d/", fish.gender == 1 ? "male" : "female", fish.patternId));
    if (!loadAnimation(kAnimation))
        return false;

    name_ = fish.name;
    generation_ = fish.generation;
    powerText_ = NumberUtil::formatCP(static_cast<std::uint64_t>(NumberUtil::parseLongLong(fish.power)));
    playAnimation("wait", true);
    fade(kIntoBlue, 2);
    removeShadow();
    setSwallowTouches(true);
    return true;
}

void BramfinRetireObject::startSwimming(float endX) {
    endX_ = endX;
    schedule([this](float seconds) { updateSwim(seconds); }, kSwim);
}

// Moves 30 units a second to the right, which is half a unit in a frame of a sixtieth of a second.
void BramfinRetireObject::updateSwim(float seconds) {
    constexpr float kSpeed = 30;
    constexpr float kWellInView = 400;
    setPosition(getPosition() + Vec2(kSpeed * seconds, std::sin(seconds)));
    if (getPositionX() > endX_) {
        unschedule(kSwim);
        post(notif::kBramfinRetireObjectMoveDidFinish);
        // Removal comes last, since it can release the fish and no member may be used after it.
        removeFromParent();
    } else if (getPositionX() > kWellInView && !std::exchange(passedMark_, true)) {
        // From x 400 on the latest fish counts as seen, so the next object draws at random;
        // passedMark_ lets this run once. A fish removed earlier leaves the generation in place,
        // and so does an endX of 300, as the first branch then wins.
        B::getInstance()->setBgBramfinGeneration(0);
    }
}

bool BramfinRetireObject::onTouchBegan(Touch* touch, Event* event) {
    const bool isOnFish = ActorBase::onTouchBegan(touch, event);
    if (isOnFish && !nameShown_) {
        SoundManager::playBramfinCrySE();
        showName();
    }
    // A touch on the fish is claimed even while the name is up; it merely skips the cry and the
    // label.
    return isOnFish;
}

void BramfinRetireObject::showName() {
    unschedule(kSwim);
    nameShown_ = true;
    fade(kOutOfBlue, 2);

    const std::string caption = format(
        "%s %s\n%s", format(text("note_bramfin_status_generation_value", "%d代目"), generation_), name_, powerText_);
    Label* name = outlinedLabel(caption, 18, {229, 95, 21}, 4);
    name->setAdditionalKerning(-0.9f);
    name->setLineHeight(22);
    const Vec2 rise(0, 20);
    // The label is a child of the fish and would shrink or grow with it, so offset and scale are
    // divided by the fish's scale. At scale 0.5 the offset becomes (154, 306) and the label's
    // scale 2.
    place(this, LabelUtil::addOutlineBehind(name), Vec2(77, 153) / getScale());
    name->setScale(1 / getScale());
    // Starts 20 lower and transparent, so that the rise below ends at the intended place.
    name->setPosition(name->getPosition() - rise);
    name->setOpacity(0);
    // The label rises for 0.3 seconds and stays for 3; the fish swims on as the label starts its
    // last 0.3 seconds of fading.
    run(name, together(EaseBackOut::create(MoveBy::create(0.3f, rise)), FadeIn::create(0.3f)), delay(3),
        call([this] { resumeSwimming(); }), together(MoveBy::create(0.3f, -rise), FadeOut::create(0.3f)),
        RemoveSelf::create());
}

void BramfinRetireObject::resumeSwimming() {
    fade(kIntoBlue, 1);
    schedule([this](float seconds) { updateSwim(seconds); }, kSwim);
    nameShown_ = false;
}

// Restarts the tint from the current frame with the water colour of this moment. If the shader
// cannot be had, the fish keeps the look it has.
void BramfinRetireObject::fade(std::string_view shaderFile, float seconds) {
    GLProgramState* shader = loadPondShader(shaderFile, ShaderFor::Actor);
    if (!shader)
        return;
    const Director* director = Director::getInstance();
    shader->setUniformFloat("u_frameInterval", director->getAnimationInterval());
    shader->setUniformInt("u_CurrentFrame", static_cast<int>(director->getTotalFrames()));
    shader->setUniformFloat("u_ChangeTime", seconds);
    const Color4F water(HomeManager::getInstance()->getBramfinColor());
    shader->setUniformVec4("u_overlayColor", {water.r, water.g, water.b, water.a});
    shader->applyUniforms();
    setGLProgramState(shader);
}

} // namespace bramfin
