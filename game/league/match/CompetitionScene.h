#pragma once

#include "engine/core/RefPtr.h"
#include "game/data/career/MatchRules.h"
#include "game/ui/scene/BaseScene.h"

#include <vector>

namespace rill {
class EventListenerCustom;
class EventListenerTouchOneByOne;
} // namespace rill

namespace bramfin {

class CompetitionCommentaryTextBox;
class MenuItemFile;
class CompetitionStageLayer;
class CompetitionYellLayer;

/// The current match. It is decided as the screen is built; all that follows is a show, in which the screen passes the
/// word between the stage and the commentator. Only the high score is written here: the next screen pays.
class CompetitionScene : public BaseScene {
public:
    /// The creature that cheers, 0 for none, and how its cheer goes (a `SupportResult`).
    static CompetitionScene* create(int supporterId, int supportResult) {
        return rill::make<CompetitionScene>(supporterId, supportResult);
    }
    static rill::Scene* createScene(int supporterId, int supportResult);
    ~CompetitionScene() override;

    using BaseScene::init;
    bool init(int supporterId, int supportResult);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;

    // The show, in order.
    void showJumpCutin();
    void shake();
    void showResult();
    void showResultPopup();
    void skip();

private:
    void buildHeader(const Competition& match);
    void listenToTheShow();
    void endSkippingOnceReady();
    void leave();
    bool isWon() const { return playerJumpHeight_ >= opponentJumpHeight_; }

    MaskedInt supporterId_;
    MaskedInt supportResult_;
    MaskedInt opponentJumpHeight_;
    MaskedInt playerJumpHeight_;
    bool stageReady_ = false;
    bool commentaryReady_ = false;
    bool skipEnabled_ = false;
    CompetitionStageLayer* stage_ = nullptr;
    CompetitionCommentaryTextBox* commentaryBox_ = nullptr;
    CompetitionYellLayer* yellLayer_ = nullptr;
    MenuItemFile* skipButton_ = nullptr;
    /// Held, as a director reset may free them before this goes.
    std::vector<rill::RefPtr<rill::EventListenerCustom>> listeners_;
    rill::EventListenerTouchOneByOne* touchListener_ = nullptr;
};

} // namespace bramfin
