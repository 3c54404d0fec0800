/*
 * Runs a `Player` in a forked child and drives it over a socket pair, one message to a line. The
 * child answers with any number of problems and then one outcome, which is where `execute` stops
 * reading. An empty message stands for a side that has gone: to the child it is the order to shut
 * down, to the parent the sign of a crash.
 */
#include "tools/play/GameProcess.h"

#include "game/base/Text.h"
#include "tools/play/Shortcuts.h"

#include <execinfo.h>
#include <link.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iostream>

namespace bramfin::play {
namespace {

/// The first letter of each reply. Any number of problems come before the one that ends a command.
constexpr char kProblem = 'P';
constexpr char kFailed = 'F';
constexpr char kDone = 'D';

constexpr std::size_t kLongestMessage = 32768;

void sendMessage(int socket, std::string_view message) {
    // MSG_NOSIGNAL makes a write to a dead peer fail with an error; otherwise SIGPIPE would end
    // the sender.
    send(socket, message.data(), std::min(message.size(), kLongestMessage), MSG_NOSIGNAL);
}

/// Empty once the other side has gone.
std::string receiveMessage(int socket) {
    // As large as the longest message sent, because a SOCK_SEQPACKET socket drops whatever does
    // not fit the buffer.
    std::string message(kLongestMessage, '\0');
    message.resize(std::max<ssize_t>(0, recv(socket, message.data(), message.size(), 0)));
    return message;
}

/// Not safe in a signal handler, but the process is lost either way.
void printCallStack(int signal) {
    // The steps below can hang on a lock that the crashed code held; SIGALRM then ends the
    // process.
    alarm(30);
    std::array<void*, 24> frames{};
    const int depth = backtrace(frames.data(), frames.size());
    std::string command = format("addr2line -Cfpse /proc/%d/exe", getpid());
    // The first frame is this handler. The load address is taken off to suit addr2line, and the 1
    // moves a return address back into the call that it follows.
    for (void* frame : std::span(frames).first(depth).subspan(1))
        command += format(" %x", reinterpret_cast<std::uintptr_t>(frame) - _r_debug.r_map->l_addr - 1);
    [[maybe_unused]] const int status = std::system((command + " | grep -v '^[?]' | cut -c -200 >&2").c_str());
    // With the default action restored, the process still dies of its signal and the parent finds
    // the socket closed.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void traceCrashes() {
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_DFL) // Sanitizers have their own.
            std::signal(signal, printCallStack);
    }
}

void serve(int socket, const Options& options) {
    std::optional<Player> player;
    for (std::string line; !(line = receiveMessage(socket)).empty();) {
        std::string outcome(1, kDone);
        try {
            // Built inside the `try` at the first line, so that a launch that throws comes back as
            // that line's failure.
            if (!player)
                player.emplace(options);
            Command command(line);
            const std::string verb = command.word();
            if (player->hasQuit() && verb != "expect" && verb != "until")
                throw Failure("the game has quit");
            Commands::find(verb)(*player, command);
            // Checked after the command has run: a line with words left over fails, but its
            // effects stay.
            command.requireEnd();
        } catch (const std::exception& error) {
            outcome = kFailed + std::string(error.what());
        }
        if (player) {
            // Saved after each line, failed ones too, so that a later kill loses no more than the
            // time of the line it interrupts.
            player->saveClock();
            for (const std::string& problem : player->takeProblems())
                sendMessage(socket, kProblem + problem);
        }
        // Output must be out before the outcome, since the parent may kill this process as soon as
        // it has that.
        std::cout.flush();
        sendMessage(socket, outcome);
    }
}

} // namespace

GameProcess::GameProcess(const Options& options) {
    std::array<int, 2> ends{};
    pid_ = socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) == 0 ? fork() : -1;
    if (pid_ < 0)
        throw Failure(format("cannot launch the game: %s", std::strerror(errno)));
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Each side closes the end it does not use. A copy left open here would keep the child
        // from seeing that the parent has gone.
        close(ends[0]);
        traceCrashes();
        serve(ends[1], options);
        std::exit(EXIT_SUCCESS);
    }
    close(ends[1]);
    socket_ = ends[0];
}

GameProcess::~GameProcess() {
    kill();
    close(socket_);
}

void GameProcess::kill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        // Reaps the child, and zeroes `pid_` so that a second call, such as the destructor's, does
        // nothing.
        waitpid(std::exchange(pid_, 0), nullptr, 0);
    }
}

std::vector<std::string> GameProcess::execute(const std::string& line) {
    sendMessage(socket_, line);
    std::vector<std::string> problems;
    std::string reply;
    while ((reply = receiveMessage(socket_)).starts_with(kProblem))
        problems.push_back(reply.substr(1));
    if (reply.starts_with(kDone))
        return problems;

    std::string reason = reply.empty() ? "the game crashed" : reply.substr(1);
    for (const std::string& problem : problems)
        reason += '\n' + problem;
    throw Failure(reason);
}

bool GameProcess::cutPowerDuring(const std::string& line, std::chrono::microseconds after) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point cut = Clock::now() + after;
    sendMessage(socket_, line);
    bool running = true;
    for (Clock::time_point now; running && (now = Clock::now()) < cut;) {
        // Rounded up because `poll` counts whole milliseconds: with 300 µs left it waits 1 ms,
        // where 0 would make the loop spin.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(cut - now);
        pollfd reply{socket_, POLLIN, 0};
        if (poll(&reply, 1, static_cast<int>(left.count())) > 0) {
            const std::string message = receiveMessage(socket_);
            // Problems are dropped and the wait goes on; an outcome, or the empty message of a
            // crash, ends it.
            running = message.starts_with(kProblem);
        }
    }
    kill();
    return running;
}

void GameProcess::finish() {
    // Closes the sending direction alone. The child reads an empty message, leaves `serve`, which
    // destroys its `Player`, and exits with status 0.
    shutdown(socket_, SHUT_WR);
    int status = 0;
    if (waitpid(std::exchange(pid_, 0), &status, 0) < 0 || status != 0)
        throw Failure("the game did not shut down cleanly");
}

} // namespace bramfin::play
