#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Layer.h"
#include "game/league/map/MapCell.h"
#include "game/ui/Behaviour.h"

#include <vector>

namespace rill {
class EventListener;
class EventListenerCustom;
} // namespace rill

namespace bramfin {

class BramfinBase;
class Hero;
class LayoutFile;
class ScrollViewEx;

/// Whether the fish may enter a match now. One at its level cap gets its last match without a league point.
bool canEnterMatch();

/// The current league as a map that scrolls sideways: a cell for each match, and the breeder and the fish on the one
/// that is next. Tapping that cell opens the match's popup. Under the map a strip calls to compete, or counts down
/// until the league point is back.
class MapLayer : public rill::Layer {
public:
    /// After a win the two start on the cell before, and move on once the layer is shown.
    static MapLayer* create(bool afterWin) { return rill::make<MapLayer>(afterWin); }
    ~MapLayer() override;

    using Layer::init;
    virtual bool init(bool afterWin);
    void onEnterTransitionDidFinish() override;

    /// If so, `notif::kMapWinEffectDidFinish` is still to be posted, or has only just been.
    bool isWinAnimationPending() const { return winAnimationPending_; }

    /// Scrolls to the far end of the map and back.
    void startNewLeagueEffect(Callback onFinished);

    // The win animation, in order.
    void startWinAnimation();
    void openNextBall();
    void goNextCell();
    void showCurrent();

    /// The time left until the league point is back, on every tick while it is missing.
    void updateCountdown();

private:
    void addSubFooter();
    void showCallToCompete();
    void addLeaves(int mapId);
    void addCells(const LayoutFile& layout, int mapId);
    void addTeam();
    void standOn(const MapCell* cell, Competition::EnemyType type);
    Vec2 fishSpotOn(const MapCell* cell, Competition::EnemyType type) const;
    Vec2 offsetToCentre(const MapCell* cell) const;
    void showReadiness(bool ready);
    void openDetailPopup();
    void prepareWinAnimation();
    void showWinIcon();

    const VisibleArea visible_;

    rill::Sprite* subFooter_ = nullptr;
    Label* subFooterCaption_ = nullptr;
    Label* countdownLabel_ = nullptr; ///< Null when the point was there at the start.
    Node* countdownIcon_ = nullptr;
    rill::RefPtr<rill::EventListenerCustom>
        secTickListener_; ///< Null when no countdown runs; held, as a director reset may free it first.
    /// Held, as a director reset may free them before this goes.
    std::vector<rill::RefPtr<rill::EventListener>> listeners_;

    ScrollViewEx* scrollView_ = nullptr;
    Node* container_ = nullptr;
    Hero* breeder_ = nullptr;
    BramfinBase* fish_ = nullptr;

    MapCell::Standing<ActorBase> nextBall_;
    MapCell::Standing<Node> lastWinMark_;
    MapCell* lastWonCell_ = nullptr;
    Competition::EnemyType lastWonEnemyType_ = Competition::EnemyType::Ordinary;
    Competition::EnemyType currentEnemyType_ = Competition::EnemyType::Ordinary;

    MapCell* currentCell_ = nullptr;
    Node* activeMarker_ = nullptr;
    Node* currentLabelPlate_ = nullptr;

    bool newLeagueEffectRunning_ = false;
    bool afterWin_ = false;
    bool winAnimationPending_ = false;
    bool entered_ = false;
    float savedScrollOffset_ = 0; ///< The x that centres the current cell.
    float fishShadowOffset_ = 0;
};

} // namespace bramfin
