/*
 * Runs scripts line by line against a home folder that outlives each launch of the game. Commands
 * about the home, the environment or the process itself are carried out here, and the rest go to a
 * game process made on demand. Loading or wiping the home drops that process first. A failure ends
 * the script and those that include it, while problems the game reports are printed and kept for
 * the final result.
 */
#include "tools/play/ScriptRunner.h"

#include "game/base/Text.h"

#include <picojson.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace bramfin::play {

namespace fs = std::filesystem;

void setLocale(const std::string& locale) {
    // Changes this process's own environment: "en_GB" sets all three to "en_GB.UTF-8".
    for (const char* name : {"LC_ALL", "LANG", "LANGUAGE"})
        setenv(name, (locale + ".UTF-8").c_str(), 1);
}

void ScriptRunner::runFile(const fs::path& path) {
    std::ifstream script(path);
    if (!script)
        throw Failure(format("cannot read %s", path.string()));
    run(script, path);
}

void ScriptRunner::run(std::istream& script, const fs::path& path) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // Included scripts nest these places, outermost first: "a:3: include b: b:5: ..." leads
        // from the first script to the line at fault.
        const std::string place = format("%s:%d: %s", path.string(), number, line);
        try {
            execute(line, path, place);
        } catch (const std::exception& error) {
            throw Failure(format("%s: %s", place, error.what()));
        }
    }
}

void ScriptRunner::execute(const std::string& line, const fs::path& script, const std::string& place) {
    Command command(line);
    if (command.atEnd())
        return;
    if (command.accept("include")) {
        // Relative to the including script's folder, not to the working directory.
        runFile(script.parent_path() / command.word());
    } else if (command.accept("restart")) {
        game_.reset();
    } else if (command.accept("load")) {
        loadHome(script.parent_path() / expandFolder(command.word()));
    } else if (command.accept("wipe")) {
        loadHome({});
    } else if (command.accept("locale")) {
        setLocale(command.word());
    } else if (command.accept("setting")) {
        changeSetting(command);
    } else if (command.accept("powercut")) {
        // Returns early because the rest of the line belongs to the inner command and would fail
        // `requireEnd`.
        return cutPower(command, line);
    } else {
        if (!game_)
            game_.emplace(options_);
        for (const std::string& problem : game_->execute(line)) {
            std::cerr << place << ": " << problem << '\n';
            metProblems_ = true;
        }
        return;
    }
    command.requireEnd();
}

/// A folder that begins with $NAME begins with that environment variable's value, for saves that a test made.
fs::path ScriptRunner::expandFolder(const std::string& folder) {
    if (!folder.starts_with('$'))
        return folder;
    // "$SAVES/a/b" has its slash at 6, which gives the name "SAVES" and the rest "a/b". The slash
    // is skipped because appending an absolute path would replace the variable's value. A bare
    // "$SAVES" leaves an empty rest.
    const std::size_t end = std::min(folder.find('/'), folder.size());
    const std::string name = folder.substr(1, end - 1);
    const char* value = std::getenv(name.c_str()); // NOLINT(concurrency-mt-unsafe)
    if (!value || !*value)
        throw Failure(format("the environment has no %s", name));
    return fs::path(value) / folder.substr(std::min(end + 1, folder.size()));
}

void ScriptRunner::loadHome(const fs::path& folder) {
    game_.reset();
    // A home named by the user takes a load only while it is empty, so a second load after a
    // filled one is refused.
    if (!options_.homeIsScratch && !fs::is_empty(options_.home))
        throw Failure("that would wipe the folder named with --home");
    fs::remove_all(options_.home);
    fs::create_directory(options_.home);
    if (!folder.empty())
        fs::copy(folder, options_.home, fs::copy_options::recursive);
}

void ScriptRunner::changeSetting(Command& command) {
    const std::string path = options_.home + "settings.json";
    picojson::value settings{picojson::object()};
    if (std::ifstream file(path); file)
        file >> settings;
    // A quoted value is stored as a string, anything else as a number. Other settings in the file
    // are kept, and a missing file starts as an empty object.
    picojson::value& entry = settings.get<picojson::object>()[command.word()];
    entry = command.nextIsText() ? picojson::value(command.word())
                                 : picojson::value(static_cast<double>(command.integer()));
    std::ofstream(path) << settings.serialize();
}

void ScriptRunner::cutPower(Command& command, std::string_view line) {
    const std::int64_t longest = command.integer64();
    // What follows the number is the command, as it stands.
    for (int word = 0; word < 2; ++word) {
        // Each pass drops blanks and then one word, so `powercut 500 tap "Go"` leaves ` tap "Go"`.
        // The `min` turns "not found" into the end of the line.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        line.remove_prefix(std::min(line.find_first_of(" \t"), line.size()));
    }
    if (longest < 0 || Command(line).atEnd())
        throw Failure("powercut takes the longest wait in milliseconds and a command");
    if (!game_)
        game_.emplace(options_);
    // In microseconds, so that the cut falls anywhere in a frame, a statement or a write.
    const std::chrono::microseconds after(std::uniform_int_distribution<std::int64_t>(0, longest * 1000)(dice_));
    cutsWhileRunning_ += game_->cutPowerDuring(std::string(line), after) ? 1 : 0;
    // Dropped whether or not the cut fell in time, so the next game command launches anew on the
    // home as it was left.
    game_.reset();
}

bool ScriptRunner::finish() {
    if (cutsWhileRunning_ > 0)
        std::cout << cutsWhileRunning_ << " power cuts fell while a command ran\n";
    if (game_)
        game_->finish();
    return !metProblems_;
}

} // namespace bramfin::play
