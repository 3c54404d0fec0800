/*
 * Books and cancels local reminders, each under a fixed ID by which it can be cancelled later.
 * Every booking goes through schedule, which checks the player's switch and whether leave was
 * asked; cancelling passes no such check, so it works with the switch off too. The switch and the
 * answer to the permission request are stored in SystemData and passed on to Firebase.
 */
#include "game/services/LocalNotificationManager.h"

#include "game/base/Text.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/SystemData.h"
#include "game/data/system/TimeData.h"
#include "game/platform/notifications/LocalNotificationIOS.h"
#include "game/services/reporting/FirebaseBridge.h"

namespace bramfin {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr int kStaminaMaxId = 10;
constexpr int kLimitedSaleId = 12;

struct ReturnReminder {
    int id;
    int days;
    std::string_view key;
    std::string_view defaultText;
};

// Keep the IDs ascending and the largest last: cancelAll takes the last entry's ID as the end of
// its range.
constexpr std::array<ReturnReminder, 6> kReturnReminders{{
    {13, 1, "local_notification_manager_1day", "トロップは元気いっぱいだよ！"},
    {14, 3, "local_notification_manager_3day", "たべものがたくさん貯まっているよ！フリックして一気にGETしよう！"},
    {15, 7, "local_notification_manager_7day", "今日も トロップは ぴちぴち はねているよ！"},
    {16, 14, "local_notification_manager_14day", "トロップがさみしがっているよ！"},
    {17, 30, "local_notification_manager_30day", "トロップに なにか あったみたい…"},
    {18, 60, "local_notification_manager_60day", "トロップはどんなときも はねつづけ あなたを待っているよ！"},
}};

} // namespace

void LocalNotificationManager::schedule(const std::string& text, std::int64_t delaySeconds, int id) {
    if (isPushEnabled() && E::getInstance()->getLocalNotifDidAdk() == 1)
        LocalNotificationIOS::schedule(text, delaySeconds, id);
}

// Covers every ID from 10 to 18, the limited sale's 12 included. A reminder with an ID outside
// that range would survive the switch being turned off.
void LocalNotificationManager::cancelAll() {
    for (int id = kStaminaMaxId; id <= kReturnReminders.back().id; ++id)
        LocalNotificationIOS::cancel(id);
}

void LocalNotificationManager::cancelLeftovers() {
    LocalNotificationIOS::discardDue();
    // The same condition as in schedule, negated; the two have to change together.
    if (!isPushEnabled() || E::getInstance()->getLocalNotifDidAdk() != 1)
        cancelAll();
}

bool LocalNotificationManager::isPushEnabled() {
    const SystemData system;
    return system.getPushEnable() == 1 && !system.isCoppaModeOn();
}

void LocalNotificationManager::setPushEnabled(bool enabled) {
    if (!enabled)
        cancelAll();
    SystemData().setPushEnable(enabled ? 1 : 0);
    FirebaseBridge::setPushNotificationStatus(enabled ? 1 : 0);
    if (enabled && FirebaseBridge::isAnalyticsEnabled())
        FirebaseBridge::sendAppLanguage();
}

void LocalNotificationManager::registerSettings() {
    LocalNotificationIOS::registerSettings();
}

void LocalNotificationManager::recordPermission(bool granted) {
    // A grant leaves the stored switch as it is, while a refusal turns it off and so cancels the
    // reminders as well.
    if (granted) {
        // A desktop has no push service to register with; the reminders are all local.
        FirebaseBridge::setPushNotificationStatus(1);
        FirebaseBridge::sendAppLanguage();
    } else {
        setPushEnabled(false);
        FirebaseBridge::setPushNotificationStatus(0);
    }
    SystemData().setPushPermissionStatus(granted ? SystemData::kPushGranted : SystemData::kPushRefused);
}

void LocalNotificationManager::setDidAsk(int value) {
    E::getInstance()->setLocalNotifDidAdk(value);
}

bool LocalNotificationManager::isAllowedByOS() {
    return LocalNotificationIOS::isAllowed();
}

void LocalNotificationManager::scheduleStaminaMax() {
    // Cancelled before the early return, so that a full stock or an unfinished tutorial leaves no
    // outdated reminder behind.
    LocalNotificationIOS::cancel(kStaminaMaxId);
    const std::int64_t missing = E::kMaxStamina - E::getInstance()->getStamina();
    if (missing <= 0 || !TutorialStatus::isFinished())
        return;
    // Counted from the stored time, not from now: with 3 points missing at 600 seconds each and
    // 200 seconds gone since that time, the delay is 1800 - 200 = 1600 seconds.
    const UnixTime fullAt = TimeData().getStaminaUsedTime() + missing * E::getStaminaRecoverSeconds();
    schedule(text("local_notification_manager_stamina_max", "とっくんポイントが満タンだよ！"),
             fullAt - WallClock::now(), kStaminaMaxId);
}

void LocalNotificationManager::scheduleLimitedSale() {
    // The text promises 24 more hours after a delay of two days, so it is true only of a sale that
    // lasts three days from this call.
    schedule(
        text("local_notification_manager_limited_sale_24h", "あと24時間だけ！ダイヤショップでお得なセール開催中だよ！"),
        2 * kDay, kLimitedSaleId);
}

void LocalNotificationManager::cancelLimitedSale() {
    LocalNotificationIOS::cancel(kLimitedSaleId);
}

// The old series goes even when schedule then refuses the new one. Delays run from this call, from
// 86400 seconds for the first reminder to 60 * 86400 = 5184000 for the last.
void LocalNotificationManager::scheduleReturnReminders() {
    for (const ReturnReminder& reminder : kReturnReminders)
        LocalNotificationIOS::cancel(reminder.id);
    for (const ReturnReminder& reminder : kReturnReminders)
        schedule(text(reminder.key, reminder.defaultText), reminder.days * kDay, reminder.id);
}

} // namespace bramfin
