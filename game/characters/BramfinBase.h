#pragma once

#include "engine/actions/Action.h"
#include "game/characters/ActorBase.h"
#include "game/characters/patterns/PatternSlot.h"

namespace bramfin {

/// A fish. It faces right, and every size is drawn on the same canvas, shrunk about its middle.
///
/// Its labels are "wait", "eat", "hop" (bouncing on the ground), "hop-plain" (flapping on the spot), "hop-water-plain",
/// "stop", "fly" and "appeal".
class BramfinBase : public ActorBase {
public:
    /// With `usePattern` the fish wears the slot's textures, if they are complete; otherwise it is the plain one.
    static BramfinBase* create(bool usePattern, PatternSlot slot) { return rill::make<BramfinBase>(usePattern, slot); }
    static BramfinBase* create(bool usePattern, GrowthType size) { return create(usePattern, slotOf(size)); }
    /// The player's fish, at its present size and in its pattern.
    static BramfinBase* createCurrent() { return rill::make<BramfinBase>(&BramfinBase::reloadCurrent); }

    ~BramfinBase() override;

    using ActorBase::init;
    /// With a `partPrefix`, only the textures of that label need to be there. Starts "wait".
    bool init(bool usePattern, PatternSlot slot, std::string_view partPrefix = {});
    /// Initialises the fish as the player's, or brings it up to date after it has grown.
    bool reloadCurrent();

    virtual GrowthType getGrowthType() const { return growthType_; }

    void startBobbing();
    void stopBobbing();
    /// `x` is in the parent's space.
    void faceTowards(float x) { setFlipped(x <= getPositionX()); }
    void jump(float seconds, float height);

    /// How far above a full-grown fish's the shadow of "hop" lies, in the parent's space.
    float getJumpShadowY() const;
    /// Moves a small fish down to the ground on which a full-grown one would hop.
    void alignToJumpShadow() { setPositionY(getPositionY() - getJumpShadowY()); }

    rill::Node* createShadow(std::string_view label, float alpha = kShadowAlpha) override;
    /// Shrink a full-grown fish's shadow to a small fish's, and move it with the body towards the canvas's middle.
    void scaleShadowForMini(rill::Node* shadow) const;
    void scaleShadowForMicro(rill::Node* shadow) const;

private:
    float shrinkTowardsMiddle(float y) const;
    void scaleShadow(rill::Node* shadow, GrowthType size) const;

    GrowthType growthType_ = GrowthType::Normal;
    /// Null until the fish bobs.
    rill::RefPtr<rill::Action> bobbing_;
};

void playBramfinCrySE(bool loop = false, float volume = 1, bool cache = true);

} // namespace bramfin
