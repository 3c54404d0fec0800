#include "tests/support/ServicesTest.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"
#include "engine/io/WholeFile.h"
#include "engine/network/HttpClient.h"
#include "game/base/Settings.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/SystemData.h"
#include "game/platform/CappedLog.h"
#include "game/services/account/SupportIdManager.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace bramfin::test {

using rill::network::HttpClient;

class ServicesTest::Impostor {
public:
    Impostor(int status, const std::string& body) {
        // Runs on the server's threads long after the constructor has returned, hence the copies
        // of status and body and the lock around the record.
        const auto answer = [this, status, body](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex_);
            last_ = {request.target, request.body};
            response.status = status;
            response.body = body;
        };
        // One request per connection, so no worker is left waiting on an idle connection when the
        // server has to stop.
        http_.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
        // Binding comes before listening, so the port that the system picked is known and the
        // address is complete before the thread starts.
        url = "http://127.0.0.1:" + std::to_string(http_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { http_.listen_after_bind(); });
        // Without this wait a short-lived object could call stop() before the server had begun to
        // listen, and the thread would then never end.
        while (!http_.is_running())
            std::this_thread::yield();
    }

    // Makes listen_after_bind() return, so that the join in the destructor of thread_ can finish.
    ~Impostor() { http_.stop(); }

    std::pair<std::string, std::string> last() {
        const std::scoped_lock lock(mutex_);
        return last_;
    }

    std::string url;

private:
    httplib::Server http_;
    std::mutex mutex_;
    std::pair<std::string, std::string> last_;
    // Declared last and so destroyed first: it is joined while the server, the mutex and the
    // record that it uses still exist.
    std::jthread thread_;
};

ServicesTest::ServicesTest() {
    server::Config config{.databasePath = servicesDatabasePath(),
                          .bundleRoot = rill::FileUtilsApple::getBundleRoot(),
                          .country = "GB",
                          .now = WallClock::now};
    // The keys have to be in the configuration before the server is built from it.
    config.takeKeysFrom(Settings::current());
    services_ = std::make_unique<server::Server>(config);
    useRealServices();

    SystemData system;
    system.setCountry("GB");
    // An adult: January 1990 makes the player 30 at the start time in June 2020.
    system.setBirthYear(1990);
    system.setBirthMonth(1);
    TutorialStatus::setStatus(TutorialStep::SignedUp);
}

ServicesTest::~ServicesTest() {
    // The client goes here, in the body, because the servers it may be talking to are members and
    // are destroyed only afterwards. The scheduler belongs to the director and outlives the test,
    // so its callbacks are cleared too.
    HttpClient::destroyInstance();
    rill::Director::getInstance()->getScheduler()->unscheduleAll();
}

// Idleness is asked anew in each round, so a request that is sent from the callback of another is
// waited for as well.
void ServicesTest::finishRequests() {
    while (!HttpClient::getInstance()->isIdle()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        rill::Director::getInstance()->getScheduler()->update(0);
    }
}

void ServicesTest::passSeconds(float seconds) {
    // A power of two, so the step of 1/64 s is exact in a float and the steps add up without
    // rounding. Half a second is 32 updates; a rest shorter than a frame is dropped, so 0.01 s
    // runs none.
    constexpr int kFramesPerSecond = 64;
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
        finishRequests();
        rill::Director::getInstance()->getScheduler()->update(1.0f / kFramesPerSecond);
    }
    finishRequests();
}

void ServicesTest::registerAccount() {
    SupportIdManager::getInstance()->registerAndFetchSupportId();
    finishRequests();
    ASSERT_NE(SystemData().getSupportId(), "");
}

void ServicesTest::answerWith(int status, const std::string& body) {
    // The new impostor is built before the old one is destroyed. Status 0 leaves none, and the
    // address then names port 1.
    impostor_ = status == 0 ? nullptr : std::make_unique<Impostor>(status, body);
    Settings::current().serverUrl = impostor_ ? impostor_->url : "http://127.0.0.1:1";
}

// Keeps the impostor alive, so what it last received can still be read after the switch.
void ServicesTest::useRealServices() const {
    Settings::current().serverUrl = services_->getUrl();
}

// Needs an earlier answerWith() with a status other than 0, for there is no impostor otherwise.
// Empty until a first request arrives.
std::string ServicesTest::lastTarget() const {
    return impostor_->last().first;
}

std::string ServicesTest::lastBody() const {
    return impostor_->last().second;
}

std::string ServicesTest::servicesDatabasePath() const {
    return rill::FileUtils::getInstance()->getWritablePath() + server::Config::kDatabaseName;
}

std::string ServicesTest::crashLog() const {
    const std::string path = rill::FileUtils::getInstance()->getWritablePath() + std::string(kCrashLog.fileName);
    return std::string(rill::asText(rill::readWholeFile(path)));
}

} // namespace bramfin::test
