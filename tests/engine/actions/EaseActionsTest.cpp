/*
 * Checks the eases as plain functions from time to progress. Nearly every check goes through a
 * move by 1 along x on a new node, so the node's position is the eased progress itself and can be
 * compared with a number or with a tween function. The remaining tests look at what reverse() and
 * clone() return, and at the duration an ease takes over from its action.
 */
#include "tests/engine/actions/ActionTest.h"

namespace rill {
namespace {

using EaseActionsTest = test::ActionTest;

// Jumps straight to the given time, with no frames in between, and reads x before the node is used
// for anything else. The node is new for each call, so results do not add up.
float positionAt(Action* action, float time) {
    Node* node = Node::create();
    action->startWithTarget(node);
    action->update(time);
    action->stop();
    return node->getPositionX();
}

TEST_F(EaseActionsTest, EveryEaseFollowsItsCurve) {
    constexpr std::array kTimes{0.0f, 0.2f, 0.45f, 0.8f, 0.95f, 1.0f};
    MoveBy* move = MoveBy::create(1, Vec2(1, 0));
    // The quadratic rows show how to work the numbers out: at 0.2 the first gives 0.2 * 0.2 =
    // 0.04, the second 1 - 0.8 * 0.8 = 0.36 and the third 2 * 0.04 = 0.08. Exponential rows may
    // miss 0 or 1 at their ends, and elastic and back rows leave that range on the way.
    const std::pair<ActionEase*, std::array<double, kTimes.size()>> cases[] = {
        {EaseQuadraticActionIn::create(move), {0, 0.04, 0.2025, 0.64, 0.9025, 1}},
        {EaseQuadraticActionOut::create(move), {0, 0.36, 0.6975, 0.96, 0.9975, 1}},
        {EaseQuadraticActionInOut::create(move), {0, 0.08, 0.405, 0.92, 0.995, 1}},
        {EaseCubicActionIn::create(move), {0, 0.008, 0.09113, 0.512, 0.85737, 1}},
        {EaseQuarticActionIn::create(move), {0, 0.0016, 0.04101, 0.4096, 0.81451, 1}},
        {EaseQuarticActionOut::create(move), {0, 0.5904, 0.90849, 0.9984, 0.99999, 1}},
        {EaseQuarticActionInOut::create(move), {0, 0.0128, 0.32805, 0.9872, 0.99995, 1}},
        {EaseQuinticActionIn::create(move), {0, 0.00032, 0.01845, 0.32768, 0.77378, 1}},
        {EaseQuinticActionOut::create(move), {0, 0.67232, 0.94967, 0.99968, 1, 1}},
        {EaseSineIn::create(move), {0, 0.04894, 0.23959, 0.69098, 0.92154, 1}},
        {EaseSineOut::create(move), {0, 0.30902, 0.64945, 0.95106, 0.99692, 1}},
        {EaseSineInOut::create(move), {0, 0.09549, 0.42178, 0.90451, 0.99384, 1}},
        {EaseExponentialIn::create(move), {0, 0.00291, 0.0211, 0.249, 0.70611, 0.999}},
        {EaseExponentialOut::create(move), {0, 0.75, 0.95581, 0.99609, 0.99862, 1}},
        {EaseExponentialInOut::create(move), {0.00049, 0.00781, 0.25, 0.99219, 0.99902, 0.99951}},
        {EaseElasticIn::create(move, 0.3f), {0, -0.00195, 0.01105, -0.125, 0.35355, 1}},
        {EaseElasticOut::create(move, 0.3f), {0, 1.125, 1.04419, 1.00195, 0.99931, 1}},
        {EaseBackIn::create(move), {0, -0.04645, -0.09839, 0.2942, 0.78059, 1}},
        {EaseBackOut::create(move), {0, 0.7058, 1.06525, 1.04645, 1.00392, 1}},
        {EaseBackInOut::create(move), {0, -0.09256, 0.25941, 1.09256, 1.01118, 1}},
        {EaseBounceIn::create(move), {0, 0.06, 0.24984, 0.6975, 0.98109, 1}},
        {EaseBounceOut::create(move), {0, 0.3025, 0.81891, 0.94, 0.98453, 1}},
        {EaseBounceInOut::create(move), {0, 0.11375, 0.46219, 0.88625, 0.99406, 1}},
    };
    for (int row = 0; const auto& [ease, progress] : cases) {
        SCOPED_TRACE(row++);
        // Each time runs on a clone, so the ease in the table and the move that the rows share are
        // not started themselves.
        for (std::size_t i = 0; i < kTimes.size(); ++i)
            EXPECT_NEAR(positionAt(ease->clone(), kTimes[i]), progress[i], 1e-5) << kTimes[i];
    }
}

TEST_F(EaseActionsTest, AReverseMirrorsThePaceExceptForPolynomials) {
    MoveBy* move = MoveBy::create(1, Vec2(1, 0));
    EXPECT_FLOAT_EQ(positionAt(EaseBackIn::create(move)->reverse(), 0.2f), -tweenBackOut(0.2f));
    EXPECT_FLOAT_EQ(positionAt(EaseElasticIn::create(move, 0.4f)->reverse(), 0.2f), -tweenElasticOut(0.2f, 0.4f));
    // The polynomial keeps its own curve and just the move is turned round: -(0.2 * 0.2) = -0.04.
    // The two above change to the opposite curve, and the elastic one takes its period of 0.4
    // along.
    EXPECT_FLOAT_EQ(positionAt(EaseQuadraticActionIn::create(move)->reverse(), 0.2f), -tweenQuadIn(0.2f));
}

TEST_F(EaseActionsTest, TheCurvesEndWhereTheirFormulasTakeThem) {
    // The exponential ends keep the remainders of their formulas: tweenExpoIn(1) is 2^0 - 0.001 =
    // 0.999, and tweenExpoInOut(0) is half of 2^-10. Rounding them to 0 or 1 would fail here.
    const std::pair<float, float> cases[] = {
        {tweenBounceOut(1), 1.0f},
        {tweenBounceOut(0.5f), 0.765625f},
        {tweenElasticOut(0.5f, 0.3f), 1.015625f},
        {tweenExpoIn(1), 0.999f},
        {tweenExpoInOut(0), 0.00048828125f},
        {tweenExpoInOut(1), 0.99951172f},
        {tweenBackOut(0.5f), 1.0876975f},
        {tweenBounceTime(0.54545456f), 0.75f},
    };
    for (int row = 0; const auto& [value, expected] : cases)
        EXPECT_FLOAT_EQ(value, expected) << row++;
}

// Also true for a class derived from Expected, and false for null, so a reverse or clone that was
// not made fails the check as well.
template <class Expected>
bool is(const Action* action) {
    return dynamic_cast<const Expected*>(action) != nullptr;
}

TEST_F(EaseActionsTest, ReversesAndClonesAreEasesOfTheirOwnClasses) {
    MoveBy* move = MoveBy::create(1, Vec2(1, 0));
    EXPECT_TRUE(is<EaseBackIn>(EaseBackOut::create(move)->reverse()));
    EXPECT_TRUE(is<EaseExponentialOut>(EaseExponentialIn::create(move)->reverse()));
    EXPECT_TRUE(is<EaseSineInOut>(EaseSineInOut::create(move)->reverse()));
    EXPECT_TRUE(is<EaseQuarticActionOut>(EaseQuarticActionOut::create(move)->reverse()));
    EXPECT_TRUE(is<EaseBounce>(EaseBounceOut::create(move)->reverse()));
    EXPECT_TRUE(is<EaseBounceOut>(EaseBounceOut::create(move)->clone()));
    EXPECT_TRUE(is<EaseElastic>(EaseElasticOut::create(move, 0.3f)->clone()));
    // The class alone would not show whether the period was copied; this value is the one
    // tweenElasticOut gives for a period of 0.3.
    EXPECT_FLOAT_EQ(positionAt(EaseElasticOut::create(move, 0.3f)->clone(), 0.5f), 1.015625f);

    // The base paces nothing, and makes no copy of itself.
    ActionEase* ease = EaseBackOut::create(move);
    EXPECT_EQ(ease->getInnerAction(), move);
    // Naming the class bypasses the override, which would otherwise answer for EaseBackOut.
    EXPECT_EQ(ease->ActionEase::clone(), nullptr);
    EXPECT_EQ(ease->ActionEase::reverse(), nullptr);
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
}

TEST_F(EaseActionsTest, AnEaseKeepsTheDurationThatItsActionHadAndBacksOutPastItsEnd) {
    ScaleTo* scale = ScaleTo::create(2, 1.0f);
    ActionEase* ease = EaseBackOut::create(scale);
    scale->setDuration(5);
    EXPECT_FLOAT_EQ(ease->getDuration(), 2);

    Node* node = Node::create();
    node->setScale(0.5f);
    ease->startWithTarget(node);
    ease->update(0.5f);
    // Halfway, the curve stands at 1.0877, so the scale is 0.5 + 0.5 * 1.0877 = 1.0438, beyond the
    // target of 1 to which it then returns.
    EXPECT_NEAR(node->getScale(), 1.0438f, 1e-4);
    ease->update(1);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
}

} // namespace
} // namespace rill
