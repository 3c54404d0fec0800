#include "engine/director/StatsDisplay.h"

#include "engine/renderer/Renderer.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rill {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Not;
using StatsDisplayTest = test::EngineTest;

TEST_F(StatsDisplayTest, StartsAtZerosChangesWhatChangedAndKeepsItsTextsThroughARebuild) {
    StatsDisplay stats(*director()->getTextureCache());
    Renderer& renderer = *director()->getRenderer();
    renderer.clearDrawStats();
    EXPECT_THAT(stats.getTexts(), ElementsAre("", "", ""));
    stats.drawStats(renderer, 0.05f, {});
    EXPECT_THAT(stats.getTexts(), ElementsAre("00.0", "000", "00000"));

    renderer.countDrawCall(4);
    stats.drawStats(renderer, 0.06f, {});
    const auto texts = stats.getTexts();
    EXPECT_THAT(texts[0], EndsWith(" / 1.000"));
    EXPECT_THAT(texts[0], Not("00.0"));
    EXPECT_EQ(texts[1], "GL calls:     1");
    EXPECT_EQ(texts[2], "GL verts:     4");

    stats.markForRebuilding();
    stats.drawStats(renderer, 0.01f, {});
    EXPECT_EQ(stats.getTexts(), texts);

    stats.updateSecondsPerFrame(1e30f);
    stats.drawStats(renderer, 0.2f, {});
    EXPECT_EQ(stats.getTexts()[0].size(), 29u);
    step();
}

} // namespace
} // namespace rill
