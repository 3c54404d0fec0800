#pragma once

#include "engine/core/Ref.h"

#include <sys/select.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace rill {

/// Text commands that inspect and drive the engine, each answering on a socket. The console itself opens none, and
/// its worker thread is never started: a debugging tool brings its own connection.
class Console : public Ref {
public:
    struct Command {
        std::string name;
        std::string help;
        /// Takes the socket to answer on and the text after the command's name.
        std::function<void(int socket, const std::string& arguments)> callback;
    };

    /// Fills the command table, and takes the log's lines for as long as it lives.
    Console();
    ~Console() override;

    /// Runs one command line, such as "fps on"; false if there is no such command. What touches the scene or GL is
    /// put off to the next frame, so the socket must stay open until then.
    bool execute(int socket, std::string_view line);

    /// Keeps a line for the clients while "debugmsg" is on. Any thread may call it.
    void log(std::string_view text);
    /// Hands over the lines kept so far.
    std::vector<std::string> takeDebugLines();

    void setDebugForwarding(bool forward) { debugForwarding_ = forward; }
    bool isDebugForwarding() const { return debugForwarding_; }

    /// Formats into a buffer of 16386 bytes, so at most 16385 characters, and sends the text without its terminator.
    [[gnu::format(printf, 2, 3)]] static void sendFormatted(int socket, const char* format, ...);

private:
    void addCommand(std::string name, std::string help, std::function<void(int, const std::string&)> callback);

    void commandExit(int socket);
    void commandTouch(int socket, const std::string& arguments);
    void commandHelp(int socket) const;

    int listenSocket_ = -1;
    std::vector<int> clientSockets_;
    std::thread workerThread_;
    fd_set readSet_{};
    bool running_ = false;
    bool stopRequest_ = false;
    /// In byte order of the names.
    std::map<std::string, Command> commands_;
    std::atomic<bool> debugForwarding_ = false;
    std::mutex debugLinesLock_;
    std::vector<std::string> debugLines_;
    int touchId_ = 0;
};

} // namespace rill
