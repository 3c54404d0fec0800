#pragma once

#include "engine/network/Downloader.h"

#include <curl/curl.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace rill::network {

/// One transfer of a `Downloader`, and what it has received.
class DownloadTaskWrapper {
public:
    DownloadTaskWrapper(DownloadTask task, const DownloaderHints& hints);
    /// Removes a partial file that no later task could resume.
    ~DownloadTaskWrapper();

    const DownloadTask& get() const { return task_; }
    CURL* handle() const { return handle_.get(); }

    /// The report of the oldest chunk not yet reported, or nothing. It is good for as long as the wrapper lives. A
    /// chunk of a body in memory is held from its report on.
    std::optional<DownloadProgress> takeProgress();

    /// Ends the task: a whole file takes its place, and only then does an older one go.
    DownloadResult finish(CURLcode outcome);

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self);

    bool addData(std::span<const char> chunk);
    void openPartialFile();
    std::int64_t transferDataToBuffer(std::span<std::uint8_t> buffer);
    DownloadResult storeFile();
    long status() const;

    DownloadTask task_;
    std::unique_ptr<CURL, void (*)(CURL*)> handle_;
    std::filesystem::path destination_;
    std::filesystem::path partial_;
    bool resumable_;
    std::ofstream file_;
    std::deque<std::vector<std::uint8_t>> arrived_; ///< Of a body in memory, not yet reported.
    std::deque<std::int64_t> written_;              ///< The lengths of the chunks of a file not yet reported.
    std::deque<std::vector<std::uint8_t>> chunks_;
    std::int64_t resumedAt_ = 0;
    std::int64_t bytesHeld_ = 0;
    std::int64_t totalBytesReceived_ = 0;
};

} // namespace rill::network
