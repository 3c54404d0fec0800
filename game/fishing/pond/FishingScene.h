#pragma once

#include "game/data/database/Masked.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/talk/TextBox.h"

namespace rill {
class Menu;
}

namespace bramfin {

class Character;
class Hero;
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
    virtual bool init(int patternId, bool mishap);
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    void onAllTextShown() override;

    void addScenery();
    void showHero();
    void showChara();
    void showText();
    void sayLine(std::size_t line);
    void showRod();
    void offerRods();
    void showConfirm();
    void moveOut();

    Hero* hero_ = nullptr;
    Character* fisherman_ = nullptr;
    rill::RefPtr<rill::EventListener> touches_;
    TextBox* textBox_ = nullptr;
    rill::Menu* rodMenu_ = nullptr;
    MaskedInt patternId_;
    std::vector<MyMenuItem*> rodButtons_;
    std::vector<Node*> rodShadows_;
    int chosenRod_ = 0; ///< The tag, 1 to 3, of the rod tapped last.
    bool rodsSelectable_ = false;
    bool rodsShown_ = false;
    bool reFishing_ = false;
    bool mishap_ = false;
    bool entered_ = false;
};

} // namespace bramfin
