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
#include <optional>
#include <utility>

namespace rill {
namespace {

constexpr std::size_t kMaxReplyLength = 16385;
constexpr std::size_t kMaxFileNameLength = 511;
/// Bounds the events of one swipe, which moves a pixel at a time, so that a swipe to infinity cannot stall the game.
constexpr float kMaxCoordinate = 16384;
constexpr const char* kPrompt = "> ";

/// One command being run.
struct Call {
    Console& console;
    int socket;
    std::string arguments;

    bool asksForHelp() const { return arguments == "help" || arguments == "-h"; }
};

[[gnu::format(printf, 2, 3)]] void sendFormatted(int socket, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = StringUtils::formatList(format, arguments);
    va_end(arguments);
    ::send(socket, text.data(), std::min(text.size(), kMaxReplyLength), MSG_NOSIGNAL);
}

/// Empty at the end of the stream, or after an error.
std::optional<char> readByte(int socket) {
    char byte = 0;
    ssize_t count = 0;
    do
        count = ::read(socket, &byte, 1);
    while (count < 0 && errno == EINTR);
    return count == 1 ? std::optional(byte) : std::nullopt;
}

/// Splits off what stands before the first space.
std::string_view takeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

/// The whole word as a number, as the C library reads one with no white space before it, taken to seven decimals.
std::optional<float> readNumber(std::string_view word) {
    static const locale_t kClassic = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string text(word);
    char* end = nullptr;
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) ||
        (strtod_l(text.c_str(), &end, kClassic), end != text.c_str() + text.size()))
        return std::nullopt;
    return static_cast<float>(utils::atof(text));
}

/// Empty unless the text is exactly `count` numbers.
std::vector<float> parseNumbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    while (!text.empty()) {
        const auto number = readNumber(takeWord(text));
        if (!number)
            return {};
        numbers.push_back(*number);
    }
    return numbers.size() == count ? numbers : std::vector<float>();
}

/// The first three whole numbers of the text, or nothing where it does not begin with three.
std::optional<std::array<int, 3>> parseThreeIntegers(std::string_view text) {
    std::array<int, 3> numbers{};
    for (int& number : numbers) {
        const std::string_view word = takeWord(text);
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || end != word.data() + word.size() || word.empty())
            return std::nullopt;
    }
    return numbers;
}

Director& director() {
    return *Director::getInstance();
}

void onMainThread(std::function<void()> function) {
    director().getScheduler()->performOnMainThread(std::move(function));
}

/// Has the main thread send a report, and then the prompt.
void sendReport(const Call& call, void (*report)(int socket)) {
    onMainThread([socket = call.socket, report] {
        report(socket);
        sendFormatted(socket, kPrompt);
    });
}

void flushOrReport(const Call& call, void (*flush)(), void (*report)(int socket)) {
    if (call.arguments == "flush")
        flush();
    else if (call.arguments.empty())
        sendReport(call, report);
    else
        sendFormatted(call.socket, "Unsupported argument: '%s'. Supported arguments: 'flush' or nothing",
                      call.arguments.c_str());
}

std::optional<bool> parseSwitch(std::string_view word) {
    return word == "on" || word == "off" ? std::optional(word == "on") : std::nullopt;
}

void commandAllocator(const Call& call) {
    sendFormatted(call.socket, "allocator diagnostics not available. RILL_ENABLE_ALLOCATOR_DIAGNOSTICS must be set to "
                               "1 in the engine configuration");
}

void commandConfig(const Call& call) {
    sendReport(call, [](int socket) { sendFormatted(socket, "%s", Configuration::getInstance()->getInfo().c_str()); });
}

void commandDebugMessages(const Call& call) {
    if (const auto on = parseSwitch(call.arguments))
        call.console.setDebugForwarding(*on);
    else
        sendFormatted(call.socket, "Debug message is: %s\n", call.console.isDebugForwarding() ? "on" : "off");
}

void commandDirector(const Call& call) {
    // A paused or stopped director runs no posted function, so what wakes it is done at once.
    if (call.arguments == "pause")
        onMainThread([] { director().pause(); });
    else if (call.arguments == "resume")
        director().resume();
    else if (call.arguments == "stop")
        onMainThread([] { director().stopAnimation(); });
    else if (call.arguments == "start")
        director().startAnimation();
    else if (call.arguments == "end")
        director().end();
    else if (call.asksForHelp())
        sendFormatted(call.socket,
                      "available director directives:\n"
                      "\tpause, pause all scheduled timers, the draw rate will be 4 FPS to reduce CPU consumption\n"
                      "\tend, exit this app.\n"
                      "\tresume, resume all scheduled timers\n"
                      "\tstop, Stops the animation. Nothing will be drawn.\n"
                      "\tstart, Restart the animation again, Call this function only if [director stop] was called "
                      "earlier\n");
}

void commandExit(const Call& call) {
    ::close(call.socket);
}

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
    sendList("Full Path Cache", {});
    for (const auto& [name, path] : files.getFullPathCache())
        sendFormatted(socket, "%s -> %s\n", name.c_str(), path.c_str());
}

void commandFileUtils(const Call& call) {
    const auto flush = [] { FileUtils::getInstance()->purgeCachedEntries(); };
    flushOrReport(call, flush, reportFileUtils);
}

void commandFps(const Call& call) {
    if (const auto on = parseSwitch(call.arguments))
        onMainThread([on] { director().setDisplayStats(*on); });
    else
        sendFormatted(call.socket, "FPS is: %s\n", director().isDisplayStats() ? "on" : "off");
}

void commandProjection(const Call& call) {
    using Projection = Director::Projection;
    constexpr const char* kNames[] = {"2d", "3d", "custom"};
    if (call.arguments.empty()) {
        sendFormatted(call.socket, "Current projection: %s\n", kNames[static_cast<int>(director().getProjection())]);
    } else if (const bool flat = call.arguments == "2d"; flat || call.arguments == "3d") {
        onMainThread([flat] { director().setProjection(flat ? Projection::Orthographic : Projection::Perspective); });
    } else {
        sendFormatted(call.socket, "Unsupported argument: '%s'. Supported arguments: '2d' or '3d'\n",
                      call.arguments.c_str());
    }
}

void commandResolution(const Call& call) {
    if (call.arguments.empty()) {
        const auto pair = [](float a, float b) {
            return StringUtils::format("%d x %d", saturate<int>(a), saturate<int>(b));
        };
        const auto text = [&pair](const Size& size) { return pair(size.width, size.height); };
        const GLView& view = *director().getGLView();
        const auto [origin, size] = view.getVisibleRect();
        sendFormatted(call.socket,
                      "Window Size:\n\t%s (points)\n\t%s (pixels)\n\t%s (design resolution)\n"
                      "Resolution Policy: %d\nVisible Rect:\n\torigin: %s\n\tsize: %s\n",
                      text(director().getWinSize()).c_str(), text(director().getWinSizeInPixels()).c_str(),
                      text(view.getDesignResolutionSize()).c_str(), static_cast<int>(view.getResolutionPolicy()),
                      pair(origin.x, origin.y).c_str(), text(size).c_str());
    } else if (const auto numbers = parseThreeIntegers(call.arguments)) {
        onMainThread([numbers = *numbers] {
            director().getGLView()->setDesignResolutionSize(static_cast<float>(numbers[0]),
                                                            static_cast<float>(numbers[1]),
                                                            static_cast<ResolutionPolicy>(numbers[2]));
        });
    }
}

/// Returns the number of nodes sent.
int sendTree(int socket, const Node& node, std::size_t level) {
    sendFormatted(socket, "%s %s\n", std::string(level, '-').c_str(), node.getDescription().c_str());
    int count = 1;
    for (const Node* child : node.getChildren())
        count += sendTree(socket, *child, level + 1);
    return count;
}

void commandSceneGraph(const Call& call) {
    sendReport(call, [](int socket) {
        sendFormatted(socket, "\n");
        const Scene* scene = director().getRunningScene();
        sendFormatted(socket, "Total Nodes: %d\n", scene ? sendTree(socket, *scene, 0) : 0);
    });
}

void commandTexture(const Call& call) {
    const auto flush = [] { onMainThread([] { director().getTextureCache()->removeAllTextures(); }); };
    flushOrReport(call, flush, [](int socket) {
        sendFormatted(socket, "%s", director().getTextureCache()->getCachedTextureInfo().c_str());
    });
}

/// The points strictly between the ends of a swipe, one pixel apart along its longer axis. They lie on the straight
/// line between the ends, so that the last move ends where the touch is lifted rather than past it.
std::vector<Vec2> swipePath(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = std::max(std::abs(way.x), std::abs(way.y));
    std::vector<Vec2> path;
    for (float travelled = 1; travelled < length; ++travelled)
        path.push_back(from + way * (travelled / length));
    return path;
}

void postSwipe(Vec2 from, Vec2 to) {
    onMainThread([from, to] {
        // An id that no finger is given, where a random one could meet a real touch.
        constexpr std::intptr_t kSimulatedTouchId = std::numeric_limits<std::intptr_t>::min();
        GLView& view = *director().getGLView();
        view.handleTouchesBegin(1, &kSimulatedTouchId, &from.x, &from.y);
        for (const Vec2 point : swipePath(from, to))
            view.handleTouchesMove(1, &kSimulatedTouchId, &point.x, &point.y);
        view.handleTouchesEnd(1, &kSimulatedTouchId, &to.x, &to.y);
    });
}

void commandTouch(const Call& call) {
    std::string_view words = call.arguments;
    const std::string_view directive = takeWord(words);
    if (call.asksForHelp()) {
        sendFormatted(call.socket, "available touch directives:\n"
                                   "\ttap x y: simulate touch tap at (x,y)\n"
                                   "\tswipe x1 y1 x2 y2: simulate touch swipe from (x1,y1) to (x2,y2).\n");
    } else if (directive == "tap" || directive == "swipe") {
        const auto numbers = parseNumbers(words, directive == "tap" ? 2 : 4);
        const auto onScreen = [](float number) { return std::abs(number) <= kMaxCoordinate; };
        if (numbers.empty() || (directive == "swipe" && !std::all_of(numbers.begin(), numbers.end(), onScreen)))
            sendFormatted(call.socket, "touch: invalid arguments.\n");
        else
            postSwipe({numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()});
    }
}

std::string readUntil(int socket, char delimiter, std::size_t limit) {
    std::string text;
    for (std::optional<char> byte; text.size() < limit && (byte = readByte(socket)) && *byte != delimiter;)
        text += *byte;
    return text;
}

void commandUpload(const Call& call) {
    const std::string name = readUntil(call.socket, ' ', kMaxFileNameLength);
    if (name.find_first_of(":/\\?%*<>\"|\r\n\t") != std::string::npos) {
        sendFormatted(call.socket, "upload: invalid file name!\n");
        return;
    }
    // Each group of four characters is decoded by itself, so that padding or a fault in one costs only that group.
    std::string decoded;
    for (std::string group; (group = readUntil(call.socket, '\n', 4)).size() == 4;)
        decoded += asText(base64Decode(group));
    static const std::string kFolder = FileUtils::getInstance()->getWritablePath();
    if (!FileUtils::getInstance()->writeDataToFile(asBytes(decoded), kFolder + name))
        sendFormatted(call.socket, "can't create file!\n");
}

void commandVersion(const Call& call) {
    sendFormatted(call.socket, "%s\n", std::string(engineVersion()).c_str());
}

void commandHelp(const Call& call);

struct Command {
    std::string_view name;
    const char* help;
    void (*run)(const Call&);
};

constexpr Command kCommands[] = {
    {"allocator", "Display allocator diagnostics for all allocators", commandAllocator},
    {"config", "Print the Configuration object", commandConfig},
    {"debugmsg", "Whether or not to forward the debug messages on the console. Args: [on | off]", commandDebugMessages},
    {"director", "director commands, type -h or [director help] to list supported directives", commandDirector},
    {"exit", "Close connection to the console", commandExit},
    {"fileutils", "Flush or print the FileUtils info. Args: [flush | ] ", commandFileUtils},
    {"fps", "Turn on / off the FPS. Args: [on | off] ", commandFps},
    {"help", "Print this message", commandHelp},
    {"projection", "Change or print the current projection. Args: [2d | 3d]", commandProjection},
    {"resolution", "Change or print the window resolution. Args: [width height resolution_policy | ]",
     commandResolution},
    {"scenegraph", "Print the scene graph", commandSceneGraph},
    {"texture", "Flush or print the TextureCache info. Args: [flush | ] ", commandTexture},
    {"touch", "simulate touch event via console, type -h or [touch help] to list supported directives", commandTouch},
    {"upload", "upload file. Args: [filename base64_encoded_data]", commandUpload},
    {"version", "print version string ", commandVersion},
};

void commandHelp(const Call& call) {
    constexpr std::size_t kTabWidth = 8;
    constexpr std::size_t kTabsToHelp = 3;
    sendFormatted(call.socket, "\nAvailable commands:\n");
    for (const Command& command : kCommands) {
        const std::string name = std::string(command.name).append(kTabsToHelp - command.name.size() / kTabWidth, '\t');
        sendFormatted(call.socket, "\t%s%s\n", name.c_str(), command.help);
    }
}

} // namespace

Console::Console() {
    setLogObserver([this](std::string_view line) { log(line); });
}

Console::~Console() {
    setLogObserver(nullptr);
}

bool Console::execute(int socket, std::string_view line) {
    const std::string_view name = takeWord(line);
    const auto* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                       [name](const Command& candidate) { return candidate.name == name; });
    if (command == std::end(kCommands))
        return false;
    command->run({*this, socket, std::string(line)});
    return true;
}

void Console::log(std::string_view text) {
    if (!debugForwarding_)
        return;
    const std::lock_guard lock(debugLinesLock_);
    debugLines_.emplace_back(text);
}

std::vector<std::string> Console::takeDebugLines() {
    const std::lock_guard lock(debugLinesLock_);
    return std::exchange(debugLines_, {});
}

} // namespace rill
