/*
 * Follows screen captures from request to report, and checks the task pool that saves them and
 * sprites made from base64 text. A capture is merely asked for at first: the picture is taken and
 * saved while frames are stepped, and the callback then adds the outcome to the fixture's results.
 * The tests therefore step until the expected number of reports is there. Whether an earlier
 * capture is still under way decides how a new one is answered, so the order of calls matters.
 */
#include "engine/director/AsyncTaskPool.h"
#include "engine/director/Utils.h"
#include "engine/io/Base64.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace rill {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Gathers the reports of captures in the order they arrive, each with its success flag and the
// path it names.
class CaptureTest : public test::EngineTest {
protected:
    CaptureTest() : EngineTest({64, 128}) {}

    void capture(const std::string& name) {
        utils::captureScreen([this](bool saved, const std::string& path) { results.emplace_back(saved, path); }, name);
    }
    bool await(std::size_t count) {
        // Waits for exactly this many reports. Old ones count too, so a test either clears them or
        // counts on from them.
        return stepUntil([=, this] { return results.size() == count; });
    }

    std::vector<std::pair<bool, std::string>> results;
};

TEST_F(CaptureTest, SavesTheNextFrameUprightEvenWhenSteppedBlind) {
    // The layer is 32 high at y 96 and so fills the top quarter of the 128 high window. The file's
    // first row must be red and its last black; an upside-down picture would swap them.
    show(LayerColor::create({255, 0, 0, 255}, 64, 32))->setPosition(0, 96);
    capture("shot.png");
    // Asked for while the first is still pending, this one leaves no report beside it.
    capture("ignored.png");
    ASSERT_TRUE(await(1));
    EXPECT_THAT(results, ElementsAre(Pair(true, writable().path("shot.png"))));

    Image image;
    ASSERT_TRUE(image.initWithImageFile(writable().path("shot.png")));
    EXPECT_FALSE(image.hasAlpha());
    // Three bytes a pixel, as there is no alpha: 64 * 128 * 3 = 24576.
    ASSERT_EQ(image.getDataLen(), 64u * 128 * 3);
    EXPECT_THAT(image.getData().first(3), ElementsAre(255, 0, 0));
    EXPECT_THAT(image.getData().last(3), ElementsAre(0, 0, 0));
}

TEST_F(CaptureTest, NeitherAFailedNorADroppedSaveBlocksTheNext) {
    // The folder does not exist, so the save fails, and the report still names the path.
    const std::string nowhere = writable().path("missing/shot.png");
    capture(nowhere);
    ASSERT_TRUE(await(1));

    std::atomic<bool> released = false;
    // Holds up the file tasks, so that the save of "dropped.png" is still waiting when the pool is
    // destroyed.
    AsyncTaskPool::getInstance()->enqueue(AsyncTaskPool::TaskType::Files, nullptr, nullptr,
                                          [&released] { released.wait(false); });
    capture("dropped.png");
    step();
    // The earlier save is unfinished, so this capture fails at once and reports the name as it was
    // given, not a full path.
    capture("busy.png");
    step();
    // Released from another thread and after a delay, so that the pool is already being destroyed
    // while the task still blocks. Releasing it first would let the waiting save run.
    const std::jthread releaser([&released] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        released = true;
        released.notify_one();
    });
    AsyncTaskPool::destroyInstance();
    step(); // Had the save slipped through before the pool stopped, this would report it.
    // Keeps the two failures. Were one missing, the filler entry would fail the comparison at the
    // end.
    results.resize(2);

    capture("last.jpg");
    ASSERT_TRUE(await(3));
    EXPECT_THAT(results,
                ElementsAre(Pair(false, nowhere), Pair(false, "busy.png"), Pair(true, writable().path("last.jpg"))));
}

TEST_F(CaptureTest, ACaptureWithoutACallbackStillSavesAndFrees) {
    utils::captureScreen(nullptr, "quiet.png");
    // Without a callback there is no report to await, so the file itself is the sign.
    ASSERT_TRUE(stepUntil([this] { return std::filesystem::exists(writable().path("quiet.png")); }));
    // Until the quiet capture's report has run on the main thread a new one meets it and fails; after, it saves.
    const std::string absolute = writable().path("absolute.png");
    bool saved = false;
    for (int attempt = 0; attempt < 20 && !saved; ++attempt) {
        // Clearing lets await(1) wait for this attempt's report and leaves just the last one to
        // compare.
        results.clear();
        capture(absolute);
        ASSERT_TRUE(await(1));
        saved = results.front().first;
    }
    EXPECT_TRUE(saved);
    EXPECT_THAT(results, ElementsAre(Pair(true, absolute)));
}

TEST_F(CaptureTest, ATaskReportsWithItsParameterOnTheMainThread) {
    int parameter = 0;
    std::thread::id ranOn;
    std::vector<std::pair<void*, std::thread::id>> heard;
    AsyncTaskPool::getInstance()->enqueue(
        AsyncTaskPool::TaskType::Other,
        [&heard](void* given) { heard.emplace_back(given, std::this_thread::get_id()); }, &parameter,
        [&ranOn] { ranOn = std::this_thread::get_id(); });
    ASSERT_TRUE(stepUntil([&heard] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre(Pair(&parameter, std::this_thread::get_id())));
    // Read after the callback was heard, when the task that writes ranOn has finished.
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST_F(CaptureTest, MakesASpriteOfABase64Image) {
    writeImage("dot.png", 3, 2, {0, 255, 0, 255});
    const Sprite* sprite =
        utils::createSpriteFromBase64(base64Encode(FileUtils::getInstance()->getDataFromFile("dot.png")));
    ASSERT_TRUE(sprite);
    // The size in points equals the image's 3 by 2 pixels.
    EXPECT_EQ(sprite->getContentSize(), Size(3, 2));
    EXPECT_FALSE(sprite->getTexture()->isAntialiasEnabled());
    EXPECT_FALSE(utils::createSpriteFromBase64("bm90IGFuIGltYWdl"));
}

} // namespace
} // namespace rill
