#include "server/ConnectionPool.h"

#include "server/ReceivedBytes.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace bramfin::server {
namespace {

struct Current {
    ConnectionPool* pool = nullptr;
    std::mutex* mutex = nullptr;
    std::vector<bool*> armed;
    std::vector<bool*> headersRead;
};

/// What the thread is serving.
thread_local Current current;

int portOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

/// The connected sockets of this process whose own end is the port, by descriptor and inode. The library does not
/// say which socket a piece of work serves, but it hands the work over as soon as the socket is accepted.
std::vector<std::pair<int, unsigned long>> acceptedOn(int port) {
    std::vector<std::pair<int, unsigned long>> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename();
        int fd = -1;
        struct stat status {};
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc() || fstat(fd, &status) != 0 ||
            !S_ISSOCK(status.st_mode))
            continue;
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 || portOf(address) != port)
            continue;
        size = sizeof address;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            found.emplace_back(fd, status.st_ino);
    }
    return found;
}

} // namespace

ConnectionPool::ConnectionPool(int port) : port_(port), watcher_([this] { watch(); }) {}

ConnectionPool::~ConnectionPool() {
    shutdown();
}

void ConnectionPool::enqueue(std::function<void()> serve) {
    Job job{.serve = std::move(serve)};
    const auto arrived = std::chrono::steady_clock::now();
    const auto sockets = acceptedOn(port_);
    std::unique_lock lock(mutex_);
    for (const auto& [fd, inode] : sockets) {
        // By the socket alone: the pool's own descriptors of the sockets under way are found too, and a cut-off by
        // one of them would end a connection that another job owns.
        const bool known =
            std::ranges::any_of(connections_, [&](const Connection& known) { return known.inode == inode; });
        int watcher = known ? -1 : fcntl(fd, F_DUPFD_CLOEXEC, 0);
        // The socket may have ended since the search, and its number gone to another file.
        if (struct stat status{};
            watcher >= 0 && (fstat(watcher, &status) != 0 || status.st_ino != inode || !S_ISSOCK(status.st_mode))) {
            close(watcher);
            watcher = -1;
        }
        if (watcher >= 0)
            job.connections.push_back(connections_.insert(
                connections_.end(),
                Connection{.fd = fd, .inode = inode, .watcher = watcher, .deadline = arrived + kRequestTime}));
    }
    jobs_.push_back(std::move(job));
    // A thread that was woken for an earlier job may not have taken it yet, so the jobs are counted, not the wakings.
    if (jobs_.size() > idle_ && threads_.size() < kMaxThreads)
        threads_.emplace_back([this] { work(); });
    lock.unlock();
    jobsWaiting_.notify_one();
    deadlinesChanged_.notify_one();
}

void ConnectionPool::shutdown() {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        stopping_ = true;
    }
    jobsWaiting_.notify_all();
    deadlinesChanged_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    watcher_.join();
}

void ConnectionPool::headersRead() {
    if (!current.pool)
        return;
    const std::lock_guard lock(*current.mutex);
    for (bool* read : current.headersRead)
        *read = true;
}

void ConnectionPool::requestRead() {
    if (!current.pool)
        return;
    const std::lock_guard lock(*current.mutex);
    for (bool* armed : current.armed)
        *armed = false;
}

void ConnectionPool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        jobsWaiting_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (jobs_.empty())
            return;
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        current = {.pool = this, .mutex = &mutex_};
        for (const auto& connection : job.connections) {
            current.armed.push_back(&connection->armed);
            current.headersRead.push_back(&connection->headersRead);
        }
        lock.unlock();
        job.serve();
        lock.lock();
        current = {};
        finish(job);
    }
}

void ConnectionPool::finish(const Job& job) {
    for (const auto& connection : job.connections) {
        close(connection->watcher);
        connections_.erase(connection);
    }
}

void ConnectionPool::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        auto next = std::chrono::steady_clock::time_point::max();
        const auto now = std::chrono::steady_clock::now();
        for (Connection& connection : connections_) {
            if (!connection.armed)
                continue;
            const bool isFlooding =
                !connection.headersRead && bytesTaken(connection.watcher).value_or(0) > kHeaderBytes;
            if (connection.deadline <= now || isFlooding) {
                // The reads of the connection's thread then end at once, and it closes the connection.
                ::shutdown(connection.watcher, SHUT_RDWR);
                connection.armed = false;
            } else {
                next = std::min(next, connection.headersRead ? connection.deadline : now + kHeaderCheck);
            }
        }
        if (next == std::chrono::steady_clock::time_point::max())
            deadlinesChanged_.wait(lock);
        else
            deadlinesChanged_.wait_until(lock, next);
    }
}

} // namespace bramfin::server
