#pragma once

#include <array>
#include <functional>
#include <memory>

namespace rill {

/// Runs tasks in the background, on one thread for each type of task, and reports back on the main thread.
class AsyncTaskPool {
public:
    enum class TaskType { Files, Network, Other };

    /// Starts the threads on first use. Main thread only.
    static AsyncTaskPool* getInstance();
    /// Waits for the running tasks, and drops those that have not started, with their callbacks.
    static void destroyInstance();

    AsyncTaskPool();
    ~AsyncTaskPool();

    /// Runs `task` after the earlier ones of its type; `callback`, which may be empty, follows in a later frame.
    void enqueue(TaskType type, std::function<void()> task, std::function<void()> callback);

private:
    class ThreadTasks;

    std::array<std::unique_ptr<ThreadTasks>, 3> queues_;
};

} // namespace rill
