#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Behaviour.h"
#include "game/ui/controls/MyLabel.h"

namespace bramfin {

class ActorBase;

/// Announces a catch: the fish pops up, a title says how rare it is, and the fisherman has his say, a remark to a tap.
class FishingResultCutin : public rill::Layer, private MyLabelDelegate {
public:
    /// Any other rarity is presented as common.
    static constexpr int kUncommon = 2;
    static constexpr int kRare = 3;

    /// Past the tutorial this records that a restart goes back to the fight.
    static FishingResultCutin* create(int rarity) { return rill::make<FishingResultCutin>(rarity); }

    using Layer::init;
    bool init(int rarity);

    /// In the tutorial the mayor speaks, and only once. Set it before the animation.
    bool isTutorial() const { return tutorial_; }
    void setTutorial(bool tutorial) { tutorial_ = tutorial; }

    /// `onFinished` is called for the tap after the last remark. The layer stays.
    void showAnimation(Callback onFinished);

protected:
    /// What has been caught, to be centred where a fish would be.
    virtual Node* makeCatch() const;
    virtual void playCatchSound() const;
    virtual std::string getTitleText() const;
    virtual std::string getCommentText() const;

    /// The second remark. There is none where it is empty.
    virtual std::string getBonusText() const;

    /// The tap after the last remark.
    virtual void handleTap();

private:
    enum class TapState { Ignored, Typing, Typed };

    void listenForTaps();
    void showBramfin();
    void showShines();
    void showRareShines();
    void showTitle();
    void showComment();
    void showCommentBox();
    void say(std::string_view remark);
    void onTextShown() override;
    void advance();

    int rarity_ = 1;
    bool tutorial_ = false;
    Callback onFinished_;
    TapState tapState_ = TapState::Ignored;
    bool skipNextRelease_ = false; ///< The touch has completed a remark, and must not also dismiss it.
    std::string nextRemark_;
    ActorBase* speaker_ = nullptr;
    MyLabel* comment_ = nullptr;
    Node* proceedHint_ = nullptr;
};

} // namespace bramfin
