/*
 * Runs downloads side by side on one curl multi handle, driven by the scheduler once a frame.
 * createFileTask() starts a task or lets it wait; update() moves the transfers on, reports the
 * chunks that came in, ends the finished tasks and starts one waiting task for each. The handlers
 * are called from within update() and may add tasks or destroy the downloader, so members are
 * touched after a call only once session_ is known to be alive.
 */
#include "engine/network/Downloader.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/network/DownloadTaskWrapper.h"
#include "engine/network/HttpAsynConnection.h"

#include <algorithm>

namespace rill::network {

Downloader::Downloader(DownloaderHints hints)
    : hints_(std::move(hints)), scheduler_(Director::getInstance()->getScheduler()) {
    HttpAsynConnection::initLibrary();
    session_.reset(curl_multi_init(), curl_multi_cleanup);
    scheduler_->schedulePerFrame([this](float) { update(); }, this, 0, false);
}

Downloader::~Downloader() {
    // Comes first, so that no frame calls update() on a downloader that is going away.
    scheduler_->unscheduleUpdate(this);
    for (const Task& task : running_)
        curl_multi_remove_handle(session_.get(), task->handle());
}

void Downloader::createFileTask(std::string url, std::string storagePath) {
    auto task = std::make_shared<DownloadTaskWrapper>(DownloadTask{std::move(url), std::move(storagePath)}, hints_);
    if (queue_.size() < hints_.countOfMaxProcessingTasks) {
        start(task);
        // A started task leaves an empty entry, so it too counts in the length tested above.
        // advanceQueue() throws such entries away.
        queue_.emplace_back();
    } else {
        queue_.push_back(std::move(task));
    }
}

void Downloader::start(const Task& task) {
    curl_multi_add_handle(session_.get(), task->handle());
    running_.push_back(task);
}

// Starts one waiting task at most. From two empty entries followed by tasks C and D, it drops the
// empty ones, starts C and leaves D.
void Downloader::advanceQueue() {
    while (!queue_.empty()) {
        const Task next = std::move(queue_.front());
        queue_.pop_front();
        if (next) {
            start(next);
            return;
        }
    }
}

void Downloader::update() {
    int count = 0;
    // Does what it can without waiting; the chunks reach the wrappers during this call.
    curl_multi_perform(session_.get(), &count);

    // Expires when a handler destroys the downloader, which holds the session.
    const std::weak_ptr alive = session_;
    // One report for each chunk that came in, in the order they came.
    for (const Task& task : std::vector(running_)) {
        // The loop runs over a copy of running_, which keeps the tasks alive and the iteration
        // valid whatever a handler does.
        while (const auto progress = task->takeProgress()) {
            TransferFunction transfer;
            if (const auto& take = progress->transferDataToBuffer) {
                // A negative length is a buffer of none, not one without end.
                transfer = [take](void* buffer, std::int64_t length) {
                    return take({static_cast<std::uint8_t*>(buffer),
                                 static_cast<std::size_t>(std::max<std::int64_t>(length, 0))});
                };
            }
            // Calls a copy, as the handler may replace the member or destroy its owner.
            if (const auto handler = taskProgressHandler)
                handler(task->get(), progress->bytesReceived, progress->totalBytesReceived,
                        progress->totalBytesExpected, transfer);
            if (alive.expired())
                return;
        }
    }

    while (const CURLMsg* done = alive.expired() ? nullptr : curl_multi_info_read(session_.get(), &count)) {
        // Holds the task beyond its removal from running_ below.
        Task task = *std::ranges::find(running_, done->easy_handle, &DownloadTaskWrapper::handle);
        // Must precede the removal from the session, which invalidates the message that done
        // points to.
        DownloadResult result = task->finish(done->data.result);
        // A copy, because the task is gone by the time the handler gets it.
        const DownloadTask record = task->get();
        curl_multi_remove_handle(session_.get(), task->handle());
        std::erase(running_, task);
        task.reset(); // Closes a partial file, which the handler may want to resume.
        if (const auto handler = taskFinishHandler)
            handler(record, static_cast<int>(result.error), result.internalCode, result.text, result.data);
        // Only now does the queue move on: a task that the handler made waits behind those already waiting.
        if (alive.expired())
            return;
        advanceQueue();
    }
}

} // namespace rill::network
