#include "engine/core/Log.h"

#include "bench/AllocationCounter.h"

#include <gtest/gtest.h>

namespace rill {
namespace {

TEST(LogTest, WritesWholeLinesOfBoundedLength) {
    std::string observed;
    setLogObserver([&observed](std::string_view line) { observed += line; });
    ::testing::internal::CaptureStdout();
    log("%d fish", 3);
    log("%s", std::string(20000, 'x').c_str());
    log("%ls", L"\xd800"); // No encoding has this character, so the formatter fails, and the line is dropped.
    const std::string written = ::testing::internal::GetCapturedStdout();
    setLogObserver(nullptr);

    EXPECT_EQ(written, "3 fish\n" + std::string(16380, 'x') + "\n");
    EXPECT_EQ(observed, written);
}

TEST(LogTest, ALineCostsNoAllocation) {
    ::testing::internal::CaptureStdout();
    log("%s", "first"); // Output buffers are made on first use.
    const std::string pond(100, 'x');
    const std::size_t before = test::allocationCount();
    log("%d fish in %s", 3, pond.c_str());
    const std::size_t made = test::allocationCount() - before;
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(made, 0u);
}

} // namespace
} // namespace rill
