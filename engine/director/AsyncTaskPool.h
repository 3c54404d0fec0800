#pragma once

#include "engine/core/RefPtr.h"

#include <array>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>

namespace rill {

class Scheduler;

/// Runs tasks in the background, on one thread for each type of task, and reports back on the main thread.
class AsyncTaskPool {
public:
    enum class TaskType { Files, Network, Other };

    /// What is told on the main thread once a task has run.
    struct CallbackRecord {
        std::function<void(void*)> callback;
        void* parameter = nullptr;
    };

    /// One worker thread with its queue of tasks and the matching queue of callbacks.
    class ThreadTasks {
    public:
        /// Starts the worker.
        explicit ThreadTasks(Scheduler* scheduler);
        /// Drops the tasks that have not started, with their callbacks, and waits for the one that runs.
        ~ThreadTasks();
        ThreadTasks(const ThreadTasks&) = delete;
        ThreadTasks& operator=(const ThreadTasks&) = delete;

        /// Dropped without a word once the queue has been told to stop.
        void enqueue(std::function<void(void*)> callback, void* parameter, std::function<void()> task);

    private:
        void work();

        std::thread worker_;
        std::queue<std::function<void()>> tasks_;
        std::queue<CallbackRecord> callbacks_;
        std::mutex lock_;
        std::condition_variable wakeUp_;
        bool stop_ = false;
        /// The director's, taken on the main thread, so that a worker never asks the director for it.
        RefPtr<Scheduler> scheduler_;
    };

    /// Starts the threads on first use. Main thread only.
    static AsyncTaskPool* getInstance();
    /// Waits for the running tasks, and drops those that have not started, with their callbacks.
    static void destroyInstance();

    AsyncTaskPool();

    /// Runs `task` after the earlier ones of its type; `callback`, which may be empty, is then handed `parameter` in
    /// a later frame.
    void enqueue(TaskType type, std::function<void(void*)> callback, void* parameter, std::function<void()> task);

private:
    /// Ended in the order 2, 1, 0.
    std::array<std::unique_ptr<ThreadTasks>, 3> threadTasks_;
};

} // namespace rill
