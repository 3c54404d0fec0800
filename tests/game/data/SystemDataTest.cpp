/*
 * Checks the settings, times, resume point and language that a save keeps. The tests write through
 * one accessor and read back through the same or a fresh one, which tells a stored value from one
 * that an object merely remembers. The age rules and the device-time check go by the wall clock,
 * so the month and second it stands at decide the expected results. Writes that fail or are undone
 * must leave the save as it was.
 */
#include "game/data/system/SystemData.h"

#include "game/data/database/Transaction.h"
#include "game/data/system/AgeUtils.h"
#include "game/data/system/GameStateManager.h"
#include "game/data/system/TimeData.h"
#include "tests/support/GameDataTest.h"

namespace bramfin {
namespace {

using SystemDataTest = test::GameDataTest;

// The bounds here and in the next test put the clock in June 2020. A birth in June 2007 makes the
// player thirteen this month and is still protected, while May 2007 no longer is.
TEST_F(SystemDataTest, ChildrenAreProtectedUntilTheirThirteenthBirthMonthIsOver) {
    struct Case {
        const char* country;
        int isCoppaCountry, year, month;
        bool coppaMode, analytics;
    };
    // Protection and analytics are not opposites: a US player with no date of birth, year 0 and
    // month 0, has both off.
    const Case cases[] = {
        {"", 0, 1980, 1, false, false},   {"JP", 0, 2015, 1, false, true}, {"US", 1, 0, 0, false, false},
        {"US", 1, 2007, 6, true, false},  {"US", 1, 2007, 5, false, true}, {"US", 1, 2008, 1, true, false},
        {"US", 1, 2006, 12, false, true},
    };
    SystemData system;
    for (const Case& player : cases) {
        system.setCountry(player.country);
        system.setIsCoppaCountry(player.isCoppaCountry);
        system.setBirthYear(player.year);
        system.setBirthMonth(player.month);
        EXPECT_EQ(system.isCoppaModeOn(), player.coppaMode) << player.year << '-' << player.month;
        EXPECT_EQ(system.isAnalyticsAllowed(), player.analytics) << player.year << '-' << player.month;
    }
}

TEST_F(SystemDataTest, ADateOfBirthMayReachUpToThisMonth) {
    EXPECT_TRUE(AgeUtils::isValidBirthYear(1000) && AgeUtils::isValidBirthYear(2020));
    EXPECT_FALSE(AgeUtils::isValidBirthYear(999) || AgeUtils::isValidBirthYear(2021));
    EXPECT_TRUE(AgeUtils::isNotFutureMonth(2020, 6) && AgeUtils::isNotFutureMonth(2019, 12));
    EXPECT_FALSE(AgeUtils::isNotFutureMonth(2020, 7));
}

TEST_F(SystemDataTest, AClockSetBackByMoreThanHalfAnHourRaisesTheWarning) {
    constexpr UnixTime kYear2100 = 4'102'444'800;
    TimeData times;
    WallClock::set(kYear2100);
    times.checkDeviceTime();
    // Exactly 1800 seconds back is tolerated. This check must leave the stored time at its highest
    // value: if it lowered it, the next step back would measure 1 second instead of 1801 and raise
    // nothing.
    WallClock::advance(-1800);
    times.checkDeviceTime();
    EXPECT_EQ(SystemData().getDeviceTimeWarning(), 0);
    WallClock::advance(-1);
    times.checkDeviceTime();
    EXPECT_EQ(SystemData().getDeviceTimeWarning(), 1);
    EXPECT_EQ(times.getLocalDeviceTime(), kYear2100);

    WallClock::set(kYear2100 + 60);
    times.checkDeviceTime();
    EXPECT_EQ(times.getString(TimeData::kLocalDeviceTime, false), "4102444860");
    EXPECT_EQ(TimeData().getLocalDeviceTime(), kYear2100 + 60);
    EXPECT_EQ(TimeData().getLastBackupTime(), 0);

    // An accessor keeps the times that it has seen, also a 0, for its life.
    TimeData reader;
    EXPECT_EQ(reader.getLastBackupTime(), 0);
    TimeData().setLastBackupTime(kYear2100);
    EXPECT_EQ(reader.getLastBackupTime(), 0);
    EXPECT_EQ(TimeData().getLastBackupTime(), kYear2100);
    {
        // The transaction ends with its scope and is not committed, so the 5 is rolled back, and
        // the reader must fall back to the stored time.
        Transaction undone;
        reader.setLastBackupTime(5);
        EXPECT_EQ(reader.getLastBackupTime(), 5);
    }
    EXPECT_EQ(reader.getLastBackupTime(), kYear2100) << "an undone time is forgotten";
}

TEST_F(SystemDataTest, TheSceneToResumeIsRecordedWhole) {
    using State = GameStateManager::State;
    test::expectAllOrNothing([] { return GameStateManager::saveState(State::STATE_LEAGUE_VICTORY, 4, 5, 6); });
    const auto saved = GameStateManager::loadState();
    EXPECT_EQ(std::tuple(saved.state, saved.parameter1, saved.parameter2, saved.parameter3),
              std::tuple(State::STATE_LEAGUE_VICTORY, 4, 5, 6));
    // Neither 12 nor -1 is a known state, so loading answers with none.
    for (const int unknown : {12, -1}) {
        SystemData().setGameState(unknown);
        EXPECT_EQ(GameStateManager::loadState().state, State::STATE_NONE);
    }
}

TEST_F(SystemDataTest, ANewGameSwitchesSoundAndRemindersOnAndMarksTheSaveAsFromIos) {
    const SystemData system;
    EXPECT_EQ(std::tuple(system.getSeEnable(), system.getBgmEnable(), system.getPushEnable(), system.getOsType()),
              std::tuple(1, 1, 1, SystemData::kOsIos));
    EXPECT_EQ(std::tuple(system.getGameState(), system.getRestoreStatus(), system.getTermsVersion()),
              std::tuple(0, 0, 0));
    EXPECT_EQ(system.getCountry() + system.getSupportId() + system.getBackupId(), "");
}

TEST_F(SystemDataTest, APickedLanguageIsInForceAlsoWhenItCannotBeStored) {
    const std::string before = test::dumpSave();
    // Starts true, so that only a failed write can turn it false.
    bool stored = true;
    ASSERT_TRUE(test::runWithFailedAccess(1, [&] { stored = SystemData().setLanguageType(Language::German); }));
    EXPECT_FALSE(stored);
    EXPECT_EQ(LanguageUtils::getLanguageType(), Language::German);
    EXPECT_EQ(test::dumpSave(), before);
}

} // namespace
} // namespace bramfin
