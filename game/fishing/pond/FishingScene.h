#pragma once

#include "game/ui/scene/BaseScene.h"
#include "game/ui/talk/TextBox.h"

namespace bramfin {

class ActorBase;
class MyMenuItem;

/// The fishing pond, where the fisherman offers three rods. The choice changes nothing: the new fish is drawn and
/// saved as the screen is built.
class FishingScene : public BaseScene, private TextBoxDelegate {
public:
    /// In place of the pattern of a fish that was drawn before. So is 0.
    static constexpr int kNewFish = -1;

    /// After a `mishap`, a catch that was no fish, the fisherman apologises.
    static rill::Scene* createScene(int patternId, bool mishap) { return makeScene<FishingScene>(patternId, mishap); }

    using BaseScene::init;
    bool init(int patternId, bool mishap);
    void onEnterTransitionDidFinish() override;

private:
    struct OfferedRod {
        MyMenuItem* button = nullptr;
        Node* shadow = nullptr;
    };

    void addScenery();
    void showHero();
    void showChara();
    void showText(std::size_t line);
    void showRod();
    void onAllTextShown() override;
    void setRodsEnabled(bool enabled);
    void showConfirm(std::size_t rod);
    void moveOut(std::size_t rod);

    int patternId_ = 0;
    bool reFishing_ = false;
    bool entered_ = false;
    std::vector<std::string> lines_; ///< The last one offers the rods.
    std::vector<OfferedRod> rods_;
    ActorBase* hero_ = nullptr;
    ActorBase* fisherman_ = nullptr;
    TextBox* textBox_ = nullptr;
};

} // namespace bramfin
