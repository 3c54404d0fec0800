/*
 * Answers text commands on a socket: `execute` splits a line into a name and the rest, looks the
 * name up in a table that the constructor fills, and calls the function stored there. Work that
 * has to wait for the main thread is wrapped in a function with its own copies of the values it
 * needs and posted to the scheduler. Reports sent that way are followed by the prompt. Separately,
 * the console observes the log from construction to destruction and gathers its lines, under a
 * lock, until they are taken.
 */
#include "engine/director/Console.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StringUtils.h"
#include "engine/director/Configuration.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/io/Base64.h"
#include "engine/io/FileUtils.h"
#include "engine/math/Scalar.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Scene.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <optional>
#include <utility>

namespace rill {
namespace {

constexpr std::size_t kReplyBufferSize = 16386;
constexpr std::size_t kMaxFileNameLength = 511;
constexpr std::string_view kBadFileNameCharacters = ":/\\?%*<>\"|\r\n\t";
/// Bounds the events of one swipe, which moves a pixel at a time, so that a swipe to infinity cannot stall the game.
constexpr float kMaxCoordinate = 16384;
constexpr const char* kPrompt = "> ";

// The member is static, so this is an ordinary function pointer, which the free functions below
// call by its bare name.
const auto sendFormatted = &Console::sendFormatted;

bool asksForHelp(const std::string& arguments) {
    return arguments == "help" || arguments == "-h";
}

/// Empty at the end of the stream, or after an error.
std::optional<char> readByte(int socket) {
    // A read that a signal interrupts has taken nothing and is tried again. A count of 0 is the
    // end of the stream and -1 an error; both give the empty result.
    char byte = 0;
    ssize_t count = 0;
    do
        count = ::read(socket, &byte, 1);
    while (count < 0 && errno == EINTR);
    return count == 1 ? std::optional(byte) : std::nullopt;
}

/// Splits off what stands before the first space.
std::string_view takeWord(std::string_view& text) {
    // "fps on" gives "fps" and leaves "on". Without a space the whole text is the word, and `min`
    // keeps the cut from going past the end: "help" is 4 long, so 4 characters go rather than 5.
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

/// The text cut at every space; a space at either end, or two together, leave an empty word. No text, no words.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // Only an empty text fails this condition; otherwise the loop ends at the break. After a
    // trailing space, `start` equals the length, which `substr` accepts, and the last word is
    // empty.
    for (std::size_t start = 0; !text.empty(); start = text.find(' ', start) + 1) {
        const std::size_t end = text.find(' ', start);
        words.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
    }
    return words;
}

/// The whole word as a number, as the C library reads one with no white space before it, taken to seven decimals.
std::optional<float> readNumber(std::string_view word) {
    // A fixed "C" locale keeps the point as the decimal sign, whatever locale the process has set.
    // It is made once and kept.
    static const locale_t kClassic = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string text(word);
    char* end = nullptr;
    // The conversion is run only for where it stops: "12px" stops at the "p" and is refused. White
    // space is tested first because `strtod_l` would skip it, and the cast is there because
    // `isspace` must not be given a negative value.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) ||
        (strtod_l(text.c_str(), &end, kClassic), end != text.c_str() + text.size()))
        return std::nullopt;
    return static_cast<float>(utils::atof(text));
}

/// The first three whole numbers of the text, or nothing where it does not begin with three.
std::optional<std::array<int, 3>> parseThreeIntegers(std::string_view text) {
    std::array<int, 3> numbers{};
    for (int& number : numbers) {
        const std::string_view word = takeWord(text);
        // The word must be used up entirely, so "960 640 1" passes while "960px 640 1" does not. A
        // number too large for an int, or the empty word left by a double space, fails too. Text
        // after the third number is ignored.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || end != word.data() + word.size() || word.empty())
            return std::nullopt;
    }
    return numbers;
}

Director& director() {
    return *Director::getInstance();
}

// The function runs after the caller has moved on, so it must capture by value whatever belongs to
// the caller's stack.
void onMainThread(std::function<void()> function) {
    director().getScheduler()->performOnMainThread(std::move(function));
}

/// Has the main thread send a report, and then the prompt.
void sendReport(int socket, void (*report)(int socket)) {
    // Report and prompt share one posted function, so the prompt cannot overtake the report.
    onMainThread([socket, report] {
        report(socket);
        sendFormatted(socket, "%s", kPrompt);
    });
}

// A flush sends no answer. `flush` is called on the calling thread and must itself post whatever
// needs the main thread, as the one for textures does. Both are plain function pointers, so
// lambdas passed here cannot capture.
void flushOrReport(int socket, const std::string& arguments, void (*flush)(), void (*report)(int socket)) {
    if (arguments == "flush")
        flush();
    else if (arguments.empty())
        sendReport(socket, report);
    else
        sendFormatted(socket, "Unsupported argument: '%s'. Supported arguments: 'flush' or nothing", arguments.c_str());
}

// Empty for any other word, and for none; the callers then report the current state, so "fps" and
// "fps maybe" print the same.
std::optional<bool> parseSwitch(std::string_view word) {
    return word == "on" || word == "off" ? std::optional(word == "on") : std::nullopt;
}

void commandAllocator(int socket, const std::string&) {
    sendFormatted(socket, "allocator diagnostics not available. RILL_ENABLE_ALLOCATOR_DIAGNOSTICS must be set to 1 in "
                          "the engine configuration");
}

// The text goes through "%s" so that a percent sign in a setting is not read as a format. A
// dictionary longer than the reply buffer is cut.
void commandConfig(int socket, const std::string&) {
    sendReport(socket, [](int to) { sendFormatted(to, "%s", Configuration::getInstance()->getInfo().c_str()); });
}

// A directive that is not listed, or none at all, does nothing and gets no answer.
void commandDirector(int socket, const std::string& arguments) {
    // A paused or stopped director runs no posted function, so what wakes it is done at once.
    if (asksForHelp(arguments))
        sendFormatted(socket,
                      "available director directives:\n"
                      "\tpause, pause all scheduled timers, the draw rate will be 4 FPS to reduce CPU consumption\n"
                      "\tend, exit this app.\n"
                      "\tresume, resume all scheduled timers\n"
                      "\tstop, Stops the animation. Nothing will be drawn.\n"
                      "\tstart, Restart the animation again, Call this function only if [director stop] was called "
                      "earlier\n");
    else if (arguments == "pause")
        onMainThread([] { director().pause(); });
    else if (arguments == "resume")
        director().resume();
    else if (arguments == "stop")
        onMainThread([] { director().stopAnimation(); });
    else if (arguments == "start")
        director().startAnimation();
    else if (arguments == "end")
        director().end();
}

// Each line is sent by itself, so the limit of the reply buffer applies to a line and not to the
// whole report.
void reportFileUtils(int socket) {
    const auto sendList = [socket](const char* title, const std::vector<std::string>& lines) {
        sendFormatted(socket, "\n%s:\n", title);
        for (const std::string& line : lines)
            sendFormatted(socket, "%s\n", line.c_str());
    };
    const FileUtils& files = *FileUtils::getInstance();
    sendList("Search Paths", files.getSearchPaths());
    sendList("Resolution Order", files.getSearchResolutionsOrder());
    sendList("Writable Path", {files.getWritablePath()});
    // Sends just the title, in the style of the others; the entries are pairs and are written out
    // below.
    sendList("Full Path Cache", {});
    for (const auto& [name, path] : files.getFullPathCache())
        sendFormatted(socket, "%s -> %s\n", name.c_str(), path.c_str());
}

void commandFileUtils(int socket, const std::string& arguments) {
    const auto flush = [] { FileUtils::getInstance()->purgeCachedEntries(); };
    flushOrReport(socket, arguments, flush, reportFileUtils);
}

// The change is posted but the state is read at once, so "fps" sent right after "fps on" can still
// answer "off".
void commandFps(int socket, const std::string& arguments) {
    if (const auto on = parseSwitch(arguments))
        onMainThread([on] { director().setDisplayStats(*on); });
    else
        sendFormatted(socket, "FPS is: %s\n", director().isDisplayStats() ? "on" : "off");
}

void commandProjection(int socket, const std::string& arguments) {
    using Projection = Director::Projection;
    if (arguments.empty()) {
        constexpr const char* kNames[] = {"2d", "3d", "custom"};
        // The names are indexed by the number of the enumerator and must stay in that order. A
        // negative number turns into a huge one here, so the single comparison below covers both
        // ends.
        const auto projection = static_cast<std::size_t>(director().getProjection());
        sendFormatted(socket, "Current projection: %s\n",
                      projection < std::size(kNames) ? kNames[projection] : "unknown");
    } else if (const bool flat = arguments == "2d"; flat || arguments == "3d") {
        onMainThread([flat] { director().setProjection(flat ? Projection::Orthographic : Projection::Perspective); });
    } else {
        sendFormatted(socket, "Unsupported argument: '%s'. Supported arguments: '2d' or '3d'\n", arguments.c_str());
    }
}

// Without arguments this reads the GL view on the calling thread, so a view must be installed.
// Arguments that do not begin with three whole numbers are passed over without an answer.
void commandResolution(int socket, const std::string& arguments) {
    if (arguments.empty()) {
        const auto whole = [](float value) { return saturate<int>(value); };
        const GLView& view = *director().getGLView();
        const Size points = director().getWinSize();
        const Size pixels = director().getWinSizeInPixels();
        const Size design = view.getDesignResolutionSize();
        const auto [origin, size] = view.getVisibleRect();
        sendFormatted(socket,
                      "Window Size:\n\t%d x %d (points)\n\t%d x %d (pixels)\n\t%d x %d (design resolution)\n"
                      "Resolution Policy: %d\nVisible Rect:\n\torigin: %d x %d\n\tsize: %d x %d\n",
                      whole(points.width), whole(points.height), whole(pixels.width), whole(pixels.height),
                      whole(design.width), whole(design.height), static_cast<int>(view.getResolutionPolicy()),
                      whole(origin.x), whole(origin.y), whole(size.width), whole(size.height));
    } else if (const auto numbers = parseThreeIntegers(arguments)) {
        // "960 640 1" asks for a design size of 960 by 640 with the policy whose number is 1. The
        // view is looked up when the function runs, not when it is posted.
        onMainThread([numbers = *numbers] {
            director().getGLView()->setDesignResolutionSize(static_cast<float>(numbers[0]),
                                                            static_cast<float>(numbers[1]),
                                                            static_cast<ResolutionPolicy>(numbers[2]));
        });
    }
}

/// Returns the number of nodes sent.
int sendTree(int socket, const Node& node, std::size_t level) {
    // A parent is sent before its children, with one dash for each level below the root. A scene
    // with two children, one of which has a child of its own, counts 1 + 1 + 2 = 4.
    sendFormatted(socket, "%s %s\n", std::string(level, '-').c_str(), node.getDescription().c_str());
    int count = 1;
    for (const Node* child : node.getChildren())
        count += sendTree(socket, *child, level + 1);
    return count;
}

// With no scene running, the report is still sent, with a total of 0.
void commandSceneGraph(int socket, const std::string&) {
    sendReport(socket, [](int to) {
        sendFormatted(to, "\n");
        const Scene* scene = director().getRunningScene();
        const int count = scene ? sendTree(to, *scene, 0) : 0;
        sendFormatted(to, "Total Nodes: %d\n", count);
    });
}

void commandTexture(int socket, const std::string& arguments) {
    const auto flush = [] { onMainThread([] { director().getTextureCache()->removeAllTextures(); }); };
    flushOrReport(socket, arguments, flush, [](int to) {
        sendFormatted(to, "%s", director().getTextureCache()->getCachedTextureInfo().c_str());
    });
}

/// The points strictly between the ends of a swipe, one pixel apart along its longer axis. They lie on the straight
/// line between the ends, so that the last move ends where the touch is lifted rather than past it.
std::vector<Vec2> swipePath(Vec2 from, Vec2 to) {
    // From (0, 0) to (4, 2) the longer axis is 4, which gives (1, 0.5), (2, 1) and (3, 1.5). Ends
    // no more than a pixel apart give no points, and equal ends never reach the division by zero.
    // Lengths must stay well below 2^24, where adding 1 to a float stops changing it and the loop
    // would not end; the limit on coordinates sees to that.
    const Vec2 way = to - from;
    const float length = std::max(std::abs(way.x), std::abs(way.y));
    std::vector<Vec2> path;
    for (float travelled = 1; travelled < length; ++travelled)
        path.push_back(from + way * (travelled / length));
    return path;
}

using TouchEntry = void (GLView::*)(int, const std::intptr_t[], const float[], const float[]);

/// A function for the main thread that hands one touch of `id` at `point` to the GL view.
std::function<void()> touchStep(TouchEntry entry, std::intptr_t id, Vec2 point) {
    // The addresses taken are those of the copies inside the stored function, so they hold for the
    // whole call. With a count of 1, each stands for an array of one element.
    return [entry, id, point] { (director().getGLView()->*entry)(1, &id, &point.x, &point.y); };
}

// Takes the name and the data straight from the socket rather than from its arguments, so the line
// given to `execute` holds only the command. It blocks the calling thread until the data ends.
void commandUpload(int socket, const std::string&) {
    std::string name;
    for (std::size_t attempt = 0; attempt < kMaxFileNameLength; ++attempt) {
        char byte = 0;
        const ssize_t count = ::read(socket, &byte, 1);
        if (count < 0 && errno == EINTR)
            continue;
        // The space that ends the name is consumed, so the data starts at the next byte. The end
        // of the stream or an error ends the name as well.
        if (count != 1 || byte == ' ')
            break;
        if (kBadFileNameCharacters.find(byte) != std::string_view::npos) {
            sendFormatted(socket, "upload: invalid file name!\n");
            return;
        }
        name += byte;
    }
    // Asked for once, at the first upload that gets this far, and kept. The name is appended as it
    // is, so the folder has to end in a separator.
    static const std::string kFolder = FileUtils::getInstance()->getWritablePath();
    const std::string path = kFolder + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        sendFormatted(socket, "can't create file!\n");
        return;
    }
    // Each group of four characters is decoded by itself, so that padding or a fault in one costs only that group.
    bool written = true;
    // A group ends at four characters, at a newline or at the end of the stream. Eight characters
    // and a newline make two groups, then an empty one that ends the loop. Leftover characters
    // short of a full group are dropped.
    for (std::string group;;) {
        group.clear();
        for (std::optional<char> byte; group.size() < 4 && (byte = readByte(socket)) && *byte != '\n';)
            group += *byte;
        if (group.size() < 4)
            break;
        // After a failed write the remaining groups are still read, though no longer written, so
        // that the rest of the data is not left on the socket to be taken for commands.
        const Data bytes = base64Decode(group);
        const ByteSpan decoded(bytes);
        // A group that decodes to nothing has no bytes to hand to the writer, not even an address.
        if (!decoded.empty())
            written = written && std::fwrite(decoded.data(), 1, decoded.size(), file) == decoded.size();
    }
    // A file that could not be written whole is not left behind as if it had been.
    if (std::fclose(file) != 0 || !written) {
        // Reached also when every write succeeded but the close failed, since buffered bytes may
        // reach the disk only then.
        std::remove(path.c_str());
        sendFormatted(socket, "can't create file!\n");
    }
}

// Copied into a string because "%s" needs a terminator, which a `string_view` does not promise.
void commandVersion(int socket, const std::string&) {
    sendFormatted(socket, "%s\n", std::string(engineVersion()).c_str());
}

} // namespace

Console::Console() {
    using std::placeholders::_1;
    using std::placeholders::_2;
    addCommand("allocator", "Display allocator diagnostics for all allocators", commandAllocator);
    addCommand("config", "Print the Configuration object", commandConfig);
    addCommand("debugmsg", "Whether or not to forward the debug messages on the console. Args: [on | off]",
               [this](int socket, const std::string& arguments) {
                   if (const auto on = parseSwitch(arguments))
                       setDebugForwarding(*on);
                   else
                       sendFormatted(socket, "Debug message is: %s\n", isDebugForwarding() ? "on" : "off");
               });
    addCommand("exit", "Close connection to the console",
               [this](int socket, const std::string&) { commandExit(socket); });
    addCommand("fileutils", "Flush or print the FileUtils info. Args: [flush | ] ", commandFileUtils);
    addCommand("fps", "Turn on / off the FPS. Args: [on | off] ", commandFps);
    addCommand("help", "Print this message", [this](int socket, const std::string&) { commandHelp(socket); });
    addCommand("projection", "Change or print the current projection. Args: [2d | 3d]", commandProjection);
    addCommand("resolution", "Change or print the window resolution. Args: [width height resolution_policy | ]",
               commandResolution);
    addCommand("scenegraph", "Print the scene graph", commandSceneGraph);
    addCommand("texture", "Flush or print the TextureCache info. Args: [flush | ] ", commandTexture);
    addCommand("director", "director commands, type -h or [director help] to list supported directives",
               commandDirector);
    addCommand("touch", "simulate touch event via console, type -h or [touch help] to list supported directives",
               std::bind(&Console::commandTouch, this, _1, _2));
    addCommand("upload", "upload file. Args: [filename base64_encoded_data]", commandUpload);
    addCommand("version", "print version string ", commandVersion);
    // The observer holds `this`, so the destructor has to remove it.
    setLogObserver([this](std::string_view line) { log(line); });
}

// The observer goes first, while the lock and the lines that `log` uses still exist. Only a
// running worker is joined, because joining a thread that was never started throws.
Console::~Console() {
    setLogObserver(nullptr);
    if (running_) {
        stopRequest_ = true;
        workerThread_.join();
    }
}

void Console::addCommand(std::string name, std::string help, std::function<void(int, const std::string&)> callback) {
    // The right side of an assignment is evaluated first, so `name` would already be moved from
    // when the index is worked out; hence the copy. Adding a name again replaces the earlier
    // command.
    std::string key = name;
    commands_[std::move(key)] = {std::move(name), std::move(help), std::move(callback)};
}

// "fps on" looks up "fps" and passes "on". Names must match exactly, case included, and an empty
// line finds nothing. True means that the command was called, not that it accepted its arguments.
bool Console::execute(int socket, std::string_view line) {
    const std::string_view name = takeWord(line);
    const auto command = commands_.find(std::string(name));
    if (command == commands_.end())
        return false;
    command->second.callback(socket, std::string(line));
    return true;
}

void Console::sendFormatted(int socket, const char* format, ...) {
    std::array<char, kReplyBufferSize> text{};
    std::va_list arguments;
    va_start(arguments, format);
    // This is the length the full text would have had, not what fitted: for 20000 characters the
    // buffer holds 16385, and the minimum below sends just those. It is negative on a formatting
    // error, and then nothing is sent.
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    if (length > 0)
        ::send(socket, text.data(), std::min(static_cast<std::size_t>(length), text.size() - 1), MSG_NOSIGNAL);
}

void Console::commandExit(int socket) {
    // A descriptor beyond the set's size was never in it, and clearing it would write past the set.
    if (socket >= 0 && socket < FD_SETSIZE)
        FD_CLR(socket, &readSet_);
    // Forgotten before it is closed, because the system may give the same number to the next
    // descriptor opened.
    std::erase(clientSockets_, socket);
    ::close(socket);
}

void Console::commandTouch(int socket, const std::string& arguments) {
    if (asksForHelp(arguments)) {
        sendFormatted(socket, "available touch directives:\n"
                              "\ttap x y: simulate touch tap at (x,y)\n"
                              "\tswipe x1 y1 x2 y2: simulate touch swipe from (x1,y1) to (x2,y2).\n");
        return;
    }
    const std::vector<std::string_view> words = splitWords(arguments);
    // An unknown directive is dropped without an answer; only a known one with bad arguments gets
    // the error message.
    if (words.empty() || (words[0] != "tap" && words[0] != "swipe"))
        return;
    const bool tap = words[0] == "tap";
    std::vector<float> numbers;
    // Stops at the first word that is no number, so the count of numbers falls short: "tap 10 x"
    // has three words but one number, and 1 + 1 is not 3.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto number = readNumber(words[i]);
        if (!number)
            break;
        numbers.push_back(*number);
    }
    // Also false for NaN, since a comparison with it fails. Within the limit, the longest swipe
    // runs from -16384 to 16384 and makes 32767 moves. A tap is not checked, as it makes none.
    const auto onScreen = [](float number) { return std::abs(number) <= kMaxCoordinate; };
    if (words.size() != (tap ? 3u : 5u) || numbers.size() + 1 != words.size() ||
        (!tap && !std::all_of(numbers.begin(), numbers.end(), onScreen))) {
        sendFormatted(socket, "touch: invalid arguments.\n");
        return;
    }

    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // Every step of the gesture carries this id, which marks them as one touch; each step keeps
    // its own copy.
    touchId_ = std::rand();
    const Vec2 from(numbers[0], numbers[1]);
    if (tap) {
        // Begin and end share one posted function, so no other posted work can come between them.
        onMainThread([begin = touchStep(&GLView::handleTouchesBegin, touchId_, from),
                      end = touchStep(&GLView::handleTouchesEnd, touchId_, from)] {
            begin();
            end();
        });
        return;
    }
    const Vec2 to(numbers[2], numbers[3]);
    // Each step is posted by itself, so the gesture relies on the scheduler running functions in
    // the order they were posted.
    onMainThread(touchStep(&GLView::handleTouchesBegin, touchId_, from));
    for (const Vec2 point : swipePath(from, to))
        onMainThread(touchStep(&GLView::handleTouchesMove, touchId_, point));
    onMainThread(touchStep(&GLView::handleTouchesEnd, touchId_, to));
}

// The help texts line up at tab stops of 8: "fps" has 3 / 8 = 0 full stops and gets three tabs,
// "projection" has 10 / 8 = 1 and gets two. A name of 24 characters or more gets none and runs
// straight into its help.
void Console::commandHelp(int socket) const {
    constexpr std::size_t kTabWidth = 8;
    constexpr std::size_t kTabsToHelp = 3;
    sendFormatted(socket, "\nAvailable commands:\n");
    for (const auto& [name, command] : commands_) {
        sendFormatted(socket, "\t%s", name.c_str());
        if (name.size() < kTabsToHelp * kTabWidth)
            sendFormatted(socket, "%s", std::string(kTabsToHelp - name.size() / kTabWidth, '\t').c_str());
        sendFormatted(socket, "%s\n", command.help.c_str());
    }
}

// The flag is atomic and tested before the lock is taken, so logging costs little while forwarding
// is off. The text is copied, since the view may not outlive the call.
void Console::log(std::string_view text) {
    if (!debugForwarding_)
        return;
    const std::lock_guard lock(debugLinesLock_);
    debugLines_.emplace_back(text);
}

std::vector<std::string> Console::takeDebugLines() {
    const std::lock_guard lock(debugLinesLock_);
    // Swaps in an empty list under the lock, so each line is handed out once and none is lost
    // between reading and clearing.
    return std::exchange(debugLines_, {});
}

} // namespace rill
