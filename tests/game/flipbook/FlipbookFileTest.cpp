/*
 * Writes small flipbook files in memory, parses them and plays the result, checking both the
 * definition and the handler that runs over it. The parsing tests cover refused input, the display
 * list that carries over from frame to frame, and the precision of the numbers. The handler tests
 * share a parsed definition with a FlipbookHandler, start a section by its label and then advance
 * it in seconds, so each expected position follows from the frame rate in the header, ten a second
 * unless a test patches that byte.
 */
#include "game/flipbook/FlipbookHandler.h"
#include "tests/game/flipbook/FlbWriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bramfin::Flipbook {
namespace {

using W = test::FlbWriter;

FlipbookMainDef parse(std::string_view bytes) {
    return FlipbookMainDef::parse(rill::asBytes(bytes));
}

/// A short file that claims the most frames, the first with many objects, and is cut off after it.
std::string claimingTooMuch() {
    W file({"a"});
    // 0x7FFF is 32767 frames, and with 255 objects carried into each that would be 8,355,585
    // objects from a file of a few kilobytes.
    file.i16(0x7FFF).u8(W::kAdd, 255);
    for (int object = 0; object < 255; ++object)
        file.add(object, 0);
    return file.bytes;
}

TEST(FlipbookFile, RefusesWhatCannotBePlayed) {
    const std::string good = W({"a"}).i16(1).u8(0).bytes;
    // Works on a copy of the good file, so each case differs from it in a single byte.
    const auto patched = [&](std::size_t offset, char byte) { return std::string(good).replace(offset, 1, 1, byte); };
    // The offsets follow from the header: 4 bytes of signature, 4 of version at 4, the frame rate
    // at 8 and 16 bytes of stage, so the image count lies at 25 and 26, low byte first.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "Cannot allocate memory."},
        {patched(0, 'X'), "Bad file format."},
        {patched(4, 2), "Wrong version."},
        {patched(26, '\xFF'), "Bad file format."}, // A negative image count.
        {W({}).i16(0).bytes, "We don't have valid frames."},
        {W({}).i16(-3).bytes, "We don't have valid frames."},
        {W({"a"}).i16(1).u8(W::kAdd, 1).add(0, 1).bytes, "Bad image index."},
        {claimingTooMuch(), "Cannot allocate memory."},
    };
    for (const auto& [bytes, fault] : cases) {
        try {
            parse(bytes);
            ADD_FAILURE() << "accepted, in spite of: " << fault;
        } catch (const FlipbookFormatError& error) {
            EXPECT_EQ(error.what(), fault);
        }
    }
}

TEST(FlipbookFile, KeepsTheDisplayListFromFrameToFrame) {
    W file({"a", "b"});
    // Object 0x301 is added before object 4, to show below that the parsed frame orders them by
    // number and not by arrival.
    file.i16(5).u8(W::kAdd | W::kMove | W::kLabel, 2).add(0x301, 0).add(4, 0).u8(3);
    file.u8(9, 0x38).i32(1, 2, 3, 4, 5, 6).u8(7, 8, 9, 10); // Of an object that is not there.
    // The low byte 1 and the low bits 3 of 0x3B together name object 0x301. The position is in
    // twentieths, so 800'000 becomes 40'000 and -20 becomes -1, and the two middle factors change
    // their sign.
    file.u8(1, 0x3B).i32(2 * W::kOne, W::kOne, 3 * W::kOne, 4 * W::kOne, 800'000, -20).u8(1, 2, 3, 4);
    file.u8(4, 0x40).i16(500, 20, 40).text("first");
    // Adding an object that is already there swaps its image and resets its colour, but keeps its
    // matrix.
    file.u8(W::kAdd, 1).add(0x301, 1);
    // Object 77 was never added, so its removal must pass without effect. Object 0x301 is removed
    // first and then added, and so starts from the default matrix.
    file.u8(W::kRemove | W::kAdd | W::kLabel, 2).i16(0x301, 77).u8(1).add(0x301, 0).text("second");
    const FlipbookMainDef definition = parse(file.bytes); // The last two frames are cut off.

    const FlipbookMatrix3 moved{2, -1, 40'000, -3, 4, -1};
    ASSERT_EQ(definition.frames.size(), 5u);
    ASSERT_EQ(definition.frames[0].size(), 2u);
    EXPECT_EQ(definition.frames[0][0].number, 4);
    // The angle is in thousandths of a radian: 500 is 0.5.
    EXPECT_NEAR(definition.frames[0][0].matrix.m10, -std::sin(0.5f), 1e-6);
    EXPECT_EQ(definition.frames[0][0].matrix.m12, 2);
    EXPECT_EQ(definition.frames[0][1].matrix, moved);
    EXPECT_EQ(definition.frames[0][1].color, (FlipbookColor{1, 2, 3, 4}));

    const FlipbookObject& addedAgain = definition.frames[1][1];
    EXPECT_EQ(addedAgain.image, 1);
    EXPECT_EQ(addedAgain.matrix, moved);
    EXPECT_EQ(addedAgain.color, FlipbookColor{});
    EXPECT_EQ(definition.frames[4][1].matrix, FlipbookMatrix3{});

    // A section runs up to the frame before the next label, or to the last frame, counted from 0:
    // "first" covers 0 to 1 and "second" 2 to 4.
    EXPECT_EQ(definition.findSection("first")->lastFrame, 1);
    EXPECT_EQ(definition.findSection("second")->firstFrame, 2);
    EXPECT_EQ(definition.findSection("second")->lastFrame, 4);
}

TEST(FlipbookFile, WorksOutItsNumbersInDoublePrecision) {
    W file({});
    // The length is given because the second byte is zero and would otherwise end the string.
    file.bytes.replace(25, 2, std::string("\1\0", 2)); // One image, spelt out below.
    // 16'777'217 is 2^24 + 1, which a float cannot hold, so reading it into a float before
    // dividing by 20 * 65536 would lose the last unit.
    file.text("a").i16(20, 10).i32(16'777'217, 0, 0, 20 * W::kOne).i16(0, 0);
    // Close to a quarter turn the cosine is tiny, about -0.0002, so rounding the angle to a float
    // first would show in the result.
    file.i16(1).u8(W::kAdd | W::kMove, 1).add(1, 0).u8(1).u8(1, 0x40).i16(1571, 0, 0);
    const FlipbookMainDef definition = parse(file.bytes);
    EXPECT_EQ(definition.images[0].matrix.m00, static_cast<float>(16'777'217 / 1310720.0));
    EXPECT_EQ(definition.frames[0][0].matrix.m00, static_cast<float>(std::cos(1.571)));
}

TEST(FlipbookHandler, BlendsAsTheShareOfEachFrame) {
    W file({"a"});
    file.i16(2).u8(W::kAdd | W::kMove | W::kLabel, 1).add(1, 0).u8(1).u8(1, 0x20).i16(0, 0).u8(1, 1, 1, 1).text("go");
    file.u8(W::kMove, 1).u8(1, 0x20).i16(0, 0).u8(31, 31, 31, 31).u8(0);
    FlipbookHandler handler(std::make_shared<FlipbookMainDef>(parse(file.bytes)));
    ASSERT_TRUE(handler.playAnimSection("go"));
    handler.advanceAnimFrame(0.07f);
    // At 0.7 the blend is 0.3 * 1 + 0.7 * 31 = 22 exactly, so rounding decides whether the cut to
    // an integer gives 21 or 22, and the formula must be the same on both sides.
    const float t = 0.07f * 10;
    EXPECT_EQ(handler.getObjDrawInfo(0).color.red, static_cast<int>((1 - t) * 1 + t * 31));
}

TEST(FlipbookHandler, TheEndOfASectionIsReportedAgainForEachWholeFrameSpentOnItsLastFrame) {
    W file({"a"});
    file.bytes[8] = 24; // frames a second
    file.i16(12).u8(W::kLabel).text("go");
    for (int frame = 1; frame < 12; ++frame)
        file.u8(0);
    FlipbookHandler handler(std::make_shared<FlipbookMainDef>(parse(file.bytes)));
    ASSERT_TRUE(PlayAnimSection(handler, "go"));
    ASSERT_EQ(handler.getSection().lastFrame, 11);

    struct Step {
        float seconds;
        bool endedBefore;
        bool endedAfter;
        float frame;
    };
    const Step steps[] = {
        {0.1f, true, false, 2.4f},     // a whole frame passed within the section
        {0.01f, true, true, 2.64f},    // none passed: the flag is left as it was
        {0.5f, false, true, 11},       // past the end: held at the last frame
        {0.02f, false, false, 11.48f}, // within the last frame: nothing
        {0.03f, false, true, 11},      // the next whole frame: the end again
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.seconds);
        // The flag goes in with a chosen value, which shows whether the call writes it or leaves
        // it alone.
        bool ended = step.endedBefore;
        AdvanceAnimFrame(handler, step.seconds, ended);
        EXPECT_EQ(ended, step.endedAfter);
        EXPECT_NEAR(handler.getCurrentFrame(), step.frame, 1e-4);
    }
}

TEST(FlipbookHandler, BlendsWithinASectionAndKeepsReportingItsEnd) {
    W file({"a", "b"});
    file.i16(4).u8(W::kAdd | W::kLabel, 1).add(1, 0).text("go");
    file.u8(W::kMove, 1).u8(1, 0x20).i16(2000, 0).u8(0, 0, 0, 0);
    file.u8(W::kAdd | W::kMove, 1).add(1, 1).u8(1).move(1, 300, 0);
    file.u8(W::kMove | W::kLabel, 1).move(1, 900, 0).text("other");
    FlipbookHandler handler(std::make_shared<FlipbookMainDef>(parse(file.bytes)));
    const auto x = [&] { return handler.getObjDrawInfo(0).matrix.m02; };
    ASSERT_TRUE(handler.playAnimSection("go"));

    // Half a frame at ten a second: x is halfway from 0 to 100, and alpha halfway from 255 to 0,
    // cut to 127.
    EXPECT_FALSE(handler.advanceAnimFrame(0.05f));
    EXPECT_FLOAT_EQ(x(), 50);
    EXPECT_EQ(handler.getObjDrawInfo(0).color.alpha, 127);
    EXPECT_FALSE(handler.advanceAnimFrame(0.1f));
    EXPECT_FLOAT_EQ(x(), 100) << "the next frame shows another image";

    // The section holds frames 0 to 2, so a minute ends it at frame 2. Then 0.06 s gives 2.6,
    // still within that frame, and another 0.06 s passes 3 and reports the end again.
    EXPECT_TRUE(handler.advanceAnimFrame(60));
    EXPECT_FALSE(handler.advanceAnimFrame(0.06f));
    EXPECT_FLOAT_EQ(x(), 300) << "the next frame is another section's";
    EXPECT_TRUE(handler.advanceAnimFrame(0.06f));

    EXPECT_FALSE(handler.playAnimSection("unknown"));
    EXPECT_EQ(handler.getObjectCount(), 0u);
    EXPECT_TRUE(handler.playAnimSection("other"));
    EXPECT_FLOAT_EQ(x(), 900);
}

} // namespace
} // namespace bramfin::Flipbook
