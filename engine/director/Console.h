#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace rill {

/// Text commands that inspect and drive the engine, each answering on a socket. The console itself opens none: a
/// debugging tool brings its own connection.
class Console {
public:
    /// Takes the log's lines for as long as it lives.
    Console();
    ~Console();

    /// Runs one command line, such as "fps on"; false if there is no such command. What touches the scene or GL is
    /// put off to the next frame, so the socket must stay open until then.
    bool execute(int socket, std::string_view line);

    /// Keeps a line for the clients while "debugmsg" is on. Any thread may call it.
    void log(std::string_view text);
    /// Hands over the lines kept so far.
    std::vector<std::string> takeDebugLines();

    void setDebugForwarding(bool forward) { debugForwarding_ = forward; }
    bool isDebugForwarding() const { return debugForwarding_; }

private:
    std::atomic<bool> debugForwarding_ = false;
    std::mutex debugLinesLock_;
    std::vector<std::string> debugLines_;
};

} // namespace rill
