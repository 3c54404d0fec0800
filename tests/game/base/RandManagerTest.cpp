/*
 * Compares the number generator with a copy of its own engine, so a draw that uses up one value
 * too many or too few spoils the comparisons after it.
 */
#include "game/base/RandManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace bramfin {
namespace {

TEST(RandManager, DrawsByMaskingAndRejecting) {
    constexpr std::uint32_t kSeed = 5489;
    RandManager& random = *RandManager::getInstance();
    random.seed(kSeed);
    EXPECT_EQ(random.getRandomInt(3, 3), 3);
    EXPECT_EQ(random.getRandomInt(0, -1), 0) << "an empty range draws nothing and gives its first end";
    EXPECT_EQ(random.next(), 3499211612U);

    std::mt19937 twin = random.getEngine();
    for (int draws = 0; draws < 200;) {
        // Ten results need four bits: the twin's value is masked to 0 to 15, and 10 to 15 are
        // thrown away. A kept 9 stands for 9 - 4 = 5.
        if (const int offset = static_cast<int>(twin() & 15); offset <= 9) {
            ASSERT_EQ(random.getRandomInt(-4, 5), offset - 4);
            ++draws;
        }
    }
    EXPECT_EQ(random.getRandomInt(0, 7), static_cast<int>(twin() & 7));
    using Limits = std::numeric_limits<int>;
    EXPECT_EQ(random.getRandomInt(Limits::min(), Limits::max()), static_cast<int>(twin()));
    EXPECT_NEAR(random.getRandomFloat(2, 6), 2 + 4 * (static_cast<double>(twin()) / 4294967296.0), 1e-5);
}

} // namespace
} // namespace bramfin
