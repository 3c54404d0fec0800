#pragma once

#include "game/ui/scene/BaseScene.h"

namespace bramfin {

class ActorBase;
class RetirementGotMedalLayer;
class RetirementScoreSprite;

/// The ceremony at the end of a career: the walk home at sunset, the score card and the medal. It grants nothing;
/// the talk that follows does.
class RetirementScene : public BaseScene {
public:
    static rill::Scene* createScene() { return makeScene<RetirementScene>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;
    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    /// The steps of the ceremony. A tap moves on only from those that wait for one.
    enum State {
        kEntering = 0,
        kTitleShown = 1,
        kTitleHiding = 2,
        kFirstPageShown = 3,
        kSecondPageShown = 4,
        kMedalComing = 5,
        kMedalShown = 6,
        kLeaving = 7,
    };

    void addScenery();
    void addWalkers();
    void addTitle();
    void start();
    void showTitle();
    void hideTitle();
    void showScore();
    void handleTap();
    void showMedal();
    void runOut();
    void fadeOut();

    const VisibleArea visible_; ///< As the window showed it when the ceremony began.
    RetirementScoreSprite* scoreSprite_ = nullptr;
    RetirementGotMedalLayer* medalLayer_ = nullptr;
    int state_ = kEntering;
    rill::RefPtr<rill::EventListener> touches_; ///< One by one: it claims every touch, and taps at its end.
    Node* curtain_ = nullptr;
    ActorBase* fish_ = nullptr; ///< The fish or the Drakkow. Null when the breeder walks alone.
    ActorBase* hero_ = nullptr;
    Node* titleLayer_ = nullptr;
    std::vector<Node*> backgrounds_; ///< From right to left, at first.
    bool noFish_ = false;
};

} // namespace bramfin
