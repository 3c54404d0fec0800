#pragma once

#include "game/ui/scene/BaseScene.h"

namespace bramfin {

/// Shows the fish that has been caught, to be kept and named, or let go for another try.
class FishingResultScene : public BaseScene {
public:
    static rill::Scene* createScene() { return makeScene<FishingResultScene>(false); }

    /// The tutorial's card leaves the pond spirit out.
    using BaseScene::init;
    virtual bool init(bool tutorial);

protected:
    virtual void makeButtons();

    /// Adds the button that keeps the fish.
    void addAcceptButton(Vec2 position);

    /// Called once the fish has its name.
    virtual void moveToNextScene();

private:
    const VisibleArea visible_; ///< As the window showed it when the card was made.

    void addNameRow();
    void addRow(float y, std::string_view caption, std::string_view value);
    void reFishingConfirm();
    void showNamePopup();
};

} // namespace bramfin
