/*
 * Wraps an actor or a picture in a node whose own position is the point on the ground. The body
 * hangs from that node with an offset, which keeps two kinds of movement apart: journeys move the
 * node, while jumps, shakes and spins move the body. A table of roles supplies the size and the
 * animation labels, so callers need not know which actor they have. `init` must succeed first,
 * because the other methods read `role_` and `body_`.
 */
#include "game/story/TalkFigure.h"

#include "game/characters/BramfinBase.h"
#include "game/characters/Creatures.h"
#include "game/characters/Hero.h"
#include "game/characters/People.h"
#include "game/characters/SupportZelkieObject.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

#include <algorithm>

namespace bramfin {
namespace {

/// A figure above this line is in the air or afloat, and casts no shadow.
constexpr float kHorizonY = 560;

// Fixes the arguments of `create` at compile time, which leaves a plain function pointer that the
// table can hold: `cast<Character, 1>` calls `Character::create(1)`.
template <class Actor, auto... arguments>
ActorBase* cast() {
    return Actor::create(arguments...);
}

ActorBase* castCurrentFish() {
    return BramfinBase::createCurrent();
}

ActorBase* castHeron() {
    Skeel* heron = Skeel::create();
    if (heron)
        heron->loadShadow();
    return heron;
}

} // namespace

// The defaults suit a person of ordinary size, so a row is written out just as far as its last
// difference.
struct TalkFigure::Role {
    std::string_view name;
    // Null for a prop, which `init` handles before it would call this.
    ActorBase* (*make)();
    Kind kind = Kind::Person;
    float scale = 0.78f;
    float height = 260; ///< On the stage, that is after scaling.
    std::string_view resting = "wait";
    std::string_view walking = "walk";
    // Also the label for a figure that comes to rest above the horizon.
    std::string_view flying = "surprise";
};

// The tables are static, so `role_` may keep pointing at the result. A name outside the cast is no
// error here: "lantern" gives the prop role, and `init` then looks for
// "images/event_prop_lantern.png".
const TalkFigure::Role& TalkFigure::findRole(std::string_view name) {
    static constexpr Role kProp{"", nullptr, Kind::Prop, 1};
    static constexpr Role kCast[] = {
        {"hero", cast<Hero>},
        {"mayor", cast<Mayor>},
        {"mayor_intro", cast<MayorIntro>},
        {"dace", cast<Character, 1>},
        {"postman", cast<Character, 2>},
        {"miller", cast<Character, 3>},
        {"minnow", cast<Character, 4>, Kind::Person, 0.78f, 200},
        {"baker", cast<Character, 5>},
        {"doctor", cast<Character, 6>},
        {"granny", cast<Character, 7>},
        {"gudgeon", cast<Character, 8>},
        {"fish", castCurrentFish, Kind::Fish, 0.55f, 130, "hop", "hop", "hop-plain"},
        {"wild_fish", cast<BramfinBase, false, PatternSlot::Mine>, Kind::Fish, 0.55f, 130, "hop", "hop", "hop-plain"},
        {"retired_fish", cast<BramfinBase, true, PatternSlot::Prev>, Kind::Fish, 1, 260, "wait", "wait", "wait"},
        {"drakkow", cast<Drakkow>, Kind::Person, 0.6f, 230, "wait", "walk", "happy"},
        {"skeel", castHeron, Kind::Person, 0.7f, 310, "wait", "wait", "attack"},
        {"zapling", cast<SupportZelkieObject, 1>, Kind::Person, 1.2f, 200, "wait", "wait", "wait"},
        {"dozewood", cast<SupportZelkieObject, 3>, Kind::Person, 1.2f, 240, "wait", "wait", "wait"},
    };
    const auto* role = std::ranges::find(kCast, name, &Role::name);
    return role != std::end(kCast) ? *role : kProp;
}

bool TalkFigure::init(std::string_view name) {
    role_ = &findRole(name);
    if (role_->kind == Kind::Prop) {
        body_ = sprite("images/event_prop_" + std::string(name) + ".png");
        place(this, body_, {0, body_->getContentSize().height / 2});
        return true;
    }

    actor_ = role_->make();
    if (!actor_)
        return false;
    body_ = actor_;
    actor_->setScale(role_->scale);

    // The shadow is what tells where on its canvas an actor stands.
    const float feetY = actor_->createShadow(role_->resting)->getPositionY();
    // Puts the feet on the node's origin. On a canvas 400 high with the shadow at 60 and a scale
    // of 0.5, the centre goes to (200 - 60) * 0.5 = 70, and the feet, 140 canvas units below it,
    // come to 0.
    place(this, actor_, {0, (actor_->getContentSize().height / 2 - feetY) * role_->scale});
    return true;
}

TalkFigure::Kind TalkFigure::getKind() const {
    return role_->kind;
}

// A picture is not scaled, so its own height serves; an actor's canvas may be taller than the
// figure, hence the table.
float TalkFigure::getHeight() const {
    return actor_ ? role_->height : body_->getContentSize().height;
}

void TalkFigure::pose(std::string_view label) {
    if (actor_)
        actor_->playAnimation(label, true);
}

// Call it before the journey starts, since the side to face is judged from the present position. A
// destination straight above or below counts as facing right.
void TalkFigure::setOff(Vec2 destination, bool throughAir) {
    if (!actor_)
        return;
    actor_->setFlipped(destination.x < getPositionX());
    pose(throughAir ? role_->flying : role_->walking);
    if (throughAir)
        actor_->removeShadow();
}

// Undoes what `setOff` changed. A person right of the centre is flipped to look inwards, while a
// fish is left unflipped on either side. At exactly 560 a figure still stands on the ground; above
// that it keeps its flying label and has no shadow.
void TalkFigure::settle() {
    if (!actor_)
        return;
    actor_->setFlipped(role_->kind == Kind::Person && getPositionX() > kScreenCenter.x);
    const bool isAloft = getPositionY() > kHorizonY;
    if (isAloft)
        actor_->removeShadow();
    else
        actor_->showShadow();
    pose(isAloft ? role_->flying : role_->resting);
}

// Since the body does the jumping, the figure's position stays put, and a journey or an emote that
// reads it meanwhile is not thrown off.
float TalkFigure::jump() {
    constexpr float kSeconds = 0.45f;
    SoundManager::playJumpSE();
    if (actor_)
        actor_->pinShadowToGround();
    run(body_, rill::JumpBy::create(kSeconds, {}, 110, 1));
    return kSeconds;
}

float TalkFigure::shake() {
    constexpr float kSwingSeconds = 0.07f;
    constexpr int kSwings = 4;
    auto* swing =
        rill::Sequence::create(rill::RotateTo::create(kSwingSeconds, -7), rill::RotateTo::create(kSwingSeconds, 7));
    run(body_, rill::Repeat::create(swing, kSwings), rill::RotateTo::create(kSwingSeconds, 0));
    // Four swings of two turns and one turn back to upright: 9 * 0.07 = 0.63 seconds.
    return (2 * kSwings + 1) * kSwingSeconds;
}

float TalkFigure::spin() {
    constexpr float kSeconds = 0.9f;
    if (actor_)
        actor_->removeShadow();
    // Three full turns relative to the start. The reset to 0 keeps the 1080 degrees from adding
    // up, as `shake` turns to absolute angles.
    run(body_, rill::EaseSineInOut::create(rill::RotateBy::create(kSeconds, 3 * 360)),
        call([this] { body_->setRotation(0); }));
    return kSeconds;
}

} // namespace bramfin
