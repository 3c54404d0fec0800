#include "engine/core/StringUtils.h"

#include <gtest/gtest.h>

namespace rill::StringUtils {
namespace {

TEST(StringUtils, FormatsUpToTheLimitOrAZeroByte) {
    EXPECT_EQ(format("%d/%.1f", 3, 2.5), "3/2.5");
    EXPECT_EQ(format("a%cb", 0), "a");
    for (const std::size_t length : {255u, 256u, 200000u}) {
        const std::string text(length, 'x');
        EXPECT_EQ(format("%s", text.c_str()), text.substr(0, kMaxFormattedLength));
    }
}

} // namespace
} // namespace rill::StringUtils
