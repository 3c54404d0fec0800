/*
 * Carries one HTTP transfer, into memory or into a partial file beside its destination. The
 * constructor sets up the curl handle; while curl runs it, receive() passes each chunk to
 * addData(), which stores it and queues it for a report. takeProgress() turns the queue into
 * reports one by one, and finish() then judges the outcome and hands over the body or renames the
 * file. Reports must be drained before finish(), because a body in memory is collected only from
 * reported chunks. The handle points back at the wrapper, which must not move.
 */
#include "engine/network/DownloadTaskWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/StringUtils.h"
#include "engine/io/FileUtils.h"
#include "engine/network/WebAddress.h"

#include <utility>

namespace rill::network {

namespace {

namespace fs = std::filesystem;
using Error = DownloadResult::Error;

constexpr long kPartialContent = 206;
constexpr long kFirstErrorStatus = 400;
constexpr long kRangeNotSatisfiable = 416;
constexpr long kDefaultTimeout = 60;

fs::path resolve(std::string_view storagePath) {
    constexpr std::string_view kScheme = "file://";
    if (storagePath.starts_with(kScheme))
        return storagePath.substr(kScheme.size());
    return fs::path(FileUtils::getInstance()->getWritablePath()) / storagePath;
}

} // namespace

DownloadTaskWrapper::DownloadTaskWrapper(DownloadTask task, const DownloaderHints& hints)
    : task_(std::move(task)),
      handle_(curl_easy_init(), curl_easy_cleanup),
      resumable_(!hints.tempFileNameSuffix.empty()) {
    const long timeout = hints.timeoutInSeconds != 0 ? static_cast<long>(hints.timeoutInSeconds) : kDefaultTimeout;
    curl_easy_setopt(handle(), CURLOPT_URL, task_.requestURL.c_str());
    curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    // A file asked for over https must not arrive over a line that anyone could have tampered with.
    const auto address = WebAddress::parse(task_.requestURL);
    curl_easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, address && address->secure ? "https" : "http,https");
    curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle(), CURLOPT_MAXREDIRS, 16L);
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle(), CURLOPT_CONNECTTIMEOUT, timeout);
    // Gives up after a whole timeout at less than a byte a second. The total time has no limit, so
    // a large file may take as long as it needs.
    curl_easy_setopt(handle(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle(), CURLOPT_LOW_SPEED_TIME, timeout);
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
    if (task_.storagePath.empty())
        return;

    destination_ = resolve(task_.storagePath);
    // In the same folder as the destination, so that the final rename has no other file system to
    // cross.
    partial_ = destination_.native() + (resumable_ ? hints.tempFileNameSuffix : ".unfinished");
    std::error_code missing;
    if (const auto size = fs::file_size(partial_, missing); resumable_ && !missing && size > 0) {
        resumedAt_ = static_cast<std::int64_t>(size);
        // With 1000 bytes on disk this asks for "1000-", everything from byte 1000 on. Curl copies
        // the string, so the temporary may go.
        curl_easy_setopt(handle(), CURLOPT_RANGE, (std::to_string(size) + '-').c_str());
    }
}

DownloadTaskWrapper::~DownloadTaskWrapper() {
    if (std::error_code ignored; !resumable_ && !partial_.empty())
        fs::remove(partial_, ignored);
}

// The code of the latest response, or 0 before there is one.
long DownloadTaskWrapper::status() const {
    long code = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &code);
    return code;
}

// Curl's second argument is always 1, so count is the length in bytes. Returning anything but the
// count makes curl end the transfer with a write error.
std::size_t DownloadTaskWrapper::receive(char* bytes, std::size_t, std::size_t count, void* self) {
    return static_cast<DownloadTaskWrapper*>(self)->addData({bytes, count}) ? count : 0;
}

bool DownloadTaskWrapper::addData(std::span<const char> chunk) {
    if (status() >= kFirstErrorStatus) // An error page is no part of what was asked for.
        return true;
    if (destination_.empty()) {
        arrived_.emplace_back(chunk.begin(), chunk.end());
    } else {
        openPartialFile();
        file_.write(chunk.data(), std::ssize(chunk));
        written_.push_back(std::ssize(chunk));
    }
    // A body in memory never opens the file, whose state then stays good.
    return !file_.fail();
}

// Waits for the first bytes of the body, as only the status tells whether to append. With 1000
// bytes on disk, a 206 appends and counts on from 1000, while a 200 empties the file and counts
// from 0.
void DownloadTaskWrapper::openPartialFile() {
    if (file_.is_open())
        return;
    if (status() != kPartialContent) // The server is sending it all again.
        resumedAt_ = 0;
    else if (resumedAt_ > 0)
        log("[TODO]DownloaderAppleImpl downloadTask: \"%s\" didResumeAtOffset: %lld", task_.requestURL.c_str(),
            static_cast<long long>(resumedAt_));
    totalBytesReceived_ = resumedAt_;
    std::error_code ignored;
    // A failure here needs no check of its own, because opening the file then fails too.
    fs::create_directories(partial_.parent_path(), ignored);
    file_.open(partial_, std::ios::binary | (resumedAt_ > 0 ? std::ios::app : std::ios::trunc));
}

// Hands out whole chunks only. With chunks of 4 and 6 bytes, a buffer of 8 gets the first 4, and
// the 6 wait for a later call. A result of 0 can thus mean a buffer too small for the next chunk
// as well as nothing held.
std::int64_t DownloadTaskWrapper::transferDataToBuffer(std::span<std::uint8_t> buffer) {
    std::size_t copied = 0;
    for (; !chunks_.empty() && chunks_.front().size() <= buffer.size() - copied; chunks_.pop_front()) {
        std::ranges::copy(chunks_.front(), buffer.subspan(copied).begin());
        copied += chunks_.front().size();
    }
    bytesHeld_ -= static_cast<std::int64_t>(copied);
    return static_cast<std::int64_t>(copied);
}

std::optional<DownloadProgress> DownloadTaskWrapper::takeProgress() {
    std::int64_t chunk = 0;
    if (destination_.empty()) {
        if (arrived_.empty())
            return std::nullopt;
        chunk = std::ssize(arrived_.front());
        // From here on the chunk can be fetched through transferDataToBuffer().
        chunks_.push_back(std::move(arrived_.front()));
        arrived_.pop_front();
        bytesHeld_ += chunk;
    } else {
        if (written_.empty())
            return std::nullopt;
        chunk = written_.front();
        written_.pop_front();
    }
    totalBytesReceived_ += chunk;
    curl_off_t length = -1;
    curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // The length covers this response alone: 4000 bytes after a resume at 1000 make 5000 in all.
    // It stays -1 when the server does not tell.
    DownloadProgress progress{chunk, totalBytesReceived_, length < 0 ? -1 : resumedAt_ + length};
    if (destination_.empty()) {
        // Everything held, not just this chunk: after chunks of 4 and 6 with nothing fetched, the
        // second report says 10.
        progress.bytesReceived = bytesHeld_;
        progress.transferDataToBuffer = [this](std::span<std::uint8_t> buffer) { return transferDataToBuffer(buffer); };
    }
    return progress;
}

DownloadResult DownloadTaskWrapper::finish(CURLcode outcome) {
    // A failed write also ends the transfer with a curl error. That case goes on to storeFile(),
    // which reports it as a file that could not be stored.
    if (outcome != CURLE_OK && !file_.fail())
        return {Error::TransferFailed, outcome, curl_easy_strerror(outcome)};
    // A body in memory fails this way too: its owner is never told the status, so an error page would pass for it.
    if (status() >= kFirstErrorStatus) {
        if (std::error_code ignored; status() == kRangeNotSatisfiable)
            fs::remove(partial_, ignored); // It would fail every later try the same way.
        return {Error::TransferFailed, 0,
                StringUtils::format("Downloader: Failed to download %s with status code (%d)", task_.requestURL.c_str(),
                                    static_cast<int>(status()))};
    }
    if (!destination_.empty())
        return storeFile();
    // Exactly as large as what is held, so every chunk fits. Chunks that a progress handler has
    // fetched are no longer among them.
    DownloadResult result{.data = std::vector<std::uint8_t>(bytesHeld_)};
    transferDataToBuffer(result.data);
    return result;
}

DownloadResult DownloadTaskWrapper::storeFile() {
    // After a failed open or write the file must not be opened again, which would hide the error.
    if (!file_.fail())
        openPartialFile(); // An empty body has not made it yet.
    // Closing writes out what is still buffered and may fail itself, hence the second test of the
    // state below.
    file_.close();
    // Stands if the rename is skipped; otherwise the rename overwrites it, with no error on
    // success.
    std::error_code error = std::make_error_code(std::errc::io_error);
    // Replaces a file at the destination, but not a folder: its contents are not the downloader's to throw away.
    if (!file_.fail())
        fs::rename(partial_, destination_, error);
    return error ? DownloadResult{Error::FileNotStored, error.value(), error.message()} : DownloadResult{};
}

} // namespace rill::network
