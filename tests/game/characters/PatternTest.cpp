/*
 * Checks how a fish's pattern is composed from image layers into texture files and how those files
 * are used. The first tests blend tiny pictures made on the spot and read single pixels. The later
 * ones run PatternManager on the game's data: a run writes its parts frame by frame and posts
 * events, so the tests step the engine and then look at the events, the files and the colours of
 * drawn fish.
 */
#include "engine/io/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/ImageScramble.h"
#include "engine/scene/LayerColor.h"
#include "game/base/Notifications.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/characters/patterns/PatternUtils.h"
#include "game/data/fish/B.h"
#include "game/data/master/MasterRecord.h"
#include "tests/game/characters/CharacterTest.h"

#include <algorithm>
#include <cstdlib>

namespace bramfin {
namespace {

using rill::Color4B;
using rill::test::isNear;

class PatternUtilsTest : public rill::test::EngineTest {
protected:
    /// Layers of 4 by 4 pixels and one colour each, over an opaque base of (100, 100, 200).
    bool compose(const std::string& output, const std::string& layer, Color4B texel, bool isMale = false) {
        writeImage("bramfin/mini/hop/hop_1/0_base.png", 4, 4, {100, 100, 200, 255});
        writeImage("bramfin/mini/hop/hop_1/" + layer + ".png", 4, 4, texel);
        // Maps the code in a layer's name to its colour: "1_SC-a" is looked up as "SC-a".
        const PatternColors colors{{"CC-a", {255, 0, 0}}, {"SC-a", {128, 0, 255}}, {"ML-a", {128, 255, 0}}};
        std::vector<bool> answers;
        PatternUtils::createTexture({"hop", "hop_1", {"0_base", layer}}, "mini", output, isMale, colors,
                                    [&](bool written) { answers.push_back(written); });
        EXPECT_TRUE(answers.empty()) << "the file is written with the next frame";
        step();
        // Demands exactly one answer, and that it is true, before reading the picture back for
        // pixel().
        return answers == std::vector{true} && result_.initWithImageFile(writable().path(output));
    }

    // Reads from the last picture loaded into result_, row by row with four bytes a pixel.
    Color4B pixel(int x, int y) const {
        const auto bytes = result_.getData().subspan(static_cast<std::size_t>(y * result_.getWidth() + x) * 4);
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    rill::Image result_;
};

// CC replaces the layer's colour and keeps its alpha: red at 128 over the base gives 128 + 100 *
// 127 / 255 = 178. SC screens: 255 - 155 * 127 / 255 = 178. ML multiplies: 100 * 128 / 255 = 50. A
// code without a colour counts as black, and a malformed name is drawn as it is. An HG layer
// ending in w is left out when isMale is true.
TEST_F(PatternUtilsTest, ALayersCodeChoosesItsBlend) {
    constexpr Color4B kGreen{0, 255, 0, 255}, kClear{0, 0, 0, 0}, kBase{100, 100, 200, 255};
    const std::tuple<std::string, Color4B, bool, Color4B> cases[] = {
        {"1_CC-a", kGreen, false, {255, 0, 0, 255}},
        {"1_CC-a", {128, 128, 128, 128}, false, {178, 50, 100, 255}},
        {"1_CC-unmapped", kGreen, false, {0, 0, 0, 255}},
        {"1_SC-a", kGreen, false, {178, 100, 255, 255}},
        {"1_ML-a", kGreen, false, {50, 100, 0, 255}},
        {"1_ML-a", kClear, false, kBase},
        {"1_CC-", kGreen, false, kGreen},
        {"1_CC-a-b", kGreen, false, kGreen},
        {"nameless", kGreen, false, kGreen},
        {"1_HG_w", kGreen, false, kGreen},
        {"1_HG_w", kGreen, true, kBase},
        {"1_HG_m", kGreen, true, kGreen},
    };
    for (const auto& [layer, texel, isMale, expected] : cases) {
        ASSERT_TRUE(compose("part.png", layer, texel, isMale)) << layer;
        EXPECT_TRUE(isNear(pixel(1, 1), expected)) << layer;
    }
}

TEST_F(PatternUtilsTest, TheFileNameChoosesTheCanvasAndAMissingLayerWritesNothing) {
    ASSERT_TRUE(compose("part_350x390_348x338.png", "1_CC-a", Color4B::WHITE));
    // The last pair of numbers in the name sets the size. The 4 by 4 layer is centred on it and
    // starts at (348 - 4) / 2 = 172 and (338 - 4) / 2 = 167, so the pixel to the left is still
    // clear.
    EXPECT_EQ(std::pair(result_.getWidth(), result_.getHeight()), std::pair(348, 338));
    EXPECT_EQ(pixel(172, 167), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixel(171, 167).a, 0);

    // A layer that cannot be read is left out; without a first layer there is no size, and nothing is written.
    ASSERT_TRUE(compose("part.png", "1_CC-a", Color4B::WHITE));
    std::vector<bool> answers;
    const auto answer = [&](bool written) { answers.push_back(written); };
    PatternUtils::createTexture({"hop", "hop_1", {"0_base", "1_gone"}}, "mini", "kept.png", false, {}, answer);
    PatternUtils::createTexture({"hop", "hop_1", {"0_gone"}}, "mini", "x.png", false, {}, answer);
    step();
    // The answers do not come in the order of the requests: the failed second one is told before
    // the first has been written.
    EXPECT_EQ(answers, (std::vector{false, true}));
    ASSERT_TRUE(result_.initWithImageFile(writable().path("kept.png")));
    EXPECT_TRUE(isNear(pixel(1, 1), {100, 100, 200, 255}));
    EXPECT_FALSE(rill::FileUtils::getInstance()->isFileExist(writable().path("x.png")));

    // A part that is not wanted is one pixel.
    PatternUtils::createDummyTexture({}, "mini", "dummy.png", answer);
    step();
    ASSERT_TRUE(result_.initWithImageFile(writable().path("dummy.png")));
    EXPECT_EQ(std::pair(result_.getWidth(), result_.getHeight()), std::pair(1, 1));
}

class PatternManagerTest : public test::CharacterTest {
protected:
    // The stage is large enough for the sheet of nine columns in the last test.
    PatternManagerTest() : CharacterTest({1600, 1250}) {}

    // A part begun in one frame is finished in the next, so a run needs one step more than it has
    // parts. Runs side by side take no longer than one.
    void finishRuns() { step(parts_ + 1); }

    /// A spot of the head that no marking covers.
    Color4B headColor(PatternSlot slot) {
        // Makes a new fish each time, so that it picks up the textures the slot has now. The pixel
        // comes from the frame already drawn, so the fish may be removed before it is read.
        auto* fish = show(BramfinBase::create(true, slot));
        fish->setPosition(200, 200);
        step();
        fish->removeFromParent();
        return pixelAt({328, 205});
    }

    static constexpr int kLadybird = 5, kBumblebee = 7;
    static constexpr Color4B kTeal{0x35, 0xB8, 0xA6, 255}, kScarlet{0xEA, 0x3D, 0x36, 255},
        kYellow{0xFF, 0xD3, 0x4E, 255};

    PatternManager& patterns_ = *PatternManager::getInstance();
    // Initialised from patterns_, which therefore has to be declared before it.
    const int parts_ = static_cast<int>(patterns_.getPartList().size());
    const test::EventLog events_{notif::kPatternCreatePer, notif::kPatternCreateFinish};
};

TEST_F(PatternManagerTest, ThreeRunsGoSideBySideAndReportEveryPart) {
    B::getInstance()->setPatternId(0);
    patterns_.createAllTextures();
    EXPECT_EQ(patterns_.getTotalPartCount(), 3 * parts_);
    EXPECT_TRUE(events_.names().empty()) << "each run begins its first part at once, written with the next frame";
    step(2);
    // After two frames the three runs have finished one part each.
    EXPECT_EQ(std::ssize(events_.names()), 3);
    step();
    EXPECT_FALSE(patterns_.hasTextures(PatternSlot::Mine));
    finishRuns();

    EXPECT_EQ(std::ssize(events_.names()), 3 * parts_);
    // A run's last part posts the finish event in place of the progress event, so the total stays
    // at one event a part.
    EXPECT_EQ(std::ranges::count(events_.names(), notif::kPatternCreateFinish), 3);
    for (const PatternSlot slot : {PatternSlot::Mine, PatternSlot::Child1, PatternSlot::Child2}) {
        EXPECT_TRUE(patterns_.hasTextures(slot));
        // The written files carry the signature of scrambled pictures, as the shipped ones do not
        // need to show here.
        for (const std::string& file : patterns_.getTextureFiles(slot))
            EXPECT_TRUE(rill::scramble::hasSignature(rill::FileUtils::getInstance()->getDataFromFile(file))) << file;
    }
    patterns_.removeAllTextures();
    EXPECT_FALSE(patterns_.hasTextures(PatternSlot::Child1, "no-such-label"));
    // Without textures of its own the slot names the bundled files, so a fish can still be drawn.
    EXPECT_TRUE(patterns_.getTextureFiles(PatternSlot::Mine).front().starts_with("animations/actors/"));
}

TEST_F(PatternManagerTest, EachGenerationWearsItsOwnPatternAfterTheMove) {
    // Before a run the slot shows the bundled colour. The same colour proves below that the move
    // emptied the slot.
    EXPECT_TRUE(isNear(headColor(PatternSlot::Mine), kTeal));
    for (const auto& [pattern, color] : {std::pair{kLadybird, kScarlet}, {kBumblebee, kYellow}}) {
        patterns_.createTextures(pattern, PatternSlot::Mine);
        finishRuns();
        EXPECT_TRUE(isNear(headColor(PatternSlot::Mine), color));
        patterns_.moveMineToPrev();
        // The second move finds nothing to move and must not clear the previous fish's textures.
        // The next pass of the loop also checks that a move replaces older ones.
        patterns_.moveMineToPrev();
        EXPECT_TRUE(isNear(headColor(PatternSlot::Prev), color));
        EXPECT_TRUE(isNear(headColor(PatternSlot::Mine), kTeal));
    }
}

TEST_F(PatternManagerTest, ANewRunReplacesTheOldAndEvenAFailedOneFinishes) {
    patterns_.createEnemyTextures(kLadybird, GrowthType::Normal, 1);
    // Stops short of the end, so that the first run is still going when the next begins. It must
    // then never post its finish event.
    step(parts_ - 2);
    patterns_.createEnemyTextures(kBumblebee, GrowthType::Normal, 2);
    finishRuns();
    EXPECT_EQ(std::ranges::count(events_.names(), notif::kPatternCreateFinish), 1);
    EXPECT_TRUE(patterns_.hasTextures(PatternSlot::Enemy));

    // No textures come of this id, but the finish event is still posted, so a waiting screen is
    // not left hanging. The textures of the run before are gone as well.
    patterns_.createEnemyTextures(12345, GrowthType::Normal, 1);
    finishRuns();
    EXPECT_EQ(std::ranges::count(events_.names(), notif::kPatternCreateFinish), 2);
    EXPECT_FALSE(patterns_.hasTextures(PatternSlot::Enemy));
}

/// BRAMFIN_PATTERN_SHEET names a PNG file in which to look at them all.
TEST_F(PatternManagerTest, EveryPatternComposesInEverySize) {
    auto* sheet = rill::LayerColor::create(Color4B{110, 195, 215, 255});
    // Hidden, so that the growing crowd of fish is not drawn in the many frames of the runs.
    show(sheet)->setVisible(false);
    int cell = 0;
    for (const MasterRecord& pattern : MasterRecord::load("bramfin_pattern_data.json")) {
        B::getInstance()->setPatternId(pattern.getInt("id"));
        // The cell number grows by three a pattern, so the gender alternates: cell 0 gives 1, cell
        // 3 gives 2, cell 6 gives 1.
        B::getInstance()->setGender(1 + cell / 3 % 2);
        patterns_.createAllTextures();
        finishRuns();
        for (const PatternSlot slot : {PatternSlot::Mine, PatternSlot::Child1, PatternSlot::Child2}) {
            ASSERT_TRUE(patterns_.hasTextures(slot)) << "pattern " << pattern.getInt("id");
            // The fish has to be made before the next pattern writes new textures for the same
            // slot.
            auto* fish = BramfinBase::create(true, slot);
            // Three patterns fill a row of nine. Cell 9 is row 1, column 0, and lands at (110,
            // 1160 - 154 = 1006), below the first row.
            const int row = cell / 9, column = cell++ % 9;
            fish->setPosition(static_cast<float>(110 + column * 178), static_cast<float>(1160 - row * 154));
            fish->setScale(0.6f);
            sheet->addChild(fish);
        }
    }
    // Without the variable the test ends with the checks above, and no picture is drawn or saved.
    if (const char* path = std::getenv("BRAMFIN_PATTERN_SHEET")) {
        sheet->setVisible(true);
        step();
        EXPECT_TRUE(savePicture(path));
    }
}

} // namespace
} // namespace bramfin
