/*
 * Follows the director's three statistics texts from empty, through zeros and real figures, to a
 * rebuild of their labels.
 */
#include "engine/core/StringUtils.h"
#include "engine/director/GLView.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rill {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Not;
using StatsDisplayTest = test::EngineTest;

TEST_F(StatsDisplayTest, StartsAtZerosChangesWhatChangedAndKeepsItsTextsThroughARebuild) {
    EXPECT_THAT(director()->getStatsTexts(), ElementsAre("", "", ""));
    director()->setDisplayStats(true);
    // The step times matter: 0.05 still shows zeros, another 0.06 brings figures, 0.01 is too
    // short for a refresh and 0.2 is enough.
    step(1, 0.05f);
    EXPECT_THAT(director()->getStatsTexts(), ElementsAre("00.0", "000", "00000"));

    writeImage("dot.png", 8, 8, {255, 0, 0, 255});
    show(Sprite::create("dot.png"))->setPosition(100, 100);
    // Read before the step, since the text made during that step is expected to carry this value.
    const float secondsPerFrame = director()->getSecondsPerFrame();
    step(1, 0.06f);
    const auto texts = director()->getStatsTexts();
    EXPECT_THAT(texts[0], EndsWith(StringUtils::format(" / %.3f", secondsPerFrame)));
    EXPECT_THAT(texts[0], Not("00.0"));
    // One sprite makes one call, so the labels' own drawing is not in the figure.
    EXPECT_EQ(texts[1], "GL calls:     1");
    EXPECT_EQ(texts[2], "GL verts:     6"); // Two triangles.

    // A new design resolution rebuilds the labels, which keep what they showed.
    GLView* view = director()->getGLView();
    view->setDesignResolutionSize(852, 1136, ResolutionPolicy::SHOW_ALL);
    step(1, 0.01f);
    EXPECT_EQ(director()->getStatsTexts(), texts);
    step(1, 0.2f);
    EXPECT_THAT(director()->getStatsTexts()[0], Not(texts[0]));
    EXPECT_EQ(director()->getStatsTexts()[1], texts[1]);
}

} // namespace
} // namespace rill
