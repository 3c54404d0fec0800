#include "game/characters/BramfinBase.h"

#include "engine/actions/Actions.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/fish/B.h"
#include "game/data/league/CompetitionManager.h"
#include "game/services/sound/SoundManager.h"

namespace bramfin {

namespace {

constexpr float kBobbingHeight = 15;
constexpr float kBobbingSeconds = 1;
/// The share of a jump that is spent rising.
constexpr float kJumpRise = 0.625f;

struct SizeClass {
    std::string_view plainAnimation;
    /// How far the art is shrunk about the middle of the canvas.
    float bodyScale = 1;
    float shadowScale = 1;
};

SizeClass sizeClassOf(GrowthType size) {
    switch (size) {
    case GrowthType::Mini:
        return {"animations/actors/child1/Bramfin.flb", 0.77f, 0.85f};
    case GrowthType::Micro:
        return {"animations/actors/child2/Bramfin.flb", 0.77f * 0.77f, 0.7f};
    default:
        return {"animations/actors/Bramfin.flb"};
    }
}

GrowthType getOpponentGrowthType() {
    const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
    return match ? match->getEnemyGrowthType() : GrowthType::Normal;
}

} // namespace

bool BramfinBase::init(bool usePattern, PatternSlot slot, std::string_view partPrefix) {
    // A slot's number is its fish's growth type; the previous fish keeps 4, which is drawn full grown as every number
    // but 2 and 3 is.
    const GrowthType size = slot == PatternSlot::Enemy ? getOpponentGrowthType() : static_cast<GrowthType>(slot);
    const PatternManager* patterns = PatternManager::getInstance();
    const bool patterned = usePattern && patterns->hasTextures(slot, partPrefix);
    // The plain art is that of the fish's size, the opponent's too: full-grown art over the shadow of a small fish
    // would stand off the ground.
    if (!loadAnimation(patterned ? patterns->getAnimationPath(slot) : sizeClassOf(size).plainAnimation))
        return false;
    growthType_ = size;
    setAntiAlias(true); // Smooth from the start: the window's scale and the pond's zoom stretch it, scaled or not.
    loadCharacterJson("json/swf/character_1002.json");
    playAnimation("wait", true);
    return true;
}

BramfinBase::~BramfinBase() = default;

bool BramfinBase::reloadCurrent() {
    return init(true, slotOf(B::getInstance()->getGrowthType()));
}

// A second start replaces the bobbing under way, rather than adding a second one to it.
void BramfinBase::startBobbing() {
    stopBobbing();
    const auto drift = [](float height) {
        return rill::EaseSineInOut::create(rill::MoveBy::create(kBobbingSeconds, rill::Vec2{0, height}));
    };
    bobbing_ = rill::RepeatForever::create(rill::Sequence::create(drift(kBobbingHeight), drift(-kBobbingHeight)));
    runAction(bobbing_);
}

void BramfinBase::stopBobbing() {
    if (bobbing_)
        stopAction(bobbing_);
    bobbing_.reset();
}

void BramfinBase::jump(float seconds, float height) {
    runAction(rill::Sequence::create(
        rill::EaseQuadraticActionOut::create(rill::MoveBy::create(seconds * kJumpRise, rill::Vec2{0, height})),
        rill::EaseQuadraticActionIn::create(rill::MoveBy::create(seconds * (1 - kJumpRise), rill::Vec2{0, -height}))));
}

float BramfinBase::getJumpShadowY() const {
    const float ground = getShadowShape("hop").center.y;
    return getScaleY() * (shrinkTowardsMiddle(ground) - ground);
}

rill::Node* BramfinBase::createShadow(std::string_view label, float alpha) {
    rill::Node* shadow = ActorBase::createShadow(label, alpha);
    if (growthType_ == GrowthType::Mini)
        scaleShadowForMini(shadow);
    else if (growthType_ == GrowthType::Micro)
        scaleShadowForMicro(shadow);
    return shadow;
}

void BramfinBase::scaleShadowForMini(rill::Node* shadow) const {
    scaleShadow(shadow, GrowthType::Mini);
}

void BramfinBase::scaleShadowForMicro(rill::Node* shadow) const {
    scaleShadow(shadow, GrowthType::Micro);
}

// A shadow pinned to the ground is put back where it was by the actor, so only an unpinned one moves here.
void BramfinBase::scaleShadow(rill::Node* shadow, GrowthType size) const {
    const SizeClass sizeClass = sizeClassOf(size);
    shadow->setScale(shadow->getScaleX() * sizeClass.shadowScale, shadow->getScaleY() * sizeClass.shadowScale);
    const float middle = contentSize_.height / 2;
    shadow->setPositionY(middle + (shadow->getPositionY() - middle) * sizeClass.bodyScale);
}

float BramfinBase::shrinkTowardsMiddle(float y) const {
    const float middle = contentSize_.height / 2;
    return middle + (y - middle) * sizeClassOf(growthType_).bodyScale;
}

void playBramfinCrySE(bool loop, float volume, bool cache) {
    SoundManager::playBramfinCrySE(loop, volume, cache);
}

} // namespace bramfin
