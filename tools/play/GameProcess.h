#pragma once

#include "tools/play/Player.h"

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

    /// Shuts the game down in good order. Throws a `Failure` if that goes wrong.
    void finish();

private:
    int pid_ = 0;
    int socket_ = -1;
};

} // namespace bramfin::play
