#pragma once

#include "game/ui/scene/BaseScene.h"

namespace bramfin {

class ActorBase;

/// The ceremony at the end of a career: the walk home at sunset, the score card and the medal. It grants nothing;
/// the talk that follows does.
class RetirementScene : public BaseScene {
public:
    static rill::Scene* createScene() { return makeScene<RetirementScene>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

private:
    void addScenery();
    void addWalkers();
    void addTitle();
    void start();
    void showTitle();
    void hideTitle();
    void showScore();
    void showMedal();
    void runOut();
    void fadeOut();

    const VisibleArea visible_;      ///< As the window showed it when the ceremony began.
    Callback onTap_;                 ///< What the next tap does. Empty while something moves.
    std::vector<Node*> backgrounds_; ///< From right to left, at first.
    ActorBase* companion_ = nullptr; ///< The fish or the Drakkow. Null when the breeder walks alone.
    float companionX_ = 0;           ///< Where it walks, once it has come in.
    ActorBase* hero_ = nullptr;
    Node* title_ = nullptr;
    Node* curtain_ = nullptr;
};

} // namespace bramfin
