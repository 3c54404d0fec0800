#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/SystemData.h"
#include "game/data/system/TimeData.h"
#include "game/platform/notifications/LocalNotificationIOS.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/TimeManager.h"
#include "tests/support/GameDataTest.h"

#include <gmock/gmock.h>

namespace bramfin {
namespace {

using namespace LocalNotificationManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

constexpr int kDay = 86400;

class Reminders : public test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        TutorialStatus::setStatus(TutorialStep::Finished);
        setDidAsk(1);
    }

    /// Each id with the seconds left.
    static std::vector<std::pair<int, UnixTime>> pending() {
        std::vector<std::pair<int, UnixTime>> list;
        for (const auto& reminder : LocalNotificationIOS::getScheduled())
            list.emplace_back(reminder.id, reminder.fireTime - WallClock::now());
        return list;
    }
};

TEST_F(Reminders, TrainingPointsAreAnnouncedForWhenTheTickFillsThem) {
    E::getInstance()->setStamina(0);
    TimeData().setStaminaUsedTime(WallClock::now() - 3600);
    scheduleStaminaMax();
    scheduleStaminaMax();
    EXPECT_THAT(pending(), ElementsAre(Pair(10, 1800)));

    WallClock::advance(1801);
    TimeManager::getInstance()->tick();
    EXPECT_EQ(E::getInstance()->getStamina(), E::kMaxStamina);
    scheduleStaminaMax();
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(Reminders, TheReturnSeriesStartsOverAndSwitchingOffCancelsAll) {
    scheduleLimitedSale();
    scheduleReturnReminders();
    WallClock::advance(kDay);
    scheduleReturnReminders();
    EXPECT_THAT(pending(), ElementsAre(Pair(12, kDay), Pair(13, kDay), Pair(14, 3 * kDay), Pair(15, 7 * kDay),
                                       Pair(16, 14 * kDay), Pair(17, 30 * kDay), Pair(18, 60 * kDay)));

    recordPermission(false);
    EXPECT_EQ(SystemData().getPushPermissionStatus(), SystemData::kPushRefused);
    scheduleReturnReminders();
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(Reminders, NoneBeforeAskingNorForAChild) {
    setDidAsk(0);
    scheduleLimitedSale();
    setDidAsk(1);
    SystemData().setIsCoppaCountry(1);
    SystemData().setBirthYear(2012);
    SystemData().setBirthMonth(1);
    scheduleLimitedSale();
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(Reminders, AnyTextSurvivesTheFile) {
    const std::string awkward = "\"Two\"\nlines \\ 7 8";
    schedule(awkward, 5, 11);
    schedule("", 6, 12);
    ASSERT_THAT(pending(), ElementsAre(Pair(11, 5), Pair(12, 6)));
    EXPECT_EQ(LocalNotificationIOS::getScheduled().front().text, awkward);
}

} // namespace
} // namespace bramfin
