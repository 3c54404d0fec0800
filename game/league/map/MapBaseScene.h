#pragma once

#include "game/ui/scene/BaseScene.h"

#include <array>

namespace rill {
class Menu;
class MenuItem;
} // namespace rill

namespace bramfin {

class MapLayer;
class MyMenuItem;

/// The league's screen: the map and the list of rewards as two tabs, and the notices that are due on arriving.
/// It is reached through CompetitionLoadingScene, which prepares the opponent's fish.
class MapBaseScene : public BaseScene {
public:
    static rill::Scene* createScene(bool afterWin) { return makeScene<MapBaseScene>(afterWin); }
    using BaseScene::init;
    bool init(bool afterWin);
    void onEnterTransitionDidFinish() override;

protected:
    void onBackKey() override;

private:
    struct Tab {
        Node* page = nullptr;
        rill::MenuItem* button = nullptr;
    };

    void addFooter(Node* rewards);
    void switchTab(const Node* page);
    void setFooterEnabled(bool enabled);
    void showDueNotice();
    void startNewLeagueEffect();
    void showAgainPopup();
    void moveToHome();

    MapLayer* map_ = nullptr;
    std::array<Tab, 2> tabs_;
    rill::Menu* footerMenu_ = nullptr;
    MyMenuItem* backButton_ = nullptr; ///< Null during the tutorial.
    bool footerEnabled_ = true;
    bool entered_ = false;
};

} // namespace bramfin
