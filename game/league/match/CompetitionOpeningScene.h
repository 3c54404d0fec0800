#pragma once

#include "game/data/league/CompetitionManager.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

class BramfinBase;

/// The billing of a master's or a favourite's match: the title, the names and the two fish, for about seven seconds.
/// It takes no input and saves nothing, and hands the support on to the match.
class CompetitionOpeningScene : public BaseScene {
public:
    /// The creature that cheers, 0 for none, and how its cheer goes (a `SupportResult`), for the match.
    static CompetitionOpeningScene* create(int supporterId, int supportResult) {
        return rill::make<CompetitionOpeningScene>(supporterId, supportResult);
    }
    static rill::Scene* createScene(int supporterId, int supportResult);

    using BaseScene::init;
    virtual bool init(int supporterId, int supportResult);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // The billing, each stage starting the next.
    void showTitle();
    void showName();
    void showBramfin();
    void finish();

private:
    void showLine();
    void dropName(const std::string& name, float x);
    void slideIn(BramfinBase* fish, float outward);

    const VisibleArea visible_;
    Node* titlePlate_ = nullptr;
    Node* background_ = nullptr;
    int supporterId_ = 0;
    int supportResult_ = 0;
};

} // namespace bramfin
