#pragma once

#include "game/ui/scene/BaseScene.h"

namespace bramfin {

class HeroFishing;
class Rod;

/// The fight with the fish on the hook, which lasts the longer the rarer the fish is. It ends in the announcement of
/// the catch.
class FishingCutinScene : public BaseScene {
public:
    static rill::Scene* createScene(int patternId) { return makeScene<FishingCutinScene>(patternId); }

    using BaseScene::init;
    bool init(int patternId);
    void onEnterTransitionDidFinish() override;

protected:
    /// Begins the wait for a bite.
    void startAnimation();

    /// Called under the white flash that ends the fight.
    virtual void showResult();

    int getRarity() const { return rarity_; }

private:
    void addScenery();
    void startHitAction();

    /// `round` counts from 0.
    void startFight(int round);
    void startCatchAction();

    int rarity_ = 1;
    bool isWrongCatch_ = false;
    HeroFishing* hero_ = nullptr;
    Rod* rod_ = nullptr;
};

} // namespace bramfin
