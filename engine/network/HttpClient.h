#pragma once

#include "engine/events/ScopedListener.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

namespace rill {
class Scheduler;
}

namespace rill::network {

/// Performs requests one after the other on a worker thread. Each callback runs on the main thread in a later frame,
/// in the order of sending, whether or not the server answered.
///
/// The worker gets copies and never sees a request, so reference counts stay the main thread's. All functions
/// belong to the main thread, the time-outs aside.
class HttpClient {
public:
    /// The worker's name among the process's threads.
    static constexpr const char* kThreadName = "http client";

    static HttpClient* getInstance();
    /// Stops the worker and drops the requests that are under way, without their callbacks. It happens by itself
    /// when the director is reset, and at exit. The cookie file is not written.
    static void destroyInstance();

    HttpClient();
    ~HttpClient();

    /// Keeps the request alive until its callback has run. Null only starts the worker.
    void send(HttpRequest* request);
    /// Whether every request sent has had its callback.
    bool isIdle() const { return flights_.empty(); }

    /// Switches cookies on and reads them from a resource, or else from "cookieFile.txt" in the writable folder.
    void enableCookies(const char* fileName = nullptr);

    /// The time that a whole request may take, in seconds.
    void setTimeoutForConnect(int seconds) { timeoutForConnect_ = seconds; }
    int getTimeoutForConnect() const { return timeoutForConnect_; }
    /// Only stored: the other time-out covers the reading too.
    void setTimeoutForRead(int seconds) { timeoutForRead_ = seconds; }
    int getTimeoutForRead() const { return timeoutForRead_; }

    /// Trusts only servers whose chain ends in this certificate: a DER file in the bundle, or at a full path, whose
    /// extension is taken to be ".der". The empty name goes back to the system's authorities.
    void setCertificateFileName(std::string_view name) { certificateFileName_ = name; }

private:
    class Worker;

    /// A request under way, and the scheduler that the worker will post its result to.
    struct Flight {
        RefPtr<HttpRequest> request;
        RefPtr<Scheduler> scheduler;
    };

    /// Posted once a result, on the main thread: hands the result to its request's callback. The worker performs the
    /// requests in the order sent, so the results reach their callbacks in that order too.
    void deliverNextResponse(std::uint64_t flightNumber, HttpResult result);

    std::atomic<int> timeoutForConnect_ = 30;
    std::atomic<int> timeoutForRead_ = 60;
    std::string certificateFileName_;
    std::map<std::uint64_t, Flight> flights_;
    std::uint64_t nextFlightNumber_ = 0;
    ScopedListener resetListener_;
    /// Results that are posted but not yet delivered hold this weakly, and so notice the client's end.
    std::shared_ptr<HttpClient*> self_ = std::make_shared<HttpClient*>(this);
    std::unique_ptr<Worker> worker_; ///< Last, so that it is joined before the rest goes.
};

} // namespace rill::network
