#pragma once

#include "engine/core/RefPtr.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rill {
class Scheduler;
}

namespace rill::network {

struct DownloadTask {
    std::string requestURL;

    /// Where the file goes: a "file://" address, an absolute path, or one below the writable folder. Without it, the
    /// body is collected in memory.
    std::string storagePath;
};

struct DownloaderHints {
    /// A task starts at once while the start queue holds fewer entries than this. A started task keeps its entry only
    /// until the next completion, so more tasks than this can run at once.
    std::uint32_t countOfMaxProcessingTasks = 4;

    /// How long a transfer may stand still; 0 is a minute.
    std::uint32_t timeoutInSeconds = 0;

    /// A file grows under its name with this added, and a later task for that path goes on from where it stopped.
    /// Without a suffix nothing is resumed.
    std::string tempFileNameSuffix = ".part";
};

struct DownloadProgress {
    std::int64_t bytesReceived; ///< Of a file, the last chunk; of a body in memory, all that are still held.
    std::int64_t totalBytesReceived;
    std::int64_t totalBytesExpected; ///< -1 where the server does not say.

    /// For a body in memory: moves as many whole chunks as fit out of it, and gives their length.
    std::function<std::int64_t(std::span<std::uint8_t>)> transferDataToBuffer;
};

struct DownloadResult {
    enum class Error { None = 0, FileNotStored = -2, TransferFailed = -3 };

    Error error = Error::None;
    int internalCode = 0; ///< libcurl's, or the file system's.
    std::string text;
    std::vector<std::uint8_t> data;
};

class DownloadTaskWrapper;

/// Fetches over http and https, several at a time, a little in each frame. The handlers run on the main thread and
/// may destroy the downloader, which cancels what is left and keeps the partial files. The desktop has no background
/// transfer service as a phone has, so the transfers run through libcurl here and a partial file is resumed by range.
class Downloader {
public:
    explicit Downloader(DownloaderHints hints = {});
    virtual ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    const DownloaderHints& getHints() const { return hints_; }

    void createDataTask(std::string url) { createFileTask(std::move(url), {}); }
    void createFileTask(std::string url, std::string storagePath);

    /// Moves as many whole chunks of a body in memory as fit into the buffer, and gives their length.
    using TransferFunction = std::function<std::int64_t(void* buffer, std::int64_t length)>;

    /// Bytes received: of a file, the last chunk; of a body in memory, all that are still held. The total expected is
    /// -1 where the server does not say. A file's report has an empty transfer function.
    std::function<void(const DownloadTask& task, std::int64_t bytesReceived, std::int64_t totalBytesReceived,
                       std::int64_t totalBytesExpected, TransferFunction transfer)>
        taskProgressHandler;
    /// The error code is one of `DownloadResult::Error`; the data are a body in memory.
    std::function<void(const DownloadTask& task, int errorCode, int errorCodeInternal, const std::string& errorText,
                       std::vector<std::uint8_t>& data)>
        taskFinishHandler;

private:
    using Task = std::shared_ptr<DownloadTaskWrapper>;

    void update();
    void start(const Task& task);
    void advanceQueue();

    DownloaderHints hints_;
    RefPtr<Scheduler> scheduler_;
    std::shared_ptr<void> session_; ///< libcurl's multi handle. Whether it is still there tells whether this is.
    std::deque<Task> queue_;        ///< Waiting tasks, and an empty entry for each that started at once.
    std::vector<Task> running_;
};

} // namespace rill::network
