#pragma once

#include "game/base/WallClock.h"
#include "game/platform/notifications/Notifier.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bramfin {

/// Reminders as persistent timers of the user's service manager, so that they come while the game is closed and
/// after a restart. Each reminder is a timer and a service named for the game and the reminder's id, kept in the
/// user's unit folder and enabled there. The service runs the game's program with `--remind FILE`, which shows the
/// text kept in FILE and exits; the text never enters a unit file. Installed as a `rill::Service`.
class UserTimers {
public:
    struct Reminder {
        int id = 0;
        UnixTime fireTime = 0;
        std::string text;
    };

    struct Places {
        /// The folder in the manager's search path for the user's own units, ending with a slash.
        std::string unitFolder;
        /// The program that shows a reminder.
        std::string program;
        /// Where the texts wait, ending with a slash.
        std::string textFolder;
    };

    /// One command to the manager, as the words after `systemctl --user`; true when it succeeded.
    using Control = std::function<bool(const std::vector<std::string>& words)>;

    /// Without a control no manager answers: nothing is scheduled, but cancelling still removes the files of
    /// timers set at an earlier launch, so that the manager finds none of them when it next starts.
    UserTimers(Places places, Control control);

    /// The user's manager, reached through systemctl. `whyNot` tells the reason where none answers.
    static std::unique_ptr<UserTimers> ofUser(const std::string& textFolder, std::string& whyNot);

    /// $XDG_CONFIG_HOME/systemd/user/, or ~/.config/systemd/user/.
    static std::optional<std::string> userUnitFolder();

    /// Runs systemctl for the user's manager, without a shell, and keeps its words out of the game's output.
    static bool systemctl(const std::vector<std::string>& words);

    bool answers() const { return static_cast<bool>(control_); }

    /// False, leaving nothing behind, where the manager cannot take it. The first refusal goes to the crash log.
    bool schedule(const Reminder& reminder);

    /// Every timer of that id, at once.
    void cancel(int id);

    /// Those whose time has come have shown themselves.
    void discardDue();

    /// While the game is in front a reminder that comes is not shown: the player is already here.
    void setInFront(bool inFront);
    /// Whether a game that keeps its texts in that folder runs and is in front.
    static bool isInFront(const std::string& textFolder);
    /// What a reminder's timer runs: shows the text that waits in the file, unless the reminder has been cancelled
    /// and the file is gone, or the player is in the game.
    static void remind(const std::string& textFile, Notifier& notifier);

    /// By id, and the copies of an id by the number in their names.
    std::vector<Reminder> getScheduled() const;

    /// The unit name of a reminder's timer and service, without the suffix.
    static std::string unitName(int id, int copy);

    /// An argument on a unit file's command line that reads back as `word`, whatever it holds.
    static std::string argumentWord(const std::string& word);
    /// The program's name on such a line, where the manager can start it at all.
    static std::optional<std::string> programWord(const std::string& path);

private:
    struct Unit {
        std::string name;
        Reminder reminder;
        /// False for what a scheduling cut short left behind: it never comes, and counts as come.
        bool hasTimer = false;
    };

    /// Every unit that one of the game's files belongs to, by id and copy.
    std::vector<Unit> findUnits() const;
    bool set(const Reminder& reminder, const std::string& program);
    void remove(const std::vector<Unit>& units);
    std::string textPath(const std::string& name) const;

    Places places_;
    Control control_;
    bool toldRefusal_ = false;
};

} // namespace bramfin
