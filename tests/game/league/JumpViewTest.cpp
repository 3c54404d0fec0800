/*
 * Checks how the better of two jump heights picks a view, and where that view lets both jumps
 * peak.
 */
#include "game/league/match/JumpView.h"

#include <gtest/gtest.h>

namespace bramfin {
namespace {

constexpr float kScreenHeight = 1136;

TEST(JumpView, TheBetterJumpChoosesTheView) {
    // The heights sit on both sides of each threshold: 2999 is still level 1, 3000 is level 2, and
    // 10000 opens level 3.
    for (const auto& [height, level] : {std::pair{1, 1}, {2999, 1}, {3000, 2}, {9999, 2}, {10000, 3}, {90000, 3}})
        EXPECT_EQ(JumpView::showing(height).level, level) << height;
}

TEST(JumpView, OnlyTheHighestViewLeavesAFishInABubble) {
    EXPECT_TRUE(JumpView::showing(10000).needsBalloon(9999));
    EXPECT_FALSE(JumpView::showing(12000).needsBalloon(10000));
    EXPECT_FALSE(JumpView::showing(9999).needsBalloon(1));
}

TEST(JumpView, EveryJumpPeaksBetweenTheBarsAndTheBetterOneHigher) {
    EXPECT_FLOAT_EQ(JumpView::showing(10000).rise(10000, kScreenHeight), 250);
    // The peak is 1136 - 200 = 936, the same limit that the pairs below must keep.
    EXPECT_FLOAT_EQ(JumpView::showing(25000).rise(25000, kScreenHeight), kScreenHeight - 200);

    for (const auto& [better, worse] : {std::pair{40, 20}, {3000, 20}, {53000, 40000}}) {
        const JumpView view = JumpView::showing(better);
        EXPECT_LE(view.rise(better, kScreenHeight), kScreenHeight - 200);
        EXPECT_GT(view.rise(better, kScreenHeight), view.rise(worse, kScreenHeight));
        EXPECT_GE(view.rise(worse, kScreenHeight), 200);
    }
}

} // namespace
} // namespace bramfin
