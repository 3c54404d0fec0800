#include "engine/director/AsyncTaskPool.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace rill {

/// One thread and its queue.
class AsyncTaskPool::ThreadTasks {
public:
    struct Job {
        std::function<void()> task;
        std::function<void()> callback;
    };

    explicit ThreadTasks(Scheduler* scheduler)
        : scheduler_(scheduler), worker_([this](const std::stop_token& stop) { work(stop); }) {}

    void enqueue(Job job) {
        const std::lock_guard lock(lock_);
        jobs_.push_back(std::move(job));
        wakeUp_.notify_one();
    }

private:
    void work(const std::stop_token& stop) {
        while (auto job = nextJob(stop)) {
            std::exchange(job->task, nullptr)(); // What the task holds is gone before the main thread hears of it.
            if (job->callback)
                scheduler_->performOnMainThread(std::move(job->callback));
        }
    }

    std::optional<Job> nextJob(const std::stop_token& stop) {
        std::unique_lock lock(lock_);
        wakeUp_.wait(lock, stop, [this] { return !jobs_.empty(); });
        if (stop.stop_requested())
            return std::nullopt;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    RefPtr<Scheduler> scheduler_;
    std::mutex lock_;
    std::condition_variable_any wakeUp_;
    std::deque<Job> jobs_;
    std::jthread worker_; ///< Last, so that it is stopped and joined before the rest goes.
};

namespace {

std::unique_ptr<AsyncTaskPool> instance;

} // namespace

AsyncTaskPool* AsyncTaskPool::getInstance() {
    if (!instance)
        instance = std::make_unique<AsyncTaskPool>();
    return instance.get();
}

void AsyncTaskPool::destroyInstance() {
    instance.reset();
}

AsyncTaskPool::AsyncTaskPool() {
    for (auto& queue : queues_)
        queue = std::make_unique<ThreadTasks>(Director::getInstance()->getScheduler());
}

AsyncTaskPool::~AsyncTaskPool() = default;

void AsyncTaskPool::enqueue(TaskType type, std::function<void()> task, std::function<void()> callback) {
    queues_.at(static_cast<std::size_t>(type))->enqueue({std::move(task), std::move(callback)});
}

} // namespace rill
