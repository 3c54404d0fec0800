/*
 * Checks the reporting calls by running them and reading back what they leave in the writable
 * path: analytics.log for events, spends, purchases and properties, crash.log for crash notes.
 * contentsOf gives a file's whole text, and linesOf cuts off the part that changes with the clock
 * so that lines can be compared exactly. reportEverything makes the same group of calls each time
 * and returns the log, which lets one test repeat it as consent changes.
 */
#include "engine/io/FileUtils.h"
#include "game/base/Settings.h"
#include "game/data/system/SystemData.h"
#include "game/platform/CappedLog.h"
#include "game/platform/FirebaseUtils.h"
#include "game/services/reporting/AnalyticsUtils.h"
#include "game/services/reporting/CrashlyticsUtils.h"
#include "game/services/reporting/FirebaseBridge.h"
#include "tests/support/GameDataTest.h"

#include <gmock/gmock.h>

#include <sstream>

namespace bramfin {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using Reporting = test::GameDataTest;

std::string contentsOf(const std::string& name) {
    const auto* files = rill::FileUtils::getInstance();
    return files->getStringFromFile(files->getWritablePath() + name);
}

/// The lines of a log without the time that begins each.
std::vector<std::string> linesOf(const std::string& name) {
    // A line shorter than 20 characters makes substr throw std::out_of_range, so an entry written
    // without its time stops the test instead of slipping through.
    constexpr std::size_t kTimeWidth = 20;
    std::vector<std::string> lines;
    std::istringstream log(contentsOf(name));
    for (std::string line; std::getline(log, line);)
        lines.push_back(line.substr(kTimeWidth));
    return lines;
}

std::string reportEverything() {
    AnalyticsUtils::start();
    AnalyticsUtils::trackEvent("tutorial", "start");
    AnalyticsUtils::trackSpend("dia_consume_all", "items", 30);
    AnalyticsUtils::trackPurchase("pack", 1.5, "EUR");
    AnalyticsUtils::setRankProfile(4);
    FirebaseBridge::sendAppLanguage();
    return contentsOf("analytics.log");
}

// The three stages must keep this order. Without a country nothing is written; with "GB" spends,
// purchases and ranks appear, but no events or properties; those two need both enabling calls
// further down.
TEST_F(Reporting, NothingIsRecordedWithoutConsent) {
    FirebaseUtils::initFirebase(FirebaseBridge::isAnalyticsEnabled());
    AnalyticsUtils::init();
    EXPECT_EQ(reportEverything(), "");

    SystemData().setCountry("GB");
    // Purchase amounts are written with two decimals, so 1.5 is looked for as 1.50.
    EXPECT_THAT(reportEverything(), AllOf(HasSubstr("spend dia_consume_all items 30"), HasSubstr("pack 1.50 EUR"),
                                          HasSubstr("RANK 4"), Not(HasSubstr("event")), Not(HasSubstr("property"))));

    AnalyticsUtils::allowAndStart();
    FirebaseBridge::enableAnalytics();
    EXPECT_THAT(reportEverything(), AllOf(HasSubstr("event tutorial start"), HasSubstr("app_language en"),
                                          Not(HasSubstr(Settings::current().analyticsKey))));
}

TEST_F(Reporting, APropertyIsClearedBeforeItIsSetAndALogLineNamesItsWriter) {
    FirebaseBridge::enableAnalytics();
    FirebaseBridge::setPushNotificationStatus(2);
    FirebaseBridge::setLang("it");
    // ElementsAre fixes both the number and the order of the lines: each setter writes the bare
    // name first and then the name with its value. Status 2 is logged as "disabled".
    EXPECT_THAT(linesOf("analytics.log"),
                ElementsAre("property push_notification", "property push_notification disabled",
                            "property app_language", "property app_language it"));

    // The expected text holds the writer's signature and a line number, so an edit that shifts or
    // renames setLog has to be matched here.
    CrashlyticsUtils::setLog("BackupManager::registerUserId errorCode: E9999");
    EXPECT_THAT(linesOf("crash.log"),
                ::testing::Contains("log static void CrashlyticsUtils::setLog(const std::string &) line 24 $ "
                                    "BackupManager::registerUserId errorCode: E9999"));
}

TEST_F(Reporting, AFullLogMakesRoomForTheNewestLines) {
    // This comes to 700,000 characters even before times and line ends, while the current file and
    // the old one may each hold kMaxBytes at most.
    for (int line = 0; line < 700; ++line)
        kCrashLog.write(std::string(1000, 'x'));
    // The line break inside the message is stored as a space, which keeps one entry on one line.
    kCrashLog.write("the\nlast");

    EXPECT_THAT(contentsOf("crash.log"), ::testing::EndsWith("the last\n"));
    EXPECT_LE(contentsOf("crash.log").size(), CappedLog::kMaxBytes);
    EXPECT_LE(contentsOf("crash.log.old").size(), CappedLog::kMaxBytes);
}

} // namespace
} // namespace bramfin
