/*
 * Keeps reminders with the user's timers where those accept them, and otherwise in a text file.
 * Scheduling tries the timers first, so a reminder is in one place or the other, while cancelling,
 * listing and discarding go through both. The file is read and rewritten as a whole for each
 * change, with no copy held in memory. Only the file's reminders need deliverDue, since timers
 * come by themselves.
 */
#include "game/platform/notifications/LocalNotificationIOS.h"

#include "engine/io/FileUtils.h"
#include "engine/platform/Service.h"
#include "game/platform/notifications/Notifier.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace bramfin::LocalNotificationIOS {
namespace {

std::function<void(bool)> permissionHandler;

std::string filePath() {
    return rill::FileUtils::getInstance()->getWritablePath() + "reminders.txt";
}

bool store(const std::vector<Notification>& notifications) {
    std::ostringstream lines;
    lines << "# id, time, text\n";
    // Quoting escapes quotes and backslashes, so a text with blanks, quotes or line breaks reads
    // back as one field.
    for (const auto& [id, fireTime, text] : notifications)
        lines << id << ' ' << fireTime << ' ' << std::quoted(text) << '\n';
    return rill::FileUtils::getInstance()->writeStringToFile(lines.str(), filePath());
}

std::vector<Notification> readFile() {
    std::ifstream file(filePath());
    std::string heading;
    // Skips the heading. Without a file this already fails, and the loop below then reads nothing.
    std::getline(file, heading);
    std::vector<Notification> notifications;
    for (Notification next; file >> next.id >> next.fireTime >> std::quoted(next.text);)
        notifications.push_back(next);
    return notifications;
}

UserTimers* timers() {
    return rill::Service<UserTimers>::get();
}

/// Gives those that have left the file.
std::vector<Notification> takeIf(const std::function<bool(const Notification&)>& isTaken) {
    std::vector<Notification> taken;
    std::vector<Notification> kept;
    for (Notification& notification : readFile())
        (isTaken(notification) ? taken : kept).push_back(std::move(notification));
    // If the file cannot be rewritten, nothing counts as taken: a reminder is shown only once it
    // has left the file, so it cannot come twice. With nothing to take, the file is not written.
    return taken.empty() || store(kept) ? taken : std::vector<Notification>();
}

std::vector<Notification> takeDue() {
    return takeIf([](const Notification& notification) { return notification.fireTime <= WallClock::now(); });
}

} // namespace

// The handler is called before this returns, so it has to be set beforehand.
void registerSettings() {
    if (permissionHandler)
        permissionHandler(isAllowed());
}

void setPermissionHandler(std::function<void(bool)> handler) {
    permissionHandler = std::move(handler);
}

bool isAllowed() {
    Notifier* notifier = rill::Service<Notifier>::get();
    return notifier && notifier->isAvailable();
}

void schedule(const std::string& text, std::int64_t delaySeconds, int id) {
    // A desktop notification is the text alone, with no button to open the game and no sound of its own. Its time is
    // an absolute moment, so the same delay holds across a change of time zone.
    const Notification notification{id, WallClock::now() + delaySeconds, text};
    // Where the manager refuses it, it may still come while the game is minimised.
    if (timers() && timers()->schedule(notification))
        return;
    auto notifications = readFile();
    notifications.push_back(notification);
    store(notifications);
}

void cancel(int id) {
    takeIf([id](const Notification& notification) { return notification.id == id; });
    if (timers())
        timers()->cancel(id);
}

std::vector<Notification> getScheduled() {
    auto notifications = readFile();
    if (timers()) {
        auto set = timers()->getScheduled();
        notifications.insert(notifications.end(), set.begin(), set.end());
    }
    return notifications;
}

void setInFront(bool inFront) {
    if (timers())
        timers()->setInFront(inFront);
}

void deliverDue() {
    // The due ones are out of the file before the first is shown, and without a notifier they are
    // gone unshown.
    for (const Notification& notification : takeDue()) {
        if (Notifier* notifier = rill::Service<Notifier>::get())
            notifier->show(notification.text);
    }
}

void discardDue() {
    takeDue();
    if (timers())
        timers()->discardDue();
}

} // namespace bramfin::LocalNotificationIOS
