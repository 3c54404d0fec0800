#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace bramfin::server {

/// Serves each connection on a thread of its own, up to kMaxThreads at once, and cuts off a connection whose request
/// has not been read whole within kRequestTime of its arrival. The read time-out alone would not do: each byte that
/// arrives restarts it, so a few clients that send a byte a second could hold every thread for as long as they like.
/// A connection whose headers run past kHeaderBytes is cut off too: the library keeps every header line it is sent,
/// at several times its length, and within kRequestTime a client could send hundreds of megabytes. What counts is what
/// the library has read, so a large body that arrives before its headers have been looked at is no flood.
class ConnectionPool : public httplib::TaskQueue {
public:
    static constexpr std::size_t kMaxThreads = 64;
    static constexpr std::chrono::seconds kRequestTime{5};
    static constexpr std::uint64_t kHeaderBytes = 64 * 1024;
    /// How often the bytes read are counted, while headers are still being read.
    static constexpr std::chrono::milliseconds kHeaderCheck{50};

    /// For the connections accepted on this port of this process.
    explicit ConnectionPool(int port);
    ~ConnectionPool() override;

    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    /// Takes the work of one connection, which the library hands over just after accepting it.
    void enqueue(std::function<void()> serve) override;

    /// Waits for the connections that are under way.
    void shutdown() override;

    /// Says, on a connection's own thread, that its headers have been read: its body may run past kHeaderBytes.
    static void headersRead();

    /// Says, on a connection's own thread, that its request has been read: its answer is not cut off.
    static void requestRead();

private:
    /// A connection as the pool sees it: its own descriptor of the socket, which it alone closes, so that a cut-off
    /// can never hit a later connection that the system has given the same number.
    struct Connection {
        int fd = -1;
        unsigned long inode = 0;
        int watcher = -1;
        std::chrono::steady_clock::time_point deadline;
        bool armed = true;
        bool headersRead = false;
    };

    struct Job {
        std::function<void()> serve;
        std::vector<std::list<Connection>::iterator> connections;
    };

    void work();
    void watch();
    void finish(const Job& job);

    const int port_;
    std::mutex mutex_;
    std::condition_variable jobsWaiting_;
    std::condition_variable deadlinesChanged_;
    std::deque<Job> jobs_;
    std::list<Connection> connections_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
    std::thread watcher_;
};

} // namespace bramfin::server
