/*
 * Performs requests one after another on a worker thread and brings the results back to the main
 * thread. `send` keeps the request in `flights_` under a number and hands the worker a copy of its
 * values. The worker performs the call and posts the result with that number to the scheduler, and
 * `deliverNextResponse` finds the request again and calls back. One mutex guards the queue and the
 * cookies, while `flights_` is used by the main thread alone.
 */
#include "engine/network/HttpClient.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/network/HttpAsynConnection.h"

#include <pthread.h>

#include <condition_variable>
#include <mutex>
#include <queue>
#include <thread>

namespace rill::network {
namespace {

std::unique_ptr<HttpClient>& instance() {
    // In this order the worker is joined, at exit, before the TLS library shuts down.
    HttpAsynConnection::initLibrary();
    static std::unique_ptr<HttpClient> client;
    return client;
}

std::optional<std::string> certificatePath(const std::string& name) {
    if (name.empty())
        return std::nullopt;
    // Both "server.cer" and "server" become "server.der": without a dot, `rfind` gives npos and
    // the whole name is kept.
    return FileUtils::getInstance()->fullPathForFilename(name.substr(0, name.rfind('.')) + ".der", 0);
}

} // namespace

/// The thread, and all that it shares with the main thread.
class HttpClient::Worker {
public:
    /// The time-out of each call that sets none of its own is read as the call is performed.
    explicit Worker(const std::atomic<int>& timeoutForConnect) : timeoutForConnect_(timeoutForConnect) {}

    struct Job {
        HttpCall call;
        std::function<void(HttpResult)> onResult; ///< Runs on the worker.
    };

    void add(Job job) {
        startWorkerIfNeeded();
        const std::scoped_lock lock(mutex_);
        jobs_.push(std::move(job));
        jobAdded_.notify_one();
    }

    void startWorkerIfNeeded() {
        if (!thread_.joinable())
            thread_ = std::jthread([this](const std::stop_token& stop) {
                pthread_setname_np(pthread_self(), kThreadName);
                runWorker(stop);
            });
    }

    /// Without a file, cookies are off.
    void readCookies(const std::string& path) {
        // The worker may be storing the cookies of a finished call at this moment, so the lock is
        // held until the file is read.
        const std::scoped_lock lock(mutex_);
        cookiesEnabled_ = !path.empty();
        cookies_.setFileName(path);
        cookies_.readFile();
    }

private:
    void runWorker(const std::stop_token& stop) {
        while (const std::optional<Job> job = waitForJob(stop))
            job->onResult(processRequest(job->call, stop));
    }

    std::optional<Job> waitForJob(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // Wakes for a job or for a stop request. A stop wins even if jobs are waiting, so those
        // are dropped and not performed.
        jobAdded_.wait(lock, stop, [this] { return !jobs_.empty(); });
        if (stop.stop_requested())
            return std::nullopt;
        Job job = std::move(jobs_.front());
        jobs_.pop();
        return job;
    }

    HttpResult processRequest(HttpCall call, const std::stop_token& stop) {
        if (call.timeoutSeconds <= 0)
            call.timeoutSeconds = timeoutForConnect_;
        HttpAsynConnection connection(stop);
        bool cookies = false;
        // The lock ends with this block and is not held during the call, or `add` would stall the
        // main thread for as long as the server takes. `cookies` keeps the choice made here, in
        // case cookies are switched on or off in the meantime.
        if (const std::scoped_lock lock(mutex_); cookiesEnabled_) {
            cookies = true;
            connection.useCookies(cookies_.findForUrl(call.url));
        }

        HttpResult result = connection.startRequest(call);

        // A failed call leaves the cookie store as it was, even if a redirect on the way had set
        // cookies.
        if (result.code == HttpResult::kNoAnswer) {
            if (result.error.size() > kErrorTextLength)
                result.error.resize(kErrorTextLength);
        } else if (cookies) {
            const std::scoped_lock lock(mutex_);
            for (CookieRecord& cookie : connection.getChangedCookies())
                cookies_.updateOrAdd(std::move(cookie));
        }
        return result;
    }

    /// Of the reason for a call that got no answer, in bytes.
    static constexpr std::size_t kErrorTextLength = 255;

    const std::atomic<int>& timeoutForConnect_;
    std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::queue<Job> jobs_;
    CookieStore cookies_;
    bool cookiesEnabled_ = false;
    // Last, so that it goes first: its destructor asks for a stop and joins while the mutex, the
    // queue and the cookies still exist.
    std::jthread thread_;
};

HttpClient* HttpClient::getInstance() {
    if (!instance())
        instance() = std::make_unique<HttpClient>();
    return instance().get();
}

void HttpClient::destroyInstance() {
    instance().reset();
}

HttpClient::HttpClient()
    : resetListener_(Director::kEventReset, [](EventCustom*) { destroyInstance(); }),
      worker_(std::make_unique<Worker>(timeoutForConnect_)) {}

// The client ends only with the director's reset. A client that was never ended, as on the phone, never wrote its
// cookie file during a run, so this one does not write it either.
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest* request) {
    worker_->startWorkerIfNeeded();
    if (!request)
        return;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    const std::uint64_t number = nextFlightNumber_++;
    // The worker uses the scheduler through a plain pointer. This entry keeps it alive, and the
    // client joins the worker before it lets go of `flights_`.
    flights_[number] = {request, scheduler};

    HttpCall call{request->getRequestType(), request->getUrl(),
                  request->getHeaders(),     std::string(request->getRequestData(), request->getRequestDataSize()),
                  request->getTimeout(),     certificatePath(certificateFileName_)};
    // The worker carries the number in place of the request, whose reference count it must not
    // touch. The weak pointer is locked only on the main thread, where the client also ends, so a
    // client found alive is still there when its callback starts.
    const auto postResult = [scheduler, number, client = std::weak_ptr(self_)](HttpResult result) {
        scheduler->performOnMainThread([number, client, result = std::move(result)]() mutable {
            if (const auto alive = client.lock())
                (*alive)->deliverNextResponse(number, std::move(result));
        });
    };
    worker_->add({std::move(call), postResult});
}

void HttpClient::deliverNextResponse(std::uint64_t flightNumber, HttpResult result) {
    // Taken out before the callback, so `isIdle` no longer counts this request, and the callback
    // may send it again under a new number. Each number is posted once, so the entry is there.
    const RefPtr<HttpRequest> request = flights_.extract(flightNumber).mapped().request;
    const auto response = makeRef<HttpResponse>(request);
    response->setSucceed(result.code != HttpResult::kNoAnswer);
    response->setResponseCode(result.code);
    response->getResponseData()->assign(result.body.begin(), result.body.end());
    response->getResponseHeader()->assign(result.headerText.begin(), result.headerText.end());
    response->setErrorBuffer(result.error.c_str());
    response->setContentType(std::move(result.contentType));
    response->setRedirectedUrl(std::move(result.redirectedUrl));

    // Copies, since the callback may give the request another and send it again.
    if (const HttpRequest::Callback callback = request->getResponseCallback()) {
        // The callback may destroy the client, so nothing of it is used afterwards.
        callback(this, response);
    } else if (const RefPtr<Ref> target = request->getTarget(); target && request->getSelector()) {
        (target.get()->*request->getSelector())(this, response);
    }
}

void HttpClient::enableCookies(const char* fileName) {
    const FileUtils* files = FileUtils::getInstance();
    worker_->readCookies(fileName ? files->fullPathForFilename(fileName, 1)
                                  : files->getWritablePath() + "cookieFile.txt");
}

} // namespace rill::network
