/*
 * Drives the console's commands over a local socket pair and checks replies and effects. A test
 * sends a command's input first, has the console execute the line on its end, steps a frame and
 * reads the reply from the other end. The console and window keep their state between commands, so
 * later replies in a test depend on earlier lines.
 */
#include "engine/director/Console.h"

#include "engine/core/Log.h"
#include "engine/director/GLView.h"
#include "engine/events/ScopedListener.h"
#include "engine/io/WholeFile.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

namespace rill {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Holds both ends of a socket pair: the console works on the first, the test writes and reads on
// the second.
class ConsoleTest : public test::EngineTest {
protected:
    ConsoleTest() : EngineTest({200, 300}) { socketpair(AF_UNIX, SOCK_STREAM, 0, ends_); }
    ~ConsoleTest() override {
        close(ends_[0]);
        close(ends_[1]);
    }

    /// Runs a command, with `input` waiting on the socket, and a frame; returns the reply.
    std::string ask(std::string_view line, std::string_view input = {}) {
        // Sent before the command runs, so that one which reads from the socket finds its input
        // there.
        send(ends_[1], input.data(), input.size(), 0);
        EXPECT_TRUE(director()->getConsole()->execute(ends_[0], line)) << line;
        step();
        std::string reply(1 << 16, '\0');
        // Many commands reply nothing. The receive then returns -1 at once, which becomes an empty
        // string; a blocking one would hang.
        reply.resize(std::max<ssize_t>(0, recv(ends_[1], reply.data(), reply.size(), MSG_DONTWAIT)));
        return reply;
    }

private:
    int ends_[2] = {-1, -1};
};

TEST_F(ConsoleTest, AnswersAConversation) {
    // The lines run in order on one console. The window is 200 x 300, and policy 1 takes the
    // larger of the two scales. A 200 x 100 design gives max(200 / 200, 300 / 100) = 3, so 200 / 3
    // = 66 points of its width are visible, starting at (200 - 66.7) / 2 = 66. A 100 x 50 design
    // gives a scale of 6, hence 33 and 33. Touch numbers must be finite and parted by single
    // spaces, with nothing after them.
    const std::pair<const char*, const char*> exchanges[] = {
        {"version", "rill-1.0.0\n"},
        {"fps", "FPS is: off\n"},
        {"projection", "Current projection: 3d\n"},
        {"projection 2d", ""},
        {"projection", "Current projection: 2d\n"},
        {"projection 4d", "Unsupported argument: '4d'. Supported arguments: '2d' or '3d'\n"},
        {"texture x", "Unsupported argument: 'x'. Supported arguments: 'flush' or nothing"},
        {"touch tap 10 abc", "touch: invalid arguments.\n"},
        {"touch tap 10 20 ", "touch: invalid arguments.\n"},
        {"touch tap 10  20", "touch: invalid arguments.\n"},
        {"touch swipe 0 0 inf 0", "touch: invalid arguments.\n"},
        {"touch tap 1e5 +5", ""},
        {"touch pinch", ""},
        {"director dance", ""},
        {"resolution 5", ""},
        {"resolution 200 100 1", ""},
        {"resolution", "Window Size:\n\t200 x 100 (points)\n\t200 x 100 (pixels)\n\t200 x 100 (design resolution)\n"
                       "Resolution Policy: 1\nVisible Rect:\n\torigin: 66 x 0\n\tsize: 66 x 100\n"},
        {"resolution 300 200.5 1", ""},
        {"resolution 100 50 1 and more", ""},
        {"resolution", "Window Size:\n\t100 x 50 (points)\n\t100 x 50 (pixels)\n\t100 x 50 (design resolution)\n"
                       "Resolution Policy: 1\nVisible Rect:\n\torigin: 33 x 0\n\tsize: 33 x 50\n"},
    };
    for (const auto& [line, reply] : exchanges)
        EXPECT_EQ(ask(line), reply) << line;

    EXPECT_THAT(ask("help"), AllOf(HasSubstr("\tdebugmsg\t\tWhether"), HasSubstr("\texit\t\t\tClose")));
    EXPECT_THAT(ask("config"), AllOf(HasSubstr("gl.max_texture_size"), ::testing::EndsWith("> ")));
    EXPECT_THAT(ask("fileutils"), HasSubstr("\nWritable Path:\n" + writable().path() + "\n\nFull Path Cache:\n"));
    show(Node::create())->addChild(Node::create());
    // The parent and child just added are two of the four nodes counted.
    EXPECT_THAT(ask("scenegraph"), AllOf(HasSubstr("\n-- <Node"), ::testing::EndsWith("Total Nodes: 4\n> ")));
    EXPECT_FALSE(director()->getConsole()->execute(-1, "unknown"));
}

TEST_F(ConsoleTest, TheStatisticsAppearInTheCorner) {
    // Counts bright pixels along one row near the corner, so the check does not depend on the
    // exact shape of the digits.
    const auto litPixels = [this] {
        int count = 0;
        for (int x = 0; x < 48; ++x)
            count += pixelAt({x, 16}).r > 128;
        return count;
    };
    EXPECT_EQ(litPixels(), 0);
    ask("fps on");
    EXPECT_GT(litPixels(), 0);
    ask("fps off");
    EXPECT_EQ(litPixels(), 0);
}

TEST_F(ConsoleTest, SwipesAPixelAtATime) {
    std::vector<Vec2> path;
    auto* listener = EventListenerTouchAllAtOnce::create();
    // One recorder serves all three phases, so the path shows places and order but not which phase
    // a point came from.
    listener->onTouchesBegan = listener->onTouchesMoved = listener->onTouchesEnded =
        [&path](const std::vector<Touch*>& touches, Event*) { path.push_back(touches[0]->getLocationInView()); };
    const ScopedListener handle(listener, 1);
    ask("touch tap 10 20");
    ask("touch swipe 5 5 3 6");
    // The tap gives two points, its begin and its end. The swipe covers 2 pixels across and 1 up,
    // so it takes two steps along the longer side: x moves by 1 and y by 0.5 each time.
    EXPECT_THAT(path, ElementsAre(Vec2(10, 20), Vec2(10, 20), Vec2(5, 5), Vec2(4, 5.5f), Vec2(3, 6)));
}

TEST_F(ConsoleTest, UploadsOnlyIntoTheWritableFolder) {
    EXPECT_EQ(ask("upload", "note.txt YnJlYW0=\n"), "");
    EXPECT_EQ(asText(readWholeFile(writable().path("note.txt"))), "bream");
    EXPECT_EQ(ask("upload", "note.txt QQ==Q===QUJDRA\n"), "");
    // The second upload replaces the file: nothing of "bream" is left. A padded group in the
    // middle does not end the content.
    EXPECT_EQ(asText(readWholeFile(writable().path("note.txt"))), "AABC");
    EXPECT_EQ(ask("upload", "../note.txt "), "upload: invalid file name!\n");
}

TEST_F(ConsoleTest, RefusesAFileItCannotCreateOrABadName) {
    // A folder already has this name, so no file can be opened for writing there.
    std::filesystem::create_directory(writable().path("folder"));
    EXPECT_EQ(ask("upload", "folder "), "can't create file!\n");
    EXPECT_EQ(ask("upload", "a*b QQ==\n"), "upload: invalid file name!\n");
    // The name must be refused as a whole, with no file made from the part before the bad
    // character.
    EXPECT_FALSE(std::filesystem::exists(writable().path("a")));
}

TEST_F(ConsoleTest, AReplyIsCutToItsBufferAndExitCloses) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    const int bufferSize = 1 << 16;
    // Nobody reads while the reply is sent, so the socket's buffer must hold all of it.
    setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &bufferSize, sizeof bufferSize);
    Console::sendFormatted(ends[0], "%s", std::string(20000, 'x').c_str());
    std::string reply(1 << 16, '\0');
    reply.resize(std::max<ssize_t>(0, recv(ends[1], reply.data(), reply.size(), MSG_DONTWAIT)));
    EXPECT_EQ(reply, std::string(16385, 'x'));

    EXPECT_TRUE(director()->getConsole()->execute(ends[0], "exit"));
    char byte = 0;
    // The reply has been read already, so a result of 0 means that the other end is closed. That
    // end belongs to the console by now, and the test closes just its own.
    EXPECT_EQ(recv(ends[1], &byte, 1, 0), 0) << "the console's end is closed";
    close(ends[1]);
}

TEST_F(ConsoleTest, KeepsLogLinesOnlyWhileAskedTo) {
    // Logged before the console was asked to keep lines, so it must not show up below.
    log("dropped");
    ask("debugmsg on");
    log("kept");
    EXPECT_THAT(director()->getConsole()->takeDebugLines(), ElementsAre("kept\n"));
}

} // namespace
} // namespace rill
