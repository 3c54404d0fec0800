#pragma once

#include "game/ui/scene/BaseScene.h"
#include "game/ui/town/TownChildScene.h"

#include <array>

namespace bramfin {

/// The town: the coin shop, the special shop and the notebook side by side along one street, and a footer whose tabs
/// slide from one to another or lead back to the pond.
class TownScene : public BaseScene, public TownHub {
public:
    static constexpr int kTabCount = 3;

    /// Tabs count from 0.
    static rill::Scene* createScene(int tab) { return makeScene<TownScene>(tab); }
    using BaseScene::init;
    bool init(int tab);

    void onEnterTransitionDidFinish() override;
    void refreshNewIcons() override;

private:
    void addFooter();
    void selectTab(int tab, bool animated);
    void goHome();
    void onBackKey() override { goHome(); }

    Node* street_ = nullptr;
    Node* marker_ = nullptr;
    std::array<Node*, kTabCount> badges_{};
};

} // namespace bramfin
