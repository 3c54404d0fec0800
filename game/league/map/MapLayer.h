#pragma once

#include "engine/scene/Layer.h"
#include "game/league/map/MapCell.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

class BramfinBase;
class Hero;
class LayoutFile;
class ScrollViewEx;

/// The current league as a map that scrolls sideways: a cell for each match, and the breeder and the fish on the one
/// that is next. Tapping that cell opens the match's popup.
class MapLayer : public rill::Layer {
public:
    /// After a win the two start on the cell before, and move on once the layer is shown.
    static MapLayer* create(bool afterWin) { return rill::make<MapLayer>(afterWin); }
    using Layer::init;
    bool init(bool afterWin);
    void onEnterTransitionDidFinish() override;

    /// If so, `notif::kMapWinEffectDidFinish` is still to be posted, or has only just been.
    bool isWinAnimationPending() const { return winAnimationPending_; }

    /// Scrolls to the far end of the map and back.
    void startNewLeagueEffect(Callback onFinished);

private:
    void addLeaves(int mapId);
    void addCells(const LayoutFile& layout, int mapId);
    void addTeam();
    void standOn(const MapCell* cell);
    Vec2 fishSpotOn(const MapCell* cell) const;
    Vec2 offsetToCentre(const MapCell* cell) const;
    void showReadiness(bool ready);
    void openDetailPopup();

    // The win animation, in order.
    void prepareWinAnimation();
    void startWinAnimation();
    void openNextBall();
    void goNextCell();
    void showWinIcon();
    void showCurrent();

    ScrollViewEx* scrollView_ = nullptr;
    Node* container_ = nullptr;
    Hero* breeder_ = nullptr;
    BramfinBase* fish_ = nullptr;
    MapCell* currentCell_ = nullptr;
    Node* activeMarker_ = nullptr;
    MapCell::Standing<ActorBase> nextBall_;
    MapCell* lastWonCell_ = nullptr;
    MapCell::Standing<Node> lastWinMark_;
    bool winAnimationPending_ = false;
    bool newLeagueEffectRunning_ = false;
    bool entered_ = false;
};

} // namespace bramfin
