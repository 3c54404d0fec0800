/// bramfin-play: plays the real game from a script. See docs/testing.md.

#include "tools/play/ScriptRunner.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace bramfin::play {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: bramfin-play [--home DIR] [--seed N] [--window WxH] [--measure [--empty]] [SCRIPT]";

struct Arguments {
    Options options;
    std::string script;
};

Arguments parseArguments(std::span<char*> words) {
    Arguments arguments;
    Options& options = arguments.options;
    // Starts at 1, since the first word is the program's own name.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // Moves `i` on, so the loop does not read the value as an option. An option at the end
        // without its value throws the usage.
        const auto value = [&] { return ++i < words.size() ? std::string(words[i]) : throw Failure(kUsage); };
        if (word == "--home") {
            // Appending an empty path adds a closing slash, "/tmp/x" becoming "/tmp/x/", because
            // file names are joined to the home as plain strings.
            options.home = fs::absolute(value()) / "";
        } else if (word == "--seed") {
            options.seed = static_cast<std::uint32_t>(Command(value()).integer64());
        } else if (word == "--window") {
            std::string size = value();
            // "800x600" becomes "800 600", which a command can read as a point.
            std::ranges::replace(size, 'x', ' ');
            const rill::Vec2 corner = Command(size).point();
            options.window = {corner.x, corner.y};
        } else if (word == "--measure") {
            options.measure = true;
        } else if (word == "--empty") {
            options.empty = true;
        } else if (word.starts_with('-') || !std::exchange(arguments.script, word).empty()) {
            // Reached by an unknown option or a second script. The condition itself stores the
            // script and tests the one before it, which is empty the first time.
            throw Failure(kUsage);
        }
    }
    return arguments;
}

std::string makeScratchFolder() {
    std::string path = fs::temp_directory_path() / "bramfin-play-XXXXXX";
    // Replaces the six X in place and creates the folder. They must end the path, so the slash is
    // added only afterwards.
    if (!mkdtemp(path.data()))
        throw Failure("cannot make a temporary folder");
    return path + '/';
}

/// Keeps the game away from the user's folders, and the user's habits away from the game.
void isolate(const std::string& home) {
    fs::create_directories(home);
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        setenv(name, home.c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
    setenv("TZ", "UTC", 1);
    // The final 0 keeps a value the user has already set, here and for the thread count; the calls
    // above with 1 replace it.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    setLocale("en_GB");
}

bool play(Arguments& arguments, std::span<char*> words) {
    // Fills the caller's object, which still names the scratch folder if a later step throws.
    arguments = parseArguments(words);
    Options& options = arguments.options;
    if (options.home.empty()) {
        options.home = makeScratchFolder();
        // Set only once the folder exists, as `main` deletes the home by this flag.
        options.homeIsScratch = true;
    }
    isolate(options.home);

    // Copies the options, so the home must be settled by now.
    ScriptRunner runner(options);
    if (arguments.script.empty())
        runner.run(std::cin, "stdin");
    else
        runner.runFile(arguments.script);
    return runner.finish();
}

} // namespace
} // namespace bramfin::play

int main(int count, char** words) {
    bramfin::play::Arguments arguments;
    bool passed = false;
    try {
        passed = bramfin::play::play(arguments, {words, words + count});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    // The runner and its game are gone by now, even after a failure, so the folder is no longer in
    // use. An error while deleting does not change the result.
    if (std::error_code ignored; arguments.options.homeIsScratch)
        std::filesystem::remove_all(arguments.options.home, ignored);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
