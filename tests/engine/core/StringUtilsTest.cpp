/*
 * Pins where format cuts its text, at a zero byte or at kMaxFormattedLength, and how many
 * allocations it costs.
 */
#include "engine/core/StringUtils.h"

#include "bench/AllocationCounter.h"

#include <gtest/gtest.h>

namespace rill::StringUtils {
namespace {

TEST(StringUtils, FormatsUpToTheLimitOrAZeroByte) {
    EXPECT_EQ(format("%d/%.1f", 3, 2.5), "3/2.5");
    EXPECT_EQ(format("a%cb", 0), "a");
    // A text shorter than the limit passes through substr whole, so one expectation serves lengths
    // on both sides of it.
    for (const std::size_t length : {255u, 256u, 200000u}) {
        const std::string text(length, 'x');
        EXPECT_EQ(format("%s", text.c_str()), text.substr(0, kMaxFormattedLength));
    }
}

TEST(StringUtils, AShortTextCostsNoAllocationAndALongOneOnlyItsOwn) {
    const std::size_t before = test::allocationCount();
    const std::string shortText = format("%d/%d", 3, 12);
    EXPECT_EQ(test::allocationCount() - before, 0u) << shortText;

    const std::string pond(1000, 'x');
    // Counted from here, so that building pond is not charged to format.
    const std::size_t beforeLong = test::allocationCount();
    const std::string longText = format("%s!", pond.c_str());
    EXPECT_EQ(test::allocationCount() - beforeLong, 1u);
    EXPECT_EQ(longText, pond + "!");
}

} // namespace
} // namespace rill::StringUtils
