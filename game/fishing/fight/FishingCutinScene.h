#pragma once

#include "game/ui/scene/BaseScene.h"

namespace bramfin {

class HeroFishing;
class Rod;

/// The fight with the fish on the hook, which lasts the longer the rarer the fish is. It ends in the announcement of
/// the catch.
class FishingCutinScene : public BaseScene {
public:
    static FishingCutinScene* create(int patternId) { return rill::make<FishingCutinScene>(patternId); }
    /// Null when the screen cannot be built.
    static rill::Scene* createScene(int patternId);

    using BaseScene::init;
    virtual bool init(int patternId);
    /// Called under the white flash that ends the fight.
    virtual void showResult();
    void onEnterTransitionDidFinish() override;

    /// Begins the wait for a bite.
    void startAnimation();

    // The fight, in order. A rarer fish fights more rounds.
    void startHitAction();
    void startFirstFight() { startFight(0); }
    void startSecondFight() { startFight(1); }
    void startThirdFight() { startFight(2); }
    void startCatchAction();

protected:
    int getRarity() const { return rarity_; }

private:
    void addScenery();

    /// `round` counts from 0.
    void startFight(int round);

    int rarity_ = 1;
    int patternId_ = 0;
    HeroFishing* hero_ = nullptr;
    Rod* rod_ = nullptr;
    bool isWrongCatch_ = false;
};

} // namespace bramfin
