#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/controls/MyLabel.h"

namespace rill {
class EventListenerTouchOneByOne;
}

namespace bramfin {

class ActorBase;

/// Announces a catch: the fish pops up, a title says how rare it is, and the fisherman has his say, a remark to a tap.
class FishingResultCutin : public rill::Layer, public MyLabelDelegate {
public:
    /// Any other rarity is presented as common.
    static constexpr int kUncommon = 2;
    static constexpr int kRare = 3;

    /// Past the tutorial this records that a restart goes back to the fight.
    static FishingResultCutin* create(int rarity) { return rill::make<FishingResultCutin>(rarity); }

    FishingResultCutin();
    ~FishingResultCutin() override;

    using Layer::init;
    virtual bool init(int rarity);

    /// In the tutorial the mayor speaks, and only once. Set it before the animation.
    virtual bool isTutorial() const { return tutorial_; }
    virtual void setTutorial(bool tutorial) { tutorial_ = tutorial; }

    /// The remark has been typed out, or a touch has completed it.
    virtual void onCommentShown();
    virtual void showBramfin();
    virtual std::string getTitleText() const;
    virtual std::string getCommentText() const;

    /// The tap after the last remark. The layer stays.
    virtual void handleTap();

    /// The second remark: the fish's bonus, by its rarity. A catch that is no Bramfin has no bonus to tell of, so the
    /// special catch says a remark of its own here.
    virtual std::string getBonusText() const;

    /// `onFinished` is called for the tap after the last remark.
    void showAnimation(Callback onFinished);

protected:
    /// Brings up the shadow, then makes the catch, placed and posed, and springs it up out of the shadow; then the
    /// title, and `cry` once the catch is there.
    void showCatch(std::function<Node*()> makeCatch, Callback cry);

private:
    enum TapState { kIdle, kCommentTyping, kCommentShown, kBonusTyping, kReadyToFinish };

    void onTextShown() override { onCommentShown(); }
    void showShines();
    void showRareShines();
    void showTitle();
    void showComment();
    void showCommentBox();
    void showProceedText();
    void advance();

    bool tutorial_ = false;
    int tapState_ = kIdle;
    Size visibleSize_;
    Vec2 visibleOrigin_;
    Vec2 centerPosition_;
    Callback onFinished_;
    int rarity_ = 1;
    /// The touch has completed a remark, and must not also move on.
    bool skipNextRelease_ = false;
    ActorBase* speaker_ = nullptr;
    MyLabel* commentLabel_ = nullptr;
    rill::EventListenerTouchOneByOne* touchListener_ = nullptr;
    Label* proceedLabel_ = nullptr;
};

} // namespace bramfin
