#pragma once

#include <cstdint>
#include <string>

namespace bramfin {

/// The reminders that call the player back, and the player's switch for them.
class LocalNotificationManager {
public:
    /// Does nothing unless the switch is on and the system has been asked for leave.
    static void schedule(const std::string& text, std::int64_t delaySeconds, int id);
    static void cancelAll();

    /// At launch: reminders outlive the game, so those that have come are dropped, and all of them where this save
    /// would not have scheduled them (switched off, a child's, never asked, or a new game after a reset).
    static void cancelLeftovers();

    /// Never for a child whom the privacy rules protect.
    static bool isPushEnabled();

    /// Switching off cancels every reminder. Switching on brings none back.
    static void setPushEnabled(bool enabled);

    /// Asks the system for leave to notify. The answer goes to `recordPermission`.
    static void registerSettings();
    static void recordPermission(bool granted);
    static void setDidAsk(int value);
    static bool isAllowedByOS();

    /// For the moment when the training points will be full, in place of the reminder before.
    static void scheduleStaminaMax();

    /// For the last day of an offer that has just begun.
    static void scheduleLimitedSale();
    static void cancelLimitedSale();

    /// The series for a player who stays away, counted afresh from now.
    static void scheduleReturnReminders();
};

} // namespace bramfin
