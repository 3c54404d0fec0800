/*
 * Runs the downloader against a local HTTP server whose routes cut, stall, chunk or hold their
 * answers on demand. The server works on its own threads, while the tests drive the downloader
 * frame by frame with step and stepUntil, which is when its handlers are heard. The tests and the
 * /held routes talk through seen_ and letGo_, both guarded by mutex_. File downloads are followed
 * from the partial file through resumption to the finished one; data downloads show how bodies are
 * taken piecemeal and how tasks queue.
 */
#include "engine/network/Downloader.h"

#include "engine/core/Log.h"
#include "engine/io/WholeFile.h"
#include "tests/support/EngineTest.h"

#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>

namespace rill::network {
namespace {

using Error = DownloadResult::Error;

class Download : public test::EngineTest {
protected:
    // A cut transfer leaves 40,000 of the 100,000 bytes, and the remaining 60,000 are what a
    // resumed one has to bring.
    static constexpr std::size_t kCutAt = 40'000;

    Download() : EngineTest({16, 16}) {
        // The byte at offset n is n modulo 256. Offset 40,000 holds 64, so a resumed body that
        // wrongly began again from 0 would not compare equal.
        std::iota(body_.begin(), body_.end(), 0);
        // A request for the whole of it is cut short; one for a range is served.
        server_.Get("/flaky", [this](const httplib::Request& request, httplib::Response& response) {
            const bool whole = request.ranges.empty();
            response.set_content_provider(body_.size(), "text/plain",
                                          [=, this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                              // The response promises the full size, so returning
                                              // false after 40,000 bytes breaks the transfer off
                                              // early.
                                              sink.write(&body_[offset], whole ? kCutAt : length);
                                              return !whole;
                                          });
        });
        // Like the last, but the whole of it stalls after the first part until the test lets it go.
        server_.Get("/stalling", [this](const httplib::Request& request, httplib::Response& response) {
            const bool whole = request.ranges.empty();
            response.set_content_provider(body_.size(), "text/plain",
                                          [=, this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                              // The first call for the whole body sends 40,000
                                              // bytes. The next one comes with offset 40,000 and
                                              // falls through to the wait.
                                              if (!whole || offset < kCutAt) {
                                                  sink.write(&body_[offset], whole ? kCutAt : length);
                                                  return true;
                                              }
                                              stalled_.wait();
                                              return false;
                                          });
        });
        server_.Get("/sound",
                    [this](const auto&, httplib::Response& response) { response.set_content(body_, "text/plain"); });
        // Chunks of 10, 20 and 30 bytes, which most often come in within one frame.
        server_.Get("/chunks", [this](const auto&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                // The offsets are 0, 10 and 30, so the body is 60 bytes long.
                for (std::size_t at = 0, length = 10; length <= 30; at += length, length += 10)
                    sink.write(&body_[at], length);
                sink.done();
                return true;
            });
        });
        // Answers with its name once the test lets it go.
        server_.Get(R"(/held/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            std::unique_lock lock(mutex_);
            // The name is noted before the wait, so a test can see that the request has arrived
            // while it is still held.
            seen_.insert(name);
            // Waiting gives up the lock, so seen, letGo and other held requests can go on
            // meanwhile.
            changed_.wait(lock, [&] { return ending_ || letGo_.contains(name); });
            response.set_content(name, "text/plain");
        });
        base_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        // The port is bound before the thread starts, so base_ is complete and the constructor
        // returns with the server running.
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }

    // Held and stalled handlers must be released before the server stops, or its thread would
    // never end and joining it would hang.
    ~Download() override {
        {
            const std::scoped_lock lock(mutex_);
            ending_ = true;
        }
        changed_.notify_all();
        release_.set_value();
        server_.stop();
    }

    /// With a downloader of its own, which the handler destroys.
    DownloadResult fetch(const std::string& url, const std::string& storagePath, const DownloaderHints& hints = {}) {
        DownloadResult outcome;
        auto downloader = std::make_unique<Downloader>(hints);
        downloader->taskProgressHandler = [this](const DownloadTask&, std::int64_t bytes, std::int64_t,
                                                 std::int64_t expected, const Downloader::TransferFunction&) {
            // Adds up what this transfer brings. A resumed download counts just the remainder,
            // while the expected size is still that of the whole body.
            bytesReported_ += bytes;
            EXPECT_EQ(expected, std::ssize(body_));
        };
        // The outcome is copied first, since the data belongs to the download. The reset comes
        // last because it destroys this handler along with its captures.
        downloader->taskFinishHandler = [&](const DownloadTask&, int code, int internal, const std::string& text,
                                            std::vector<std::uint8_t>& data) {
            outcome = {static_cast<Error>(code), internal, text, data};
            downloader.reset();
        };
        bytesReported_ = 0;
        downloader->createFileTask(url, storagePath);
        // The pointer turns null in the finish handler, so this runs frames until the download has
        // ended either way.
        EXPECT_TRUE(stepUntil([&] { return !downloader; }));
        return outcome;
    }

    std::string contentsOf(const char* name) { return std::string(asText(readWholeFile(writable().path(name)))); }

    bool seen(const std::string& name) {
        const std::scoped_lock lock(mutex_);
        return seen_.contains(name);
    }

    void letGo(const std::string& name) {
        {
            const std::scoped_lock lock(mutex_);
            letGo_.insert(name);
        }
        // The lock is already released here, so a woken handler can take it at once.
        changed_.notify_all();
    }

    std::string body_ = std::string(100'000, 0);
    std::string base_;
    std::size_t bytesReported_ = 0;
    std::promise<void> release_;
    // Made from release_, which therefore has to be declared first. It is shared because more than
    // one handler may wait on it.
    std::shared_future<void> stalled_ = release_.get_future().share();
    std::mutex mutex_;
    std::condition_variable changed_;
    std::set<std::string> seen_;
    std::set<std::string> letGo_;
    bool ending_ = false;
    httplib::Server server_;
    // Declared last, so it is destroyed and joined first, while the server and everything the
    // handlers use still exist.
    std::jthread thread_;
};

TEST_F(Download, ACutDownloadIsResumedAndTheOldFileStaysUntilThen) {
    writable().write("files/a", "old");
    EXPECT_EQ(fetch(base_ + "/flaky", "files/a").error, Error::TransferFailed);
    // The failed transfer must not touch the file already in place.
    EXPECT_EQ(contentsOf("files/a"), "old");

    std::vector<std::string> lines;
    setLogObserver([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(fetch(base_ + "/flaky", "files/a").error, Error::None);
    // The observer refers to the local list, so it is removed before that goes away.
    setLogObserver({});
    // The logged offset shows that the second request began where the first was cut.
    EXPECT_EQ(lines, std::vector<std::string>{"[TODO]DownloaderAppleImpl downloadTask: \"" + base_ +
                                              "/flaky\" didResumeAtOffset: 40000\n"});
    EXPECT_EQ(bytesReported_, body_.size() - kCutAt);
    EXPECT_EQ(contentsOf("files/a"), body_);
    EXPECT_FALSE(std::filesystem::exists(writable().path("files/a.part")));
}

TEST_F(Download, ADownloadUnderWayWhenTheDownloaderEndsIsResumedByTheNext) {
    auto downloader = std::make_unique<Downloader>();
    std::int64_t received = 0;
    downloader->taskProgressHandler = [&](const DownloadTask&, std::int64_t, std::int64_t total, std::int64_t,
                                          const Downloader::TransferFunction&) { received = total; };
    downloader->taskFinishHandler = [](const DownloadTask&, int, int, const std::string&, std::vector<std::uint8_t>&) {
        // A downloader that is destroyed under way must not report its task as finished.
        ADD_FAILURE();
    };
    downloader->createFileTask(base_ + "/stalling", "files/b");
    // Waits until the first part is in. The server then stalls, so the downloader ends in the
    // middle of the transfer.
    ASSERT_TRUE(stepUntil([&] { return received == kCutAt; }));
    downloader.reset();
    step();
    // The partial file outlives its downloader, and the next one starts from its size.
    EXPECT_EQ(std::filesystem::file_size(writable().path("files/b.part")), kCutAt);
    EXPECT_FALSE(std::filesystem::exists(writable().path("files/b")));

    EXPECT_EQ(fetch(base_ + "/stalling", "files/b").error, Error::None);
    EXPECT_EQ(bytesReported_, body_.size() - kCutAt);
    EXPECT_EQ(contentsOf("files/b"), body_);
    EXPECT_FALSE(std::filesystem::exists(writable().path("files/b.part")));
}

TEST_F(Download, WithoutASuffixACutDownloadLeavesNothingBehind) {
    EXPECT_EQ(fetch(base_ + "/flaky", "files/a", {.tempFileNameSuffix = ""}).error, Error::TransferFailed);
    // With no suffix there is no partial file to resume from. The folder itself must exist, since
    // is_empty throws otherwise.
    EXPECT_TRUE(std::filesystem::is_empty(writable().path("files")));
}

TEST_F(Download, FailuresAreReportedAsSuch) {
    // The file inside makes the target a folder that is not empty, so a finished download cannot
    // take its place.
    writable().write("folder/occupied", "");
    EXPECT_EQ(fetch(base_ + "/sound", "folder").error, Error::FileNotStored);
    EXPECT_EQ(fetch(base_ + "/missing", "b").error, Error::TransferFailed);
    EXPECT_EQ(fetch(base_ + "/missing", "").text,
              "Downloader: Failed to download " + base_ + "/missing with status code (404)");
    // The file scheme is turned down even though such a path may well be readable.
    EXPECT_EQ(fetch("file:///etc/passwd", "").error, Error::TransferFailed);
}

TEST_F(Download, QueuedBodiesArriveWholeBetweenWhatIsTakenEarlyAndTheRest) {
    // One task at a time keeps the two bodies apart, as both handlers append to the last string.
    Downloader downloader({.countOfMaxProcessingTasks = 1});
    std::vector<std::string> bodies(1);
    downloader.taskProgressHandler = [&](const DownloadTask&, std::int64_t, std::int64_t, std::int64_t,
                                         const Downloader::TransferFunction& transfer) {
        std::vector<std::uint8_t> buffer(20'000);
        // Up to 20,000 held bytes are taken out, and the count returned limits what is copied. The
        // finish handler adds the rest, so the pieces join in order.
        bodies.back().append(buffer.begin(), buffer.begin() + transfer(buffer.data(), std::ssize(buffer)));
    };
    downloader.taskFinishHandler = [&](const DownloadTask&, int, int, const std::string&,
                                       std::vector<std::uint8_t>& data) {
        bodies.back().append(data.begin(), data.end());
        // Opens an empty string for the next body, so a size of 3 means that two downloads have
        // finished.
        bodies.emplace_back();
    };
    downloader.createDataTask(base_ + "/sound");
    downloader.createDataTask(base_ + "/sound");
    ASSERT_TRUE(stepUntil([&] { return bodies.size() == 3; }));
    EXPECT_TRUE(bodies[0] == body_ && bodies[1] == body_);
}

TEST_F(Download, EachChunkOfABodyIsReportedWithAllThatIsHeldAndTakingSomeLeavesTheRestForTheEnd) {
    Downloader downloader;
    std::vector<std::pair<std::int64_t, std::int64_t>> reported;
    std::int64_t taken = 0;
    downloader.taskProgressHandler = [&](const DownloadTask&, std::int64_t bytes, std::int64_t total, std::int64_t,
                                         const Downloader::TransferFunction& transfer) {
        // Nothing has been taken yet, so the first number grows with the total: the second chunk
        // has 20 bytes but is reported as 30.
        reported.emplace_back(bytes, total);
        if (reported.size() == 1) {
            EXPECT_EQ(transfer(nullptr, -1), 0) << "a negative length takes nothing";
        }
        if (reported.size() == 3) {
            std::vector<std::uint8_t> buffer(35);
            // Chunks are handed over whole. 10 + 20 fit into 35 bytes, the next 30 do not, so 30
            // are taken.
            taken = transfer(buffer.data(), std::ssize(buffer));
            EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 30, body_.begin()));
        }
    };
    std::optional<DownloadResult> outcome;
    downloader.taskFinishHandler = [&](const DownloadTask&, int code, int internal, const std::string& text,
                                       std::vector<std::uint8_t>& data) {
        outcome = DownloadResult{static_cast<Error>(code), internal, text, data};
    };
    downloader.createDataTask(base_ + "/chunks");
    ASSERT_TRUE(stepUntil([&] { return outcome.has_value(); }));

    using Report = std::pair<std::int64_t, std::int64_t>;
    EXPECT_EQ(reported, (std::vector<Report>{{10, 10}, {30, 30}, {60, 60}}));
    EXPECT_EQ(taken, 30);
    EXPECT_EQ(outcome->error, Error::None);
    // The finish handler receives what was not taken, here the whole third chunk.
    EXPECT_EQ(outcome->data, std::vector<std::uint8_t>(body_.begin() + 30, body_.begin() + 60));
}

TEST_F(Download, ATaskStartedAtOnceHoldsItsPlaceInTheQueueOnlyUntilTheNextCompletion) {
    // With a limit of 0 its task never starts, which the last check of this test confirms.
    Downloader none({.countOfMaxProcessingTasks = 0});
    none.createDataTask(base_ + "/held/z");
    Downloader downloader({.countOfMaxProcessingTasks = 2});
    std::vector<std::string> finished;
    downloader.taskFinishHandler = [&](const DownloadTask&, int, int, const std::string&,
                                       std::vector<std::uint8_t>& data) {
        finished.emplace_back(data.begin(), data.end());
    };
    for (const char* name : {"a", "b", "c"})
        downloader.createDataTask(base_ + "/held/" + name);
    ASSERT_TRUE(stepUntil([&] { return seen("a") && seen("b"); }));
    // Gives c five more frames in which it could wrongly start.
    step(5);
    EXPECT_FALSE(seen("c"));

    letGo("a");
    // The end of a makes room for c, although b is still held.
    ASSERT_TRUE(stepUntil([&] { return seen("c"); }));
    EXPECT_EQ(finished, std::vector<std::string>{"a"});
    // b and c run, and their entries are gone: the next one starts at once.
    downloader.createDataTask(base_ + "/held/d");
    // d starts while b and c are both running, so the limit of 2 does not cap the transfers under
    // way.
    EXPECT_TRUE(stepUntil([&] { return seen("d"); }));
    EXPECT_FALSE(seen("z"));
}

TEST_F(Download, ATaskMadeAsAnotherEndsWaitsBehindThoseAlreadyWaiting) {
    Downloader downloader({.countOfMaxProcessingTasks = 1});
    downloader.taskFinishHandler = [&](const DownloadTask& task, int, int, const std::string&,
                                       std::vector<std::uint8_t>&) {
        if (task.requestURL.ends_with("/e"))
            downloader.createDataTask(base_ + "/held/g");
    };
    downloader.createDataTask(base_ + "/held/e");
    downloader.createDataTask(base_ + "/held/f");
    ASSERT_TRUE(stepUntil([&] { return seen("e"); }));
    letGo("e");
    ASSERT_TRUE(stepUntil([&] { return seen("f"); }));
    step(5);
    // f took the free place, so g must wait until f ends as well.
    EXPECT_FALSE(seen("g"));
    letGo("f");
    EXPECT_TRUE(stepUntil([&] { return seen("g"); }));
}

} // namespace
} // namespace rill::network
