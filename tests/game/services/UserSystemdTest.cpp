/*
 * Sends one reminder the whole real way: UserTimers hands it to the user's systemd, the manager
 * starts the game program by itself, and the program's notification is read off the session bus.
 * The bus watch is in place before a timer is scheduled, so the call cannot slip by, and the test
 * is skipped if the manager or the bus does not answer. A second reminder, due a day later, is
 * cancelled before it comes. At the end the unit folder, the manager's stamps and the folder of
 * texts must hold nothing of either.
 */
#include "game/base/WallClock.h"
#include "game/platform/notifications/UserTimers.h"
#include "tests/support/TempFolder.h"

#include <dbus/dbus.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace bramfin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Sees every notification that anyone on the session bus asks for, whether a notification service is there or not.
class NotificationWatch {
public:
    // A private connection, because BecomeMonitor makes its connection receive-only, which would
    // break other users of the process's shared one. It is null when no session bus can be
    // reached, and watching_ then stays false.
    NotificationWatch() : bus_(dbus_bus_get_private(DBUS_BUS_SESSION, nullptr)) {
        if (!bus_)
            return;
        // libdbus ends the process when a bus connection obtained this way drops, unless told
        // otherwise.
        dbus_connection_set_exit_on_disconnect(bus_, false);
        DBusMessage* call = dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                         "org.freedesktop.DBus.Monitoring", "BecomeMonitor");
        // BecomeMonitor takes an array of match rules and then a uint32 of flags, which must be 0.
        DBusMessageIter arguments;
        DBusMessageIter rules;
        dbus_message_iter_init_append(call, &arguments);
        dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "s", &rules);
        const char* rule = "type='method_call',interface='org.freedesktop.Notifications',member='Notify'";
        dbus_message_iter_append_basic(&rules, DBUS_TYPE_STRING, &rule);
        dbus_message_iter_close_container(&arguments, &rules);
        const dbus_uint32_t flags = 0;
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &flags);
        if (DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus_, call, 2000, nullptr)) {
            watching_ = true;
            dbus_message_unref(reply);
        }
        dbus_message_unref(call);
    }

    NotificationWatch(const NotificationWatch&) = delete;
    NotificationWatch& operator=(const NotificationWatch&) = delete;

    ~NotificationWatch() {
        if (bus_) {
            // libdbus wants a private connection closed before its last reference goes.
            dbus_connection_close(bus_);
            dbus_connection_unref(bus_);
        }
    }

    bool isWatching() const { return watching_; }

    /// The body of the next notification, if one comes in time.
    std::optional<std::string> next(std::chrono::seconds patience) {
        // Each round waits for traffic for up to 100 ms and then empties the queue, so a quiet bus
        // ends the wait about that long after the deadline at the latest.
        for (const auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;) {
            dbus_connection_read_write(bus_, 100);
            while (DBusMessage* message = dbus_connection_pop_message(bus_)) {
                // Notify begins with the program's name, the id it replaces, the icon, the summary
                // and the body, so texts[3] is the body. The actions, hints and timeout that
                // follow are not asked for.
                const char* texts[4] = {};
                dbus_uint32_t replaces = 0;
                const bool isNotification =
                    dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify") &&
                    dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &texts[0], DBUS_TYPE_UINT32, &replaces,
                                          DBUS_TYPE_STRING, &texts[1], DBUS_TYPE_STRING, &texts[2], DBUS_TYPE_STRING,
                                          &texts[3], DBUS_TYPE_INVALID);
                // The texts point into the message, so the body is copied before the message is
                // released.
                std::optional<std::string> body;
                if (isNotification)
                    body = texts[3];
                dbus_message_unref(message);
                if (body)
                    return body;
            }
        }
        return std::nullopt;
    }

private:
    DBusConnection* bus_;
    bool watching_ = false;
};

// Looks in the folder of the running test binary, so the working directory does not matter.
std::string program(const std::string& name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

/// Removes the test's timers whatever becomes of the test.
struct Leaving {
    // A reference, so the timers must outlive this object; the test declares them first, and they
    // are destroyed after it.
    UserTimers& timers;
    std::vector<int> ids;
    // Runs also when an ASSERT leaves the test early. An id that the test has cancelled itself is
    // simply cancelled again.
    ~Leaving() {
        for (const int id : ids)
            timers.cancel(id);
    }
};

TEST(UserSystemd, AReminderComesFromItsTimerAfterTheGameHasGoneAndLeavesNothingBehind) {
    const auto unitFolder = UserTimers::userUnitFolder();
    if (!unitFolder || !UserTimers::systemctl({"show", "--property=Version"}))
        GTEST_SKIP() << "No user systemd answers here, so the round trip through it is not tried.";
    NotificationWatch watch;
    if (!watch.isWatching())
        GTEST_SKIP() << "The session bus cannot be watched for notifications, so the round trip is not tried.";

    // The manager fires by the real time, so the reminders' times must be counted from it too.
    WallClock::useSystemClock();
    const rill::test::TempFolder scratch;
    // The program's folder and the texts' folder show that no path can change the command that the manager runs.
    const fs::path game = scratch.path("100% ${HOME} $x; \xc3\xbc/bramfin");
    fs::create_directories(game.parent_path());
    fs::create_symlink(program("bramfin"), game);
    const std::string texts = scratch.path("100% ${HOME} $HOME \"odd\" \\ ;\nfolder/");
    UserTimers timers({*unitFolder, game, texts}, UserTimers::systemctl);
    // Ids that the game never gives, so that the player's own reminders are left alone.
    const int soon = 900'000 + getpid() % 50'000;
    // The two ranges do not meet: process 123456 gets 923456 and 973456.
    const int later = soon + 50'000;
    const Leaving leaving{timers, {soon, later}};
    // Per cent signs, dollars, quotes, backslashes and line breaks mean something in unit files,
    // and the text must still arrive unchanged.
    const std::string text = "Back in 2 s: 100% sure, %h $HOME ${USER} \"quoted\" \\ and\na second line";
    ASSERT_TRUE(timers.schedule({soon, WallClock::now() + 2, text}));
    ASSERT_TRUE(timers.schedule({later, WallClock::now() + 86'400, "a day later"}));
    for (const int id : {soon, later}) {
        EXPECT_TRUE(UserTimers::systemctl({"is-enabled", UserTimers::unitName(id, 1) + ".timer"})) << id;
        EXPECT_TRUE(UserTimers::systemctl({"is-active", UserTimers::unitName(id, 1) + ".timer"})) << id;
    }

    EXPECT_EQ(watch.next(30s), text);
    timers.cancel(later);
    EXPECT_FALSE(UserTimers::systemctl({"is-enabled", UserTimers::unitName(later, 1) + ".timer"}));
    EXPECT_FALSE(UserTimers::systemctl({"is-active", UserTimers::unitName(later, 1) + ".timer"}));
    // The player's own reminders that have come are left for the game to drop.
    const auto scheduled = timers.getScheduled();
    // discardDue drops the reminders that are due, so it is tried only if no other than the test's
    // own has come; otherwise that one alone is cancelled.
    if (std::all_of(scheduled.begin(), scheduled.end(),
                    [&](const auto& reminder) { return reminder.id == soon || reminder.fireTime > WallClock::now(); }))
        timers.discardDue();
    else
        timers.cancel(soon);
    for (const auto& reminder : timers.getScheduled())
        EXPECT_NE(reminder.id, soon);
    // The XDG rules ignore a relative XDG_DATA_HOME and fall back to ~/.local/share.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string stamps = dataHome && *dataHome == '/'
                                   ? std::string(dataHome) + "/systemd/timers/"
                                   : std::string(std::getenv("HOME")) + "/.local/share/systemd/timers/";
    for (const int id : {soon, later}) {
        const std::string name = UserTimers::unitName(id, 1);
        for (const char* suffix : {".timer", ".service"})
            EXPECT_FALSE(fs::exists(*unitFolder + name + suffix)) << id << suffix;
        EXPECT_FALSE(fs::exists(*unitFolder + "timers.target.wants/" + name + ".timer")) << id;
        // The manager's note of when the timer came.
        EXPECT_FALSE(fs::exists(stamps + "stamp-" + name + ".timer")) << id;
    }
    EXPECT_TRUE(fs::is_empty(texts));
    EXPECT_FALSE(UserTimers::systemctl({"cat", UserTimers::unitName(soon, 1) + ".timer"}));
}

} // namespace
} // namespace bramfin
