#pragma once

#include "game/platform/notifications/UserTimers.h"

#include <functional>
#include <string>
#include <vector>

/// Notifications for later. Where the user's service manager answers (an installed `UserTimers`), each is a timer of
/// its own that comes whether the game runs or not. Elsewhere they wait in a file with their times, and go to the
/// `Notifier` if they fall due while the game is minimised.
namespace bramfin::LocalNotificationIOS {

using Notification = UserTimers::Reminder;

/// Asks for leave to notify. A desktop grants it if it can show notifications at all, so the answer comes at once.
void registerSettings();
void setPermissionHandler(std::function<void(bool granted)> handler);
bool isAllowed();

void schedule(const std::string& text, std::int64_t delaySeconds, int id);

/// Cancels every notification of that id.
void cancel(int id);

/// Those in the file in the order of scheduling, then the timers.
std::vector<Notification> getScheduled();

/// Timers that come while the game is in front show nothing.
void setInFront(bool inFront);

/// Both forget the notifications whose time has come; the first shows those of the file.
void deliverDue();
void discardDue();

} // namespace bramfin::LocalNotificationIOS
