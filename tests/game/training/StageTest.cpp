/*
 * Puts training stages on a test screen and checks what their apparatus, fish, shadow and captions
 * do at set moments. The fixture's build() makes a stage and adds it to the screen; a test then
 * starts the normal or the hard action, or calls one effect directly, moves time on, and inspects
 * the stage's children by type. Many of the expected values hold only at the moment they are read,
 * so the order of the calls and the sums of the waits matter. Stages are taken off again at the
 * end of a pass, so that the next pass finds just its own.
 */
#include "engine/core/Scheduler.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Props.h"
#include "game/data/training/TrainingManager.h"
#include "game/training/action/TrainingActionLayers.h"
#include "game/ui/Layout.h"
#include "tests/support/ScreenTest.h"

#include <gtest/gtest.h>

#include <array>

namespace bramfin::test {
namespace {

using Grade = TrainingManager::ResultType;

class StageTest : public ScreenTest {
protected:
    // The id must name an existing training, because it is dereferenced right after the check. The
    // checks are EXPECT since a fatal ASSERT cannot be used in a function that returns a value.
    TrainingActionBaseLayer* build(int trainingId, Grade grade) {
        const Training* training = TrainingManager::getInstance()->getTraining(trainingId);
        EXPECT_NE(training, nullptr);
        TrainingActionBaseLayer* stage = createTrainingActionLayer(*training, grade);
        EXPECT_NE(stage, nullptr);
        screen()->addChild(stage);
        return stage;
    }

    // A timer is looked up by its key together with the stage as its target, so the answer
    // concerns this stage alone.
    static bool scheduled(const TrainingActionBaseLayer* stage, std::string_view key) {
        return stage->getScheduler()->isScheduled(key, stage);
    }

    // Looks at direct children only, in the parent's order, and also accepts types derived from T.
    // The result is empty when nothing matches, so a caller that takes front() relies on there
    // being at least one.
    template <class T>
    static std::vector<T*> childrenOf(const Node* parent) {
        std::vector<T*> found;
        for (Node* child : parent->getChildren()) {
            if (auto* node = dynamic_cast<T*>(child))
                found.push_back(node);
        }
        return found;
    }
};

TEST_F(StageTest, TheHardHitsEndInTheResultPoseAndTheFinishComesOnceTheScreenIsClear) {
    // Ids 1 to 4 cover the attack, jump, push and ball kinds once each.
    for (const int trainingId : {1, 2, 3, 4}) {
        TrainingActionBaseLayer* stage = build(trainingId, Grade::Normal);
        stage->startTrainingAction();
        advance(1.5f);
        int finished = 0;
        // A counter rather than a flag, so that a finish reported twice would show as 2.
        stage->startHardTrainingAction([&] { ++finished; });
        // The swap is immediate: with no time passed since the hard start, the normal hits' timer
        // is gone and the fade-out is already waiting.
        EXPECT_FALSE(scheduled(stage, "attack")) << trainingId;
        EXPECT_TRUE(scheduled(stage, "fadeout")) << trainingId;

        advance(1.9f + 0.5f + 0.05f); // the black has covered the stage, and the result pose is set
        EXPECT_FALSE(scheduled(stage, "attack_hard")) << trainingId;
        EXPECT_EQ(finished, 0) << trainingId;
        // The checks stand 2.45 s and 3.15 s after the hard start, so the finish has to fall
        // between the two.
        advance(0.1f + 0.5f + 0.1f);
        EXPECT_EQ(finished, 1) << trainingId;
        stage->removeFromParent();
    }
}

// A function template, so that each kind gives a plain function pointer that can be stored in the
// table of cases.
template <class Kind>
bool isA(const TrainingActionBaseLayer* stage) {
    return dynamic_cast<const Kind*>(stage) != nullptr;
}

TEST_F(StageTest, ThePlaceOfATrainingGivesItsKind) {
    struct Case {
        int trainingId; ///< of the places 1001 to 1005, in order
        bool (*isOfKind)(const TrainingActionBaseLayer*);
    };
    // Five places share four kinds: the first and the fifth are both attack stages.
    const Case cases[] = {{1, &isA<TrainingActionAttackLayer>},
                          {2, &isA<TrainingActionJumpLayer>},
                          {3, &isA<TrainingActionPushLayer>},
                          {4, &isA<TrainingActionBallLayer>},
                          {5, &isA<TrainingActionAttackLayer>}};
    for (const Case& c : cases) {
        TrainingActionBaseLayer* stage = build(c.trainingId, Grade::Normal);
        EXPECT_TRUE(c.isOfKind(stage)) << c.trainingId;
        stage->removeFromParent();
    }
}

/// A stage of one kind that can be made to hit once more after its result pose is set.
template <class Kind>
struct LateHit : Kind {
    using Kind::attack;
    using Kind::attackFast;
    using Kind::showResult;

    // The stage gets its result pose and then the late hit before it has a parent. The reaction is
    // therefore judged only after the caller has added the stage to the screen and let time pass.
    static TrainingActionBaseLayer* after(int trainingId, bool hard) {
        auto* stage = rill::make<LateHit>(trainingId, Grade::Normal);
        stage->showResult();
        hard ? stage->attackFast() : stage->attack();
        return stage;
    }
};

TEST_F(StageTest, AHitAfterTheResultPoseLeavesTheApparatusInItOnlyWhereItsKindHoldsItsReactionBack) {
    struct Case {
        const char* kind;
        TrainingActionBaseLayer* (*lateHit)(int trainingId, bool hard);
        int trainingId;
        bool hard;
        std::string_view label; ///< the apparatus's, once the reaction has come due
    };
    // The hit replaces the result pose everywhere except in two rows, the hard attack and the
    // jump, where "result1" is still the label afterwards.
    const Case cases[] = {
        {"attack", &LateHit<TrainingActionAttackLayer>::after, 1, false, "action"},
        {"attack", &LateHit<TrainingActionAttackLayer>::after, 1, true, "result1"},
        {"jump", &LateHit<TrainingActionJumpLayer>::after, 2, false, "result1"},
        {"ball", &LateHit<TrainingActionBallLayer>::after, 4, false, "action"},
        {"ball", &LateHit<TrainingActionBallLayer>::after, 4, true, "actionRush"},
    };
    for (const Case& c : cases) {
        TrainingActionBaseLayer* stage = c.lateHit(c.trainingId, c.hard);
        ASSERT_NE(stage, nullptr) << c.kind;
        screen()->addChild(stage);
        advance(0.2f);
        EXPECT_EQ(childrenOf<TrainingItemObject>(stage).front()->getCurrentLabel(), c.label)
            << c.kind << (c.hard ? ", hard" : ", normal");
        stage->removeFromParent();
    }
}

TEST_F(StageTest, TheBallKindLeavesTheFishsShadowOnTheGroundUntilTheResultGivesItBack) {
    TrainingActionBaseLayer* stage = build(4, Grade::Normal);
    auto* fish = childrenOf<BramfinBase>(stage).front();
    // The fish has no shadow of its own from the moment the stage is built, not just from the
    // first leap.
    EXPECT_EQ(fish->getShadow(), nullptr);
    const auto detached = [stage] {
        std::vector<Node*> shadows;
        for (Node* child : stage->getChildren()) {
            // The shadow that was taken from the fish is recognised as a DrawNode directly under
            // the stage at z-order 1.
            if (dynamic_cast<rill::DrawNode*>(child) && child->getLocalZOrder() == 1)
                shadows.push_back(child);
        }
        return shadows;
    };
    ASSERT_EQ(detached().size(), 1u);
    const Vec2 ground = detached().front()->getPosition();
    stage->startTrainingAction();
    advance(1.6f); // into the first leap
    EXPECT_EQ(detached().front()->getPosition(), ground);
    stage->startHardTrainingAction({});
    // Enough to pass the finish, which the first test sees within 3.15 s of the hard start. The
    // empty callback must be tolerated at that point.
    advance(3.2f);
    EXPECT_TRUE(detached().empty());
    EXPECT_NE(fish->getShadow(), nullptr);
    stage->removeFromParent();
}

TEST_F(StageTest, APushedApparatusCreepsNoFartherThanAHundredPointsAndStandsAtItsMarkForTheResult) {
    int trainingId = 1;
    // Finds the first training of the push kind instead of fixing its id; the search ends only
    // because such a training exists.
    while (TrainingManager::getInstance()->getTraining(trainingId)->getActionKind() != Training::ActionKind::Push)
        ++trainingId;
    TrainingActionBaseLayer* stage = build(trainingId, Grade::Normal);
    auto* item = childrenOf<TrainingItemObject>(stage).front();
    const Vec2 mark = item->getPosition();
    // Starting at 150 past the mark, the hit first brings the apparatus back to the limit of 100
    // and then pushes it one point, to 101. The push is over at 0.92 + 0.12 = 1.04 s, just before
    // the check.
    item->setPositionX(mark.x + 150); // as if it had been shoved that far
    stage->startTrainingAction();
    advance(1.1f); // the first hit comes at 0.92 s, and its push takes 0.12 s
    EXPECT_NEAR(item->getPositionX(), mark.x + 101, 0.01f) << "held at its limit, then one point on";

    stage->startHardTrainingAction({});
    float farthest = 0;
    for (int frame = 0; frame < 140; ++frame) {
        step();
        // The distance is taken at every frame, since a look at the end alone would miss an
        // overshoot in between.
        farthest = std::max(farthest, item->getPositionX() - mark.x);
    }
    EXPECT_LE(farthest, 101.01f);
    advance(1.5f);
    EXPECT_EQ(item->getPosition(), mark);
    stage->removeFromParent();
}

TEST_F(StageTest, EachGradeHasItsSparkAndCaption) {
    struct Case {
        Grade grade;
        bool atFish; ///< else the middle of the stage
        Vec2 offset;
        float fontSize;
    };
    for (const Case& c : {Case{Grade::Normal, true, {0, 0}, 40}, Case{Grade::Success, true, {0, 20}, 48},
                          Case{Grade::SuperSuccess, false, {426, 756}, 54}}) {
        // The grade named is the one asked for, whatever the stage was built with.
        TrainingActionBaseLayer* stage = build(1, Grade::Normal);
        const auto fish = childrenOf<BramfinBase>(stage);
        ASSERT_EQ(fish.size(), 1u);
        // Moves the fish off its usual place, so that a spark tied to the fish can be told from
        // one at a fixed point: Success expects (300, 520), SuperSuccess (426, 756).
        fish.front()->setPosition(300, 500);
        // The caption comes to rest 80 points above the fish's upper edge, hence half the fish's
        // height on top of its centre.
        const float captionY = 500 + 80 + fish.front()->getBoundingBox().size.height / 2;
        stage->showSuccessMark(c.grade, {});

        const auto sparks = childrenOf<rill::ParticleSystemQuad>(stage);
        ASSERT_EQ(sparks.size(), 1u);
        EXPECT_EQ(sparks.front()->getPosition(), (c.atFish ? Vec2(300, 500) : Vec2()) + c.offset);
        EXPECT_EQ(sparks.front()->getLocalZOrder(), 2);

        const auto captions = childrenOf<Label>(stage);
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_FLOAT_EQ(captions.front()->getTTFConfig().fontSize, c.fontSize);
        EXPECT_EQ(captions.front()->getTTFConfig().outlineSize, 6);
        EXPECT_EQ(captions.front()->getScale(), 1);
        EXPECT_EQ(captions.front()->getOpacity(), 0);
        // The caption starts fully transparent; by now it has reached its place.
        advance(0.55f);
        EXPECT_NEAR(captions.front()->getPositionX(), 300, 0.01f);
        EXPECT_NEAR(captions.front()->getPositionY(), captionY, 0.01f);
        stage->removeFromParent();
    }
}

TEST_F(StageTest, TheCaptionsStrokesFadeOnTheirOwnAfterItRises) {
    TrainingActionBaseLayer* stage = build(1, Grade::Success);
    stage->showSuccessMark(Grade::Success, {});
    advance(0.55f);
    Label* caption = childrenOf<Label>(stage).front();
    std::vector<rill::Sprite*> strokes = childrenOf<rill::Sprite>(caption);
    // The letters are sprites too, of a texture that no file holds.
    std::erase_if(strokes, [](const rill::Sprite* sprite) {
        return !sprite->getTexture() || sprite->getTexture()->getPath().empty();
    });
    ASSERT_EQ(strokes.size(), 4u);
    const float width = caption->getContentSize().width;
    // Two strokes on each side, with the right-hand pair measured from the caption's width, so the
    // places follow the length of the words.
    const std::array<Vec2, 4> places{Vec2{-22, 79}, Vec2{-32, 25}, Vec2{width + 23, 79}, Vec2{width + 33, 25}};
    for (std::size_t index = 0; index < places.size(); ++index) {
        EXPECT_EQ(strokes[index]->getPosition(), places[index]) << index;
        EXPECT_EQ(strokes[index]->getRotation(), 0) << index;
        EXPECT_FALSE(strokes[index]->isFlippedX()) << index;
    }
    advance(2.1f + 0.5f);
    // Reads each stroke's own opacity, which a fade of the caption alone would leave unchanged.
    for (const rill::Sprite* stroke : strokes)
        EXPECT_EQ(stroke->getOpacity(), 0);
}

TEST_F(StageTest, OneExclamationAtATimeAndNoneWhenTheyRunOff) {
    TrainingActionBaseLayer* stage = build(1, Grade::Normal);
    BramfinBase* fish = childrenOf<BramfinBase>(stage).front();
    const auto marks = [fish] {
        return std::ranges::count_if(fish->getChildren(), [](const Node* child) {
            const auto* mark = dynamic_cast<const rill::Sprite*>(child);
            return mark && mark->getLocalZOrder() == 2;
        });
    };
    // Counted beforehand, so that other sprites of the fish at the same z-order do not disturb the
    // comparison.
    const auto before = marks();
    stage->showExclamation();
    stage->showExclamation();
    EXPECT_EQ(marks(), before + 1);
    bool gone = false;
    stage->moveOut([&] { gone = true; });
    // The mark goes as soon as the run begins, without waiting for the callback.
    EXPECT_EQ(marks(), before);
    advance(1.1f);
    EXPECT_TRUE(gone);
}

} // namespace
} // namespace bramfin::test
