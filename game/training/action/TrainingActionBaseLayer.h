#pragma once

#include "engine/scene/Layer.h"
#include "game/data/training/TrainingManager.h"
#include "game/ui/Behaviour.h"

#include <string_view>

namespace bramfin {

class BramfinBase;
class Hero;
class LayoutFile;
class TrainingItemObject;

/// The stage of a training: its place, its apparatus, the breeder and the fish. The fish hits the apparatus, at first
/// steadily and then hard, until a fade brings the result. A subclass says what one hit looks like.
class TrainingActionBaseLayer : public rill::Layer {
public:
    using Grade = TrainingManager::ResultType;

    using Layer::init;
    /// False for an unknown training, and for one without a position file.
    virtual bool init(int trainingId, Grade grade);

    virtual void startTrainingAction();
    /// `onFinished` is called once the result pose is in view.
    void startHardTrainingAction(Callback onFinished);
    /// Names the grade over the fish, which jumps for joy from then on. `onFaded` is called when the name has gone.
    void showSuccessMark(Grade grade, Callback onFaded);
    void stopJumping();
    void showExclamation();
    /// The breeder and the fish run off to the right.
    void moveOut(Callback onGone);

protected:
    /// In seconds.
    struct Intervals {
        float normal = 1;
        float hard = 0.2f;
    };

    /// In seconds, from where the fish starts to the apparatus.
    static constexpr float kLunge = 0.06f;
    static constexpr float kFastLunge = 0.03f;

    virtual Intervals getIntervals() const { return {}; }
    virtual void attack() = 0;
    virtual void attackFast() = 0;
    virtual void startHardHits();
    virtual void showResult();

    /// Moves the fish through one hit, cutting the last one short.
    template <class... Steps>
    void runHit(Steps*... steps) {
        runExclusively(fishNode(), rill::Sequence::create(steps...));
    }
    /// The same for the apparatus.
    template <class... Steps>
    void runReaction(Steps*... steps) {
        runExclusively(itemNode(), rill::Sequence::create(steps...));
    }

    // Steps for those two.
    rill::ActionInterval* toTarget(float seconds) const;
    rill::ActionInterval* toStart(float seconds) const;
    static rill::CallFunc* thud();
    /// Finishes a lunge: the thud, and the way back.
    rill::ActionInterval* recoil(float seconds) const;
    /// Plays a label of the apparatus once, and lets it rest again.
    rill::CallFunc* playItem(std::string_view label);

    BramfinBase* getFish() const { return fish_; }
    TrainingItemObject* getItem() const { return item_; }
    /// Whether the result pose is set.
    bool isFinished() const { return finished_; }
    rill::Vec2 getItemPosition() const { return marks_.item; }

private:
    /// Where everyone stands.
    struct Marks {
        rill::Vec2 item;
        rill::Vec2 heroResult;
        rill::Vec2 fishStart;
        rill::Vec2 fishTarget;
        rill::Vec2 fishResult;
    };

    static void runExclusively(Node* actor, rill::Action* action);
    Node* fishNode() const;
    Node* itemNode() const;
    void addActors(int trainingId, const LayoutFile& positions);
    void fade(const Callback& onFinished);
    void removeExclamation();

    Grade grade_ = Grade::Normal;
    Marks marks_;
    TrainingItemObject* item_ = nullptr;
    Hero* hero_ = nullptr;
    BramfinBase* fish_ = nullptr;
    Node* exclamation_ = nullptr;
    bool finished_ = false;
};

} // namespace bramfin
