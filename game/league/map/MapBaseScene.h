#pragma once

#include "engine/core/RefPtr.h"
#include "game/ui/scene/BaseScene.h"

#include <vector>

namespace rill {
class EventListener;
class Menu;
class MenuItem;
} // namespace rill

namespace bramfin {

class MapLayer;
class MapRewardLayer;
class MyMenuItem;

/// The league's screen: the map and the list of rewards as two tabs, and the notices that are due on arriving.
/// It is reached through CompetitionLoadingScene, which prepares the opponent's fish.
class MapBaseScene : public BaseScene {
public:
    static MapBaseScene* create(bool afterWin) { return rill::make<MapBaseScene>(afterWin); }
    /// Null when the screen cannot be built.
    static rill::Scene* createScene(bool afterWin);
    ~MapBaseScene() override;

    using BaseScene::init;
    virtual bool init(bool afterWin);
    void onEnterTransitionDidFinish() override;

    enum Tab { kMapTab = 0, kRewardTab = 1 };
    void switchTab(int tab);
    void setFooterEnabled(bool enabled);
    void moveToHome();
    void showAgainPopup();
    void startNewLeagueEffect();

protected:
    void onBackKey() override;

private:
    void addFooter();
    void showDueNotice();

    rill::Layer* contentLayer_ = nullptr;
    MapLayer* mapLayer_ = nullptr;
    MapRewardLayer* rewardLayer_ = nullptr;
    rill::Menu* footerMenu_ = nullptr;
    rill::MenuItem* mapButton_ = nullptr;
    rill::MenuItem* rewardButton_ = nullptr;
    MyMenuItem* backButton_ = nullptr; ///< Null during the tutorial.
    int currentTab_ = kMapTab;
    bool footerEnabled_ = true;
    bool entered_ = false;
    /// Held, as a director reset may free them before this goes.
    std::vector<rill::RefPtr<rill::EventListener>> listeners_;
};

} // namespace bramfin
