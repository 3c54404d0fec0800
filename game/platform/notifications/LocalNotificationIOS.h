#pragma once

#include "game/base/WallClock.h"

#include <functional>
#include <string>
#include <vector>

/// Notifications for later. They wait in a file with their times, and go to the `Notifier` if they fall due while the
/// game is minimised.
namespace bramfin::LocalNotificationIOS {

struct Notification {
    int id = 0;
    UnixTime fireTime = 0;
    std::string text;
};

/// Asks for leave to notify. A desktop grants it if it can show notifications at all, so the answer comes at once.
void registerSettings();
void setPermissionHandler(std::function<void(bool granted)> handler);
bool isAllowed();

void schedule(const std::string& text, std::int64_t delaySeconds, int id);

/// Cancels every notification of that id.
void cancel(int id);

/// In the order of scheduling.
std::vector<Notification> getScheduled();

/// Both forget the notifications whose time has come; the first shows them.
void deliverDue();
void discardDue();

} // namespace bramfin::LocalNotificationIOS
