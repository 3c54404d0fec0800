#pragma once

#include "game/data/league/CompetitionManager.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

class BramfinBase;

/// The billing of a master's or a favourite's match: the title, the names and the two fish, for about seven seconds.
/// It takes no input and saves nothing, and hands the support on to the match.
class CompetitionOpeningScene : public BaseScene {
public:
    static rill::Scene* createScene(MatchSupport support) { return makeScene<CompetitionOpeningScene>(support); }
    using BaseScene::init;
    bool init(MatchSupport support);

    void onEnterTransitionDidFinish() override;

private:
    void showLine();
    void showTitle();
    void showName();
    void dropName(const std::string& name, float x);
    void showBramfin();
    void slideIn(BramfinBase* fish, float outward);
    void finish();

    MatchSupport support_;
    Node* background_ = nullptr;
    Node* titlePlate_ = nullptr;
};

} // namespace bramfin
