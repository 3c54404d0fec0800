/*
 * Plays flipbook files through FlipbookNode in a running scene and judges the result by the pixels
 * on the screen and by what the node tells its listener. The fixture writes the same animation
 * under three names with a red and a blue image beside it, and is itself the listener, gathering
 * what it hears in one string. The tests then vary the flips, the crop, the sprite sheet, the
 * folder and the cached images, and one of them drives the free functions on a bare handler.
 */
#include "game/flipbook/FlipbookNode.h"

#include "engine/core/Log.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"
#include "game/flipbook/FlipbookDefCache.h"
#include "tests/game/flipbook/FlbWriter.h"
#include "tests/support/EngineTest.h"

namespace bramfin::Flipbook {
namespace {

using rill::Color4B;
using rill::test::isNear;
using W = test::FlbWriter;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kBackground{0, 0, 0, 255};

/// "idle" lasts 0.2 s and shows "red" at (20, 20) and "blue" at (60, 80) of the stage, which lies at the origin.
class FlipbookNodeTest : public rill::test::EngineTest, public FlipbookNodeListener {
protected:
    FlipbookNodeTest() {
        W file({"red", "blue"});
        file.i16(3).u8(W::kAdd | W::kMove | W::kLabel, 2).add(1, 0).add(2, 1).u8(2).move(1, 20, 20).move(2, 60, 80);
        file.text("idle");
        resources().writeResource("actors/x.flb", file.bytes);
        resources().writeResource("actors/y.flb", file.bytes);
        resources().writeResource("actors\\z.flb", file.bytes);
        writeImage("actors/red.png", 20, 10, kRed);
        writeImage("actors/blue.png", 20, 10, kBlue);
    }

    // Places the 200 by 100 stage by its middle, so that its lower left corner falls on the
    // origin, and steps once so that the first frame is drawn before pixels are read.
    FlipbookNode* play(std::string_view file = "actors/x.flb", bool loop = true) {
        auto* node = show(rill::make<FlipbookNode>(file, 7, this));
        node->setPosition(100, 50);
        node->playSection("idle", loop);
        step();
        return node;
    }

    // Writes the label and the node's number without a gap, so "idle" from node 7 reads "idle7",
    // while a time event leaves its number alone.
    void onSectionEnded(int nodeId, const std::string& label) override {
        heard_ += label + std::to_string(nodeId) + " ";
    }
    void onTimeEvent(int, const std::string&, int eventId) override { heard_ += std::to_string(eventId) + " "; }

    std::string heard_;
};

TEST_F(FlipbookNodeTest, DrawsFlipsFadesAndCrops) {
    FlipbookNode* node = play();
    // The stage counts y downwards and the screen upwards: red at (20, 20) of the stage is read at
    // 100 - 20 = 80.
    EXPECT_TRUE(isNear(pixelAt({20, 80}), kRed));
    EXPECT_TRUE(isNear(pixelAt({60, 20}), kBlue));

    // Cuts the stage at y = 80, which is 20 on the screen and runs through the middle of the blue
    // image: 22 is still drawn and 17 is not.
    node->setCanvasRect({0, 0, 200, 80});
    step();
    EXPECT_TRUE(isNear(pixelAt({60, 22}), kBlue));
    EXPECT_TRUE(isNear(pixelAt({60, 17}), kBackground));

    node->setFlipX(true);
    node->setFlipY(true);
    node->setOpacity(128);
    step();
    // Both flips take red from (20, 80) to (200 - 20, 100 - 80), and opacity 128 over black leaves
    // 128 of its 255.
    EXPECT_TRUE(isNear(pixelAt({180, 20}), {128, 0, 0, 255}));

    node->playSection("unknown", true);
    step();
    EXPECT_TRUE(isNear(pixelAt({180, 20}), kBackground));
}

TEST_F(FlipbookNodeTest, ShowsNothingUntilPlayedAndWhereverItIsMoved) {
    auto* node = show(rill::make<FlipbookNode>("actors/x.flb", 7, this));
    node->setPosition(100, 50);
    step();
    EXPECT_TRUE(isNear(pixelAt({20, 80}), kBackground)) << "loaded, not played";
    node->pauseSection();
    step();
    EXPECT_TRUE(isNear(pixelAt({20, 80}), kRed)) << "held before it was played: its first frame";
    EXPECT_FALSE(rill::make<FlipbookNode>("actors/x.flb", 7, this)->playSection("", true));

    node->playSection("idle", true);
    step();
    EXPECT_TRUE(isNear(pixelAt({20, 80}), kRed));
    node->setPositionX(5000);
    step();
    EXPECT_TRUE(isNear(pixelAt({20, 80}), kBackground));
    node->setPositionX(100);
    step();
    EXPECT_TRUE(isNear(pixelAt({20, 80}), kRed));
}

TEST_F(FlipbookNodeTest, ASpriteSheetHidesNoOtherImagesAndCostsOneDrawCall) {
    writeImage("actors/x.png", 64, 64, {0, 255, 0, 255});
    const std::string frame = "<dict><key>frame</key><string>{{2,2},{20,10}}</string></dict>";
    // Both names share one green rectangle of the sheet, so green on the screen proves that the
    // sheet won over the single files.
    resources().writeResource(
        "actors/x.plist",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>red.png</key>" + frame +
            "<key>blue.png</key>" + frame +
            "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>");
    const auto callsWithout = director()->getRenderer()->getDrawnBatches();
    play();
    EXPECT_TRUE(isNear(pixelAt({20, 80}), {0, 255, 0, 255}));
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), callsWithout + 1);
    // The second node lies over the first and has no sheet of its own name, so it must find the
    // red file again.
    play("actors/y.flb");
    EXPECT_TRUE(isNear(pixelAt({20, 80}), kRed));
}

TEST_F(FlipbookNodeTest, TheFreeOperationsPlayAFileAndIterateItsFrame) {
    FlipbookHandler handler;
    ASSERT_TRUE(InitAnimHandler(handler, "actors/x.flb"));
    EXPECT_EQ(handler.getFileKey(), "actors/x.flb");
    EXPECT_TRUE(HasAnimSection("actors/x.flb", "idle"));
    EXPECT_FALSE(PlayAnimSection(handler, "unknown"));
    ASSERT_TRUE(PlayAnimSection(handler, "idle"));
    bool ended = false;
    AdvanceAnimFrame(handler, 10, ended);
    EXPECT_TRUE(ended);

    // Takes no handler, so the place in the iteration is kept outside it: call this before each
    // loop, and do not nest two loops.
    BeginIterateAnimObjDrawInfo();
    FlipbookObjDrawInfo record;
    std::vector<const FlipbookSprite*> drawn;
    while (IterateAnimObjDrawInfo(handler, record))
        drawn.push_back(record.sprite);
    EXPECT_EQ(drawn, GetFlipbookSpriteIds("actors/x.flb"));
    EXPECT_EQ(drawn.size(), 2U);
}

TEST_F(FlipbookNodeTest, ImagesLieInTheFolderOfTheFileWhicheverSlashEndsIt) {
    play("actors\\z.flb");
    EXPECT_TRUE(isNear(pixelAt({20, 80}), kRed));
}

TEST_F(FlipbookNodeTest, UnloadingLeavesPlayingNodesTheirImages) {
    std::string logged;
    rill::setLogObserver([&logged](std::string_view line) { logged += line; });
    FlipbookNode* before = play();
    writeImage("actors/female/red.png", 20, 10, kBlue);
    FlipbookNode::setImageNamePrefix("actors/x.flb", "female/"); // There is no "female/blue".
    FlipbookNode::unloadSpriteSheet("actors/x.flb");
    director()->getTextureCache()->removeAllTextures();
    // Loads the file anew, now under the prefix: "red" comes from the female folder, where it is
    // blue, and the missing "blue" is logged and left out.
    play();
    // Moves the older node 300 to the right, so its red shows at 320 and the two nodes can be read
    // apart.
    before->setPositionX(400);
    step();
    // The prefix is static and would reach later tests, and the observer holds a reference to a
    // local string, so both are reset before the test ends.
    FlipbookNode::setImageNamePrefix("actors/x.flb", "");
    rill::setLogObserver(nullptr);

    EXPECT_EQ(logged, "Error: blue is missing.\n");
    EXPECT_TRUE(isNear(pixelAt({320, 80}), kRed));
    EXPECT_TRUE(isNear(pixelAt({20, 80}), kBlue));
    EXPECT_TRUE(isNear(pixelAt({60, 20}), kBackground));
    EXPECT_EQ(rill::make<FlipbookNode>("actors/none.flb", 1, nullptr), nullptr);
}

TEST_F(FlipbookNodeTest, TellsItsListenerOfEachRoundUntilPaused) {
    FlipbookNode* node = play();
    // 0.5 is a share of the section, not seconds: at 0.2 s a round the event falls at 0.1 and 0.3
    // s, the ends at 0.2 and 0.4 s, and the third event at 0.5 s is not reached within 0.47 s.
    node->addTimeEvent("idle", 0.5f, 42);
    node->playSection("idle", true);
    advance(0.47f);
    EXPECT_EQ(heard_, "42 idle7 42 idle7 ");

    node->pauseSection();
    advance(1);
    EXPECT_EQ(heard_, "42 idle7 42 idle7 ");
    EXPECT_TRUE(isNear(pixelAt({20, 80}), kRed));
}

} // namespace
} // namespace bramfin::Flipbook
