/*
 * Keeps each reminder as a systemd user timer, a service that runs the game's program with
 * --remind, and a text file that the service is pointed to. The files are the only record:
 * cancelling, discarding and listing scan the two folders and put the units together from the
 * names. Scheduling writes text, service and timer in that order and then enables the timer; if a
 * step fails, the files are removed again and the caller gets false. A mark file with the process
 * number of the game keeps reminders quiet while it is in front.
 */
#include "game/platform/notifications/UserTimers.h"

#include "game/base/Text.h"
#include "game/platform/CappedLog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

// Handed on to systemctl, which finds the user's manager through variables of the session.
extern char** environ;

namespace bramfin {
namespace {

namespace fs = std::filesystem;

// Tells the game's units from those of other programs in the same folder; files without it are
// left alone.
constexpr std::string_view kPrefix = "bramfin-reminder-";
constexpr std::string_view kTimerSuffix = ".timer";
constexpr std::string_view kServiceSuffix = ".service";
constexpr std::string_view kTextSuffix = ".txt";
constexpr std::string_view kDraftSuffix = ".new";
constexpr std::string_view kWantedBy = "timers.target";
constexpr std::string_view kCalendarKey = "OnCalendar=";
constexpr std::string_view kInFront = "in_front";

// The first reminder with id 7 is "7", the second "7-2". readUnitName accepts exactly these forms.
std::string unitNumber(int id, int copy) {
    return copy == 1 ? std::to_string(id) : format("%d-%d", id, copy);
}

} // namespace

// Runs systemctl without a shell, so the words need no quoting, and waits until it ends. True only
// for an exit status of 0.
bool UserTimers::systemctl(const std::vector<std::string>& words) {
    std::vector<std::string> all{"systemctl", "--user", "--quiet", "--no-ask-password"};
    all.insert(all.end(), words.begin(), words.end());
    // These point into the strings of the list above, which must not change from here on. The
    // closing null marks the end of the arguments.
    std::vector<char*> arguments;
    for (std::string& word : all)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Failure to start comes back as the return value, not in errno.
    const int spawned = posix_spawnp(&child, "systemctl", &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (spawned != 0)
        return false;
    int status = 0;
    // A signal can interrupt the wait. Giving up then would lose the result and leave the ended
    // child unreaped.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    // A child killed by a signal has no exit status and counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

namespace {

// Written in UTC, so that a change of the machine's time zone does not move the reminder. The time
// 0 gives "1970-01-01 00:00:00 UTC".
std::string calendarTime(UnixTime time) {
    const std::time_t seconds = time;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
    return text;
}

// The reverse of calendarTime. It reads from the start of the text and ignores what follows the
// zone, so the rest of the unit file may be passed along.
std::optional<UnixTime> readCalendarTime(const std::string& text) {
    std::tm parts{};
    char zone[4] = {};
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d %3s", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, zone) != 7 ||
        std::string_view(zone) != "UTC")
        return std::nullopt;
    // The structure counts years from 1900 and months from 0, so 2030-05 becomes 130 and 4. Then
    // timegm reads the fields as UTC, where mktime would take them as local time.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return timegm(&parts);
}

// An empty file gives an empty string; no value means that the file could not be opened.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

/// Into a file of its own first, so that the manager never reads half a unit.
bool writeFile(const std::string& path, const std::string& contents) {
    // The draft lies in the same folder, so the rename stays within one file system and replaces
    // the old file in a single step.
    const std::string draft = path + std::string(kDraftSuffix);
    bool written = false;
    {
        std::ofstream file(draft, std::ios::binary | std::ios::trunc);
        // The flush brings out a full disk here, before the rename. The end of the block closes
        // the file.
        written = file << contents && file.flush();
    }
    std::error_code error;
    if (written)
        fs::rename(draft, path, error);
    if (written && !error)
        return true;
    fs::remove(draft, error);
    return false;
}

/// The unit name that one of the game's files belongs to, from the file's name: its timer, its service, its text or a
/// draft of one of them.
std::optional<std::string_view> unitOfFile(std::string_view file, std::initializer_list<std::string_view> suffixes) {
    // A draft counts for its unit, so "bramfin-reminder-7.timer.new" gives "bramfin-reminder-7",
    // and the remains of an interrupted write are found and removed with the rest.
    if (file.ends_with(kDraftSuffix))
        file.remove_suffix(kDraftSuffix.size());
    for (const std::string_view suffix : suffixes) {
        if (file.ends_with(suffix)) {
            file.remove_suffix(suffix.size());
            return file;
        }
    }
    return std::nullopt;
}

/// The id and the copy of one of the game's units, from its name.
std::optional<std::pair<int, int>> readUnitName(std::string_view name) {
    if (!name.starts_with(kPrefix))
        return std::nullopt;
    name.remove_prefix(kPrefix.size());
    const auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // All characters must belong to the number, so "7x" is refused.
        if (error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        return value;
    };
    // The search starts at the second character, since the first may be the sign of a negative id:
    // "-5-2" is copy 2 of id -5.
    const std::size_t dash = name.find('-', 1);
    const auto id = number(name.substr(0, dash));
    const auto copy = dash == std::string_view::npos ? std::optional(1) : number(name.substr(dash + 1));
    // Only the names that the game gives, so that "07" or "7-1" are no reminder of its.
    if (!id || !copy || *copy < 1 || name != unitNumber(*id, *copy))
        return std::nullopt;
    return std::pair{*id, *copy};
}

} // namespace

UserTimers::UserTimers(Places places, Control control) : places_(std::move(places)), control_(std::move(control)) {}

// Null only where there is no unit folder. In the two other failures the object comes back with an
// empty control, and can still find and delete unit files. The reason is in whyNot, which is left
// as it was on success.
std::unique_ptr<UserTimers> UserTimers::ofUser(const std::string& textFolder, std::string& whyNot) {
    const auto unitFolder = userUnitFolder();
    if (!unitFolder) {
        whyNot = "neither XDG_CONFIG_HOME nor HOME names a folder for the user's units";
        return nullptr;
    }
    std::error_code error;
    // The link names the program that is running now, and that path goes into the units. Its error
    // is looked at below, once the places are complete.
    Places places{*unitFolder, fs::read_symlink("/proc/self/exe", error).string(), textFolder};
    Control control = systemctl;
    if (error) {
        whyNot = "the game cannot name its own program";
        control = nullptr;
    } else if (!systemctl({"show", "--property=Version"})) {
        whyNot = "no user systemd answers";
        control = nullptr;
    }
    return std::make_unique<UserTimers>(std::move(places), std::move(control));
}

// A relative or empty value is passed over. The result ends in a slash, and the paths put together
// elsewhere rely on that.
std::optional<std::string> UserTimers::userUnitFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (configHome && *configHome == '/')
        return std::string(configHome) + "/systemd/user/";
    if (home && *home == '/')
        return std::string(home) + "/.config/systemd/user/";
    return std::nullopt;
}

bool UserTimers::schedule(const Reminder& reminder) {
    if (!answers())
        return false;
    const auto program = programWord(places_.program);
    if (program && set(reminder, *program))
        return true;
    // The exchange gives the old value and sets the mark, so the log gets one line per object
    // however many reminders are refused.
    if (!std::exchange(toldRefusal_, true))
        kCrashLog.write(format("log UserTimers the user systemd did not take reminder %d: those that it does not take "
                               "wait in reminders.txt and come only while the game is minimised",
                               reminder.id));
    return false;
}

bool UserTimers::set(const Reminder& reminder, const std::string& program) {
    int copy = 1;
    std::error_code error;
    // A reminder does not replace another with the same id: where "7" and "7-2" have timers, this
    // one becomes "7-3". Only timer files count, so a service or text left without one is
    // overwritten.
    while (fs::exists(places_.unitFolder + unitName(reminder.id, copy) + std::string(kTimerSuffix), error))
        ++copy;
    const std::string name = unitName(reminder.id, copy);
    const std::string description = format("Description=Bramfin reminder %d\n", reminder.id);
    // The manager lets a time that has already passed go by without starting the service, so such a reminder comes
    // a second from now instead.
    const UnixTime fireTime = std::max(reminder.fireTime, WallClock::now() + 1);

    // The command holds the path of the text and not the text itself, so the reminder's words need
    // no escaping for the unit file.
    const std::string service = "[Unit]\n" + description + "\n[Service]\nType=oneshot\nExecStart=" + program +
                                " --remind " + argumentWord(textPath(name)) + "\n";
    // Persistent makes up for a time that passed while the manager was not running. AccuracySec is
    // needed because by default a timer may come up to a minute late. The Install section lets
    // enable link the timer to a target, so that it is started again at later logins.
    const std::string timer = "# A reminder of Bramfin, which removes it once it has come or is cancelled.\n[Unit]\n" +
                              description + "\n[Timer]\n" + std::string(kCalendarKey) + calendarTime(fireTime) +
                              "\nPersistent=true\nAccuracySec=1s\n\n[Install]\n" +
                              "WantedBy=" + std::string(kWantedBy) + "\n";

    // Errors are not looked at here, as writing the files fails without the folders.
    fs::create_directories(places_.textFolder, error);
    fs::create_directories(places_.unitFolder, error);
    // The timer comes last, and the first failure ends the chain, so a timer file appears only
    // when its service and text are in place.
    const bool written = writeFile(textPath(name), reminder.text) &&
                         writeFile(places_.unitFolder + name + std::string(kServiceSuffix), service) &&
                         writeFile(places_.unitFolder + name + std::string(kTimerSuffix), timer);
    // Enabling makes the manager read the new files, and --now starts the timer at once instead of
    // at the next login.
    if (written && control_({"enable", "--now", name + std::string(kTimerSuffix)}))
        return true;
    // The last field says whether the timer file was finished. If it was not, the manager is not
    // asked about it and only files are deleted.
    remove({{name, reminder, written}});
    return false;
}

void UserTimers::cancel(int id) {
    std::vector<Unit> units = findUnits();
    // Drops the units of other ids from the list, which leaves all copies of this one to be
    // removed.
    std::erase_if(units, [id](const Unit& unit) { return unit.reminder.id != id; });
    remove(units);
}

void UserTimers::discardDue() {
    std::vector<Unit> units = findUnits();
    const UnixTime now = WallClock::now();
    // Keeps the units due by now. One without a readable time has the time 0 and so counts as due,
    // which clears away incomplete units as well.
    std::erase_if(units, [now](const Unit& unit) { return unit.reminder.fireTime > now; });
    remove(units);
}

void UserTimers::setInFront(bool inFront) {
    std::error_code error;
    if (!answers())
        return;
    if (!inFront) {
        fs::remove(places_.textFolder + std::string(kInFront), error);
        return;
    }
    fs::create_directories(places_.textFolder, error);
    // The process number lets isInFront tell whether the game that left the mark is still running.
    writeFile(places_.textFolder + std::string(kInFront), std::to_string(getpid()));
}

bool UserTimers::isInFront(const std::string& textFolder) {
    // A game that has crashed leaves the mark behind, so the process that it names must still be the game.
    const std::string process = readFile(textFolder + std::string(kInFront)).value_or("");
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/" + process + "/exe", error);
    // The number becomes part of a path, so anything but digits is refused. The programs are
    // compared because the system may have given the number to another process since.
    return !process.empty() && process.find_first_not_of("0123456789") == std::string::npos && !error &&
           program == fs::read_symlink("/proc/self/exe", error) && !error;
}

// Runs in the process that the service starts. The text's folder is also that of the mark file;
// parent_path drops the closing slash, which is put back. A missing text means that the reminder
// was removed, and nothing is shown.
void UserTimers::remind(const std::string& textFile, Notifier& notifier) {
    const auto text = readFile(textFile);
    if (text && !isInFront(fs::path(textFile).parent_path().string() + "/"))
        notifier.show(*text);
}

std::vector<UserTimers::Reminder> UserTimers::getScheduled() const {
    std::vector<Reminder> reminders;
    for (const Unit& unit : findUnits())
        if (unit.hasTimer)
            reminders.push_back(unit.reminder);
    return reminders;
}

std::string UserTimers::unitName(int id, int copy) {
    return std::string(kPrefix) + unitNumber(id, copy);
}

std::string UserTimers::argumentWord(const std::string& word) {
    // Inside double quotes the manager undoes C escapes. It expands %-specifiers and $-variables in an argument, and
    // reads two of either as one. Every other byte but plain printable ASCII goes as a hexadecimal escape, so that
    // no line break or stray backslash can end or continue the line.
    std::string quoted = "\"";
    // The text 5% "é" becomes "5%% \"\xc3\xa9\"", with the outer quotes included. The byte is
    // taken as unsigned because a plain char may be negative beyond 0x7f.
    for (const char letter : word) {
        const auto byte = static_cast<unsigned char>(letter);
        if (letter == '\\' || letter == '"')
            quoted += {'\\', letter};
        else if (letter == '%' || letter == '$')
            quoted += {letter, letter};
        else if (byte < 0x20 || byte >= 0x7f)
            quoted += format("\\x%02x", byte);
        else
            quoted += letter;
    }
    return quoted + "\"";
}

std::optional<std::string> UserTimers::programWord(const std::string& path) {
    // The manager expands no variables in the program's name, and refuses one with quotes, backslashes or control
    // characters in it.
    if (path.empty() || path.front() != '/' || path.find_first_of("\"'\\\x7f") != std::string::npos ||
        std::any_of(path.begin(), path.end(), [](char letter) { return letter > 0 && letter < ' '; }))
        return std::nullopt;
    // Differs from argumentWord in that a dollar sign stays single: "/opt/a$b 5%" gives "/opt/a$b
    // 5%%" within the quotes.
    std::string quoted = "\"";
    for (const char letter : path) {
        const auto byte = static_cast<unsigned char>(letter);
        if (letter == '%')
            quoted += "%%";
        else if (byte >= 0x7f)
            quoted += format("\\x%02x", byte);
        else
            quoted += letter;
    }
    return quoted + "\"";
}

std::vector<UserTimers::Unit> UserTimers::findUnits() const {
    // Keyed by id and copy, so that the timer, service and text of one reminder meet in one entry,
    // and the list comes out in that order.
    std::map<std::pair<int, int>, Unit> found;
    const auto gather = [&found](const std::string& folder, std::initializer_list<std::string_view> suffixes) {
        std::error_code error;
        // A folder that cannot be opened gives an empty range, and so no units.
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            const std::string file = entry.path().filename().string();
            const auto name = unitOfFile(file, suffixes);
            if (const auto idAndCopy = name ? readUnitName(*name) : std::nullopt)
                found.try_emplace(*idAndCopy, Unit{std::string(*name), {idAndCopy->first, 0, ""}});
        }
    };
    gather(places_.unitFolder, {kTimerSuffix, kServiceSuffix});
    gather(places_.textFolder, {kTextSuffix});

    std::vector<Unit> units;
    for (auto& [idAndCopy, unit] : found) {
        if (const auto timer = readFile(places_.unitFolder + unit.name + std::string(kTimerSuffix))) {
            unit.hasTimer = true;
            // The time comes from the timer file itself, and stays 0 where the line is missing or
            // does not parse.
            if (const auto line = timer->find(kCalendarKey); line != std::string::npos)
                unit.reminder.fireTime = readCalendarTime(timer->substr(line + kCalendarKey.size())).value_or(0);
        }
        unit.reminder.text = readFile(textPath(unit.name)).value_or("");
        units.push_back(std::move(unit));
    }
    return units;
}

// Takes the text away first, then the timers from the manager, then the unit files, and has the
// manager reload last. Also clears up half-written units, since removing a file that does not
// exist is no error.
void UserTimers::remove(const std::vector<Unit>& units) {
    if (units.empty())
        return;
    std::error_code error;
    // The text goes first: a timer that comes meanwhile finds nothing to show.
    for (const Unit& unit : units) {
        fs::remove(textPath(unit.name), error);
        fs::remove(textPath(unit.name) + std::string(kDraftSuffix), error);
    }
    // Only timers that the manager can know: a name that it cannot find would fail the whole command.
    std::vector<std::string> timers;
    for (const Unit& unit : units)
        if (unit.hasTimer)
            timers.push_back(unit.name + std::string(kTimerSuffix));
    if (answers() && !timers.empty()) {
        const auto command = [&timers](std::vector<std::string> words) {
            words.insert(words.end(), timers.begin(), timers.end());
            return words;
        };
        // This has to come before the files are deleted, while the manager still knows the units,
        // and before the cleaning, which needs stopped timers. The reload is put off to the end,
        // when the files are gone.
        control_(command({"disable", "--now", "--no-reload"}));
        // The manager's note of when the timer last came.
        control_(command({"clean", "--what=state"}));
    }
    for (const Unit& unit : units) {
        // Disabling normally removes this link already. Deleting it here covers units for which
        // the manager was not asked or did not obey.
        fs::remove(places_.unitFolder + std::string(kWantedBy) + ".wants/" + unit.name + std::string(kTimerSuffix),
                   error);
        for (const std::string_view suffix : {kTimerSuffix, kServiceSuffix}) {
            const std::string path = places_.unitFolder + unit.name + std::string(suffix);
            fs::remove(path, error);
            fs::remove(path + std::string(kDraftSuffix), error);
        }
    }
    // One reload for all units, after which the manager no longer holds the deleted ones.
    if (answers() && !timers.empty())
        control_({"daemon-reload"});
}

std::string UserTimers::textPath(const std::string& name) const {
    return places_.textFolder + name + std::string(kTextSuffix);
}

} // namespace bramfin
