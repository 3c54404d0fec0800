#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/fish/GrowthType.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

class ActorBase;
class BramfinHomeObject;

/// The pond itself: a view that the player drags and zooms over the water and the shore above it. It builds all that
/// lives there, and stages the fish's presentations.
///
/// Positions in the pond are those of the view's container.
class HomeUniteScrollLayer : public rill::extension::ScrollView, private rill::extension::ScrollViewDelegate {
public:
    static HomeUniteScrollLayer* create() { return rill::make<HomeUniteScrollLayer>(); }
    ~HomeUniteScrollLayer() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    /// These switch the dragging, and everything that is in the pond now.
    void enableTouch() { switchTouch(true); }
    void disableTouch() { switchTouch(false); }

    /// Fills the width that the window has now.
    void fitToWindow();
    /// The nearest offset that shows nothing but pond.
    rill::Vec2 clampOffset(rill::Vec2 offset) const;

    /// The layer of the fish and the food, which the scene may lift out of the pond for a while.
    rill::Layer* getFrontLayer() const { return frontLayer_; }
    /// Takes it back.
    void setFrontLayer(rill::Layer* layer);

    /// A place under water and out of sight, for the player to find by scrolling.
    rill::Vec2 randomHiddenPosition() const;

    /// Brings the fish to the middle to celebrate. The pond stays locked afterwards, as the scene is about to end.
    void startLevelMaxAnimation(Callback onDone);

private:
    void buildWater(int fieldId);
    void buildShore();
    void buildSurface(int fieldId);
    void buildFront();
    /// Puts a fish made elsewhere into the pond, or a new one where there is none.
    void addBramfin(rill::Vec2 position, BramfinHomeObject* fish = nullptr);
    rill::Vec2 homePosition() const;
    void listenForEvents();

    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;
    void switchTouch(bool enabled);

    void placeTreasure(rill::Vec2 position);
    void addLevelupBonusObject(int level);
    void addFind(ActorBase* find, rill::Vec2 position);
    void awaitRandomEvent();
    void addRandomEventObject();

    // The presentations, in HomeUniteScrollLayerPresentations.cpp.
    void dropBramfin();
    void addSplashBubble();
    void holdPond(bool stopsEating);
    void centerOnBramfin(Callback onArrive);
    void startChangeBramfinCutin(GrowthType type, bool isNewPattern);
    void changeAnimation(Callback onWhite);
    void replaceBramfin();
    void finishChangeBramfinCutin(GrowthType type, bool isNewPattern);
    void showNewPatternBonusPopup();
    void showNewPatternTutorial();
    void endChangeCutin();

    Node* pondContent_ = nullptr;
    rill::RefPtr<rill::Layer> frontLayer_;
    Node* bramfinLayer_ = nullptr;
    BramfinHomeObject* bramfin_ = nullptr;
    Node* foodLayer_ = nullptr;
    int homeStage_ = 0;
    rill::Sprite* backgroundSprite_ = nullptr;
    rill::Node* surfaceSprite_ = nullptr;
    bool isShowingUpper_ = false;
    bool presentationRunning_ = false;
};

/// The surface of a field's water, which flickers between its two pictures.
rill::Node* makeWaterSurface(int fieldId);

} // namespace bramfin
