#pragma once

#include "tools/play/GameProcess.h"

#include <filesystem>
#include <iosfwd>
#include <random>

namespace bramfin::play {

/// Reads scripts. It does the commands that concern launches itself and hands the others to the game, which it
/// launches when the first of them comes.
class ScriptRunner {
public:
    explicit ScriptRunner(Options options) : options_(std::move(options)), dice_(options_.seed) {}

    /// These throw a `Failure` that names the line at fault.
    void runFile(const std::filesystem::path& path);
    void run(std::istream& script, const std::filesystem::path& path);

    /// Shuts the game down, and says whether the scripts met no problems.
    bool finish();

private:
    void execute(const std::string& line, const std::filesystem::path& script, const std::string& place);
    static std::filesystem::path expandFolder(const std::string& folder);
    void loadHome(const std::filesystem::path& folder);
    void changeSetting(Command& command);
    void cutPower(Command& command, std::string_view line);

    Options options_;
    std::optional<GameProcess> game_;
    std::mt19937 dice_;
    int cutsWhileRunning_ = 0;
    bool metProblems_ = false;
};

/// Has the next launch find itself in a locale such as "en_US".
void setLocale(const std::string& locale);

} // namespace bramfin::play
