#pragma once

#include "tools/play/Player.h"

#include <chrono>

namespace bramfin::play {

/// A launch of the game in a process of its own, so that a restart keeps nothing but the files, and a crash can be
/// laid at the door of a line.
class GameProcess {
public:
    explicit GameProcess(const Options& options);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Kills a game that still runs, as a power cut would.
    ~GameProcess();

    /// Runs one line and gives the problems that it met on its way. Throws a `Failure` if it fails or crashes.
    std::vector<std::string> execute(const std::string& line);

    /// Sends one line and kills the game, as a power cut would, after the given time or once the line is done,
    /// whichever comes first. Says whether the cut fell while the line was still running.
    bool cutPowerDuring(const std::string& line, std::chrono::microseconds after);

    /// Shuts the game down in good order. Throws a `Failure` if that goes wrong.
    void finish();

private:
    void kill();

    int pid_ = 0;
    int socket_ = -1;
};

} // namespace bramfin::play
