#pragma once

#include <cstdint>
#include <string>

/// The reminders that call the player back, and the player's switch for them.
namespace bramfin::LocalNotificationManager {

/// Does nothing unless the switch is on and the system has been asked for leave.
void schedule(const std::string& text, std::int64_t delaySeconds, int id);
void cancelAll();

/// At launch: reminders outlive the game, so those that have come are dropped, and all of them where this save would
/// not have scheduled them (switched off, a child's, never asked, or a new game after a reset).
void cancelLeftovers();

/// Never for a child whom the privacy rules protect.
bool isPushEnabled();

/// Switching off cancels every reminder. Switching on brings none back.
void setPushEnabled(bool enabled);

/// Asks the system for leave to notify. The answer goes to `recordPermission`.
void registerSettings();
void recordPermission(bool granted);
void setDidAsk(int value);
bool isAllowedByOS();

/// For the moment when the training points will be full, in place of the reminder before.
void scheduleStaminaMax();

/// For the last day of an offer that has just begun.
void scheduleLimitedSale();
void cancelLimitedSale();

/// The series for a player who stays away, counted afresh from now.
void scheduleReturnReminders();

} // namespace bramfin::LocalNotificationManager
