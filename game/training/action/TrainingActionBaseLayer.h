#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Layer.h"
#include "game/base/LayoutFile.h"
#include "game/data/training/TrainingManager.h"
#include "game/ui/Behaviour.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bramfin {

class BramfinBase;
class Hero;
class TrainingItemObject;

/// The stage of a training: its place, its apparatus, the breeder and the fish. The fish hits the apparatus, at first
/// steadily and then hard, until a fade brings the result. A subclass says what one hit looks like.
class TrainingActionBaseLayer : public rill::Layer {
public:
    using Grade = TrainingManager::ResultType;

    TrainingActionBaseLayer();

    using Layer::init;
    /// False for an unknown training, and for one without a position file.
    virtual bool init(int trainingId, Grade grade);
    virtual void startTrainingAction();
    /// `onFinished` is called once the result pose is in view.
    virtual void startHardTrainingAction(Callback onFinished);

protected:
    /// Sets the result pose, under the black of the fade.
    virtual void showResult();
    virtual void attack() = 0;
    virtual void attackFast() = 0;

public:
    /// The black fade around the result pose, which then calls the stored finish callback.
    void fade();
    /// Names the grade over the fish, which jumps for joy from then on. `onFaded` is called when the name has gone.
    void showSuccessMark(Grade grade, Callback onFaded);
    void stopJumping();
    void showExclamation();
    /// The breeder and the fish run off to the right.
    void moveOut(Callback onGone);

protected:
    /// In seconds, from where the fish starts to the apparatus.
    static constexpr float kLunge = 0.06f;
    static constexpr float kFastLunge = 0.03f;

    /// Moves the fish through one hit, cutting the last one short.
    template <class... Steps>
    void runHit(Steps*... steps) {
        runExclusively(fish_, rill::Sequence::create(steps...));
    }
    /// The apparatus's reaction to a hit. It is tagged as the hit is, so that the result pose can cut it short, but a
    /// new hit leaves it running unless the kind stops it.
    template <class... Steps>
    void runReaction(Steps*... steps) {
        runTagged(item_, rill::Sequence::create(steps...));
    }
    void stopReaction();

    // Steps for those two.
    rill::ActionInterval* toTarget(float seconds) const;
    rill::ActionInterval* toStart(float seconds) const;
    static rill::CallFunc* thud();
    /// Finishes a lunge: the thud, and the way back.
    rill::ActionInterval* recoil(float seconds) const;
    /// Plays a label of the apparatus once, and lets it rest again; but once the result pose is set, the apparatus
    /// keeps it, for every kind: a hit that ended after it would otherwise put it back to rest.
    rill::CallFunc* playItem(std::string_view label);
    /// The same, but a reaction that comes due after the result pose is set plays nothing.
    rill::CallFunc* playItemUnlessFinished(std::string_view label);

    /// For a kind that starts its hard hits in its own way.
    void storeFinishCallback(Callback onFinished) { onFinished_ = std::move(onFinished); }
    void scheduleFade();

    Hero* getHero() const { return hero_; }
    BramfinBase* getFish() const { return fish_; }
    TrainingItemObject* getItem() const { return item_; }
    /// Whether the result pose is set.
    bool isFinished() const { return finished_; }
    /// A point of the position file, such as {"item"} or {"bramfin", "result"}.
    rill::Vec2 positionOf(std::initializer_list<std::string> path) const;

    // In seconds; a kind may set its own in its initialisation.
    float normalInterval_ = 1;
    float hardInterval_ = 0.2f;

private:
    static void runExclusively(Node* actor, rill::Action* action);
    static void runTagged(Node* actor, rill::Action* action);
    void removeExclamations();

    rill::Size visibleSize_;
    rill::Vec2 visibleOrigin_;
    rill::Vec2 visibleCenter_;
    int trainingId_ = 0;
    Hero* hero_ = nullptr;
    BramfinBase* fish_ = nullptr;
    TrainingItemObject* item_ = nullptr;
    Grade grade_ = Grade::Normal;
    Callback onFinished_;
    std::vector<rill::RefPtr<rill::Node>> exclamations_;
    std::optional<LayoutFile> positions_;
    rill::Vec2 fishStart_;
    rill::Vec2 fishTarget_;
    bool finished_ = false;
};

} // namespace bramfin
