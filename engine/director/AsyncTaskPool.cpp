/*
 * Runs tasks on background threads, one thread and queue per task type, and passes each finished
 * task's callback to the scheduler for the main thread. Tasks of one type therefore run one after
 * another in the order they were queued, while different types may overlap. Each queue keeps tasks
 * and callbacks in two parallel lists under one lock.
 */
#include "engine/director/AsyncTaskPool.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"

#include <utility>

namespace rill {

AsyncTaskPool::ThreadTasks::ThreadTasks(Scheduler* scheduler) : scheduler_(scheduler) {
    // Started in the body, when the members that work() uses are already initialised.
    worker_ = std::thread([this] { work(); });
}

// Drops the tasks still waiting, along with their callbacks, then blocks until the running one has
// finished. That one may still post its callback, so the scheduler must outlive this object.
AsyncTaskPool::ThreadTasks::~ThreadTasks() {
    {
        const std::lock_guard lock(lock_);
        stop_ = true;
        tasks_ = {};
        callbacks_ = {};
    }
    wakeUp_.notify_all();
    worker_.join();
}

void AsyncTaskPool::ThreadTasks::enqueue(std::function<void(void*)> callback, void* parameter,
                                         std::function<void()> task) {
    {
        const std::lock_guard lock(lock_);
        if (stop_)
            return;
        // Both pushes share one lock, as do both pops in work(), so the two fronts belong
        // together.
        tasks_.push(std::move(task));
        callbacks_.push({std::move(callback), parameter});
    }
    wakeUp_.notify_one();
}

void AsyncTaskPool::ThreadTasks::work() {
    for (;;) {
        std::function<void()> task;
        CallbackRecord record;
        {
            std::unique_lock lock(lock_);
            wakeUp_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
            if (stop_ && tasks_.empty())
                return;
            task = std::move(tasks_.front());
            tasks_.pop();
            record = std::move(callbacks_.front());
            callbacks_.pop();
        }
        // An exception leaving the task, or an empty task, would end the program, since nothing on
        // this thread catches it.
        std::exchange(task, nullptr)(); // What the task holds is gone before the main thread hears of it.
        if (record.callback)
            scheduler_->performOnMainThread([record = std::move(record)] { record.callback(record.parameter); });
    }
}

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

// The director and its scheduler must exist before the first getInstance(), as each queue keeps
// the scheduler's pointer.
AsyncTaskPool::AsyncTaskPool() {
    for (auto& queue : threadTasks_)
        queue = std::make_unique<ThreadTasks>(Director::getInstance()->getScheduler());
}

void AsyncTaskPool::enqueue(TaskType type, std::function<void(void*)> callback, void* parameter,
                            std::function<void()> task) {
    threadTasks_.at(static_cast<std::size_t>(type))->enqueue(std::move(callback), parameter, std::move(task));
}

} // namespace rill
