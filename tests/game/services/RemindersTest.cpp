/*
 * Checks which reminders are scheduled, for when, and what is left of them after a cancel, a
 * refusal or a launch. LocalNotificationManager decides and LocalNotificationIOS keeps the list;
 * where a user's systemd answers, UserTimers also writes a timer, a service and a text file for
 * each reminder. The first fixture looks at the list alone, and the second adds a manager that
 * records its commands and works on files in the test's folder. Times hang on WallClock, so a test
 * advances it to let reminders come due.
 */
#include "engine/io/FileUtils.h"
#include "engine/platform/Service.h"
#include "game/base/Text.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/SystemData.h"
#include "game/data/system/TimeData.h"
#include "game/platform/notifications/LocalNotificationIOS.h"
#include "game/platform/notifications/Notifier.h"
#include "game/platform/notifications/UserTimers.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/TimeManager.h"
#include "tests/support/GameDataTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace bramfin {
namespace {

using Manager = LocalNotificationManager;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;
namespace fs = std::filesystem;

constexpr int kDay = 86400;

class Reminders : public test::GameDataTest {
protected:
    // The base comes first, as it prepares the save that the next lines write to. Without the mark
    // of having asked, nothing would be scheduled.
    void SetUp() override {
        GameDataTest::SetUp();
        TutorialStatus::setStatus(TutorialStep::Finished);
        Manager::setDidAsk(1);
    }

    /// Each id with the seconds left.
    static std::vector<std::pair<int, UnixTime>> pending() {
        std::vector<std::pair<int, UnixTime>> list;
        // Counted from the present moment, so the number falls as the clock advances and turns
        // negative for a reminder that is overdue but still listed.
        for (const auto& reminder : LocalNotificationIOS::getScheduled())
            list.emplace_back(reminder.id, reminder.fireTime - WallClock::now());
        return list;
    }
};

TEST_F(Reminders, TrainingPointsAreAnnouncedForWhenTheTickFillsThem) {
    E::getInstance()->setStamina(0);
    // From 0 the points take 5400 seconds to fill; with 3600 gone, 1800 are left. The second call
    // replaces the first reminder instead of adding one.
    TimeData().setStaminaUsedTime(WallClock::now() - 3600);
    Manager::scheduleStaminaMax();
    Manager::scheduleStaminaMax();
    EXPECT_THAT(pending(), ElementsAre(Pair(10, 1800)));

    // One second past the announced time, so the tick must find the points full. Scheduling with
    // full points leaves no reminder behind.
    WallClock::advance(1801);
    TimeManager::getInstance()->tick(0.5f);
    EXPECT_EQ(E::getInstance()->getStamina(), E::kMaxStamina);
    Manager::scheduleStaminaMax();
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(Reminders, TheReturnSeriesStartsOverAndSwitchingOffCancelsAll) {
    Manager::scheduleLimitedSale();
    Manager::scheduleReturnReminders();
    // The sale, due two days after it was scheduled, has one day left. The return series is
    // counted anew from now, or its first reminder would be due already.
    WallClock::advance(kDay);
    Manager::scheduleReturnReminders();
    EXPECT_THAT(pending(), ElementsAre(Pair(12, kDay), Pair(13, kDay), Pair(14, 3 * kDay), Pair(15, 7 * kDay),
                                       Pair(16, 14 * kDay), Pair(17, 30 * kDay), Pair(18, 60 * kDay)));

    Manager::recordPermission(false);
    EXPECT_EQ(SystemData().getPushPermissionStatus(), SystemData::kPushRefused);
    // After a refusal the call is accepted but adds nothing.
    Manager::scheduleReturnReminders();
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(Reminders, NoneBeforeAskingNorForAChild) {
    Manager::setDidAsk(0);
    Manager::scheduleLimitedSale();
    Manager::setDidAsk(1);
    SystemData().setIsCoppaCountry(1);
    // Born in January 2012, the player is 8 on the test's date in June 2020. Permission has been
    // asked for by now, so only the age can hold the reminder back.
    SystemData().setBirthYear(2012);
    SystemData().setBirthMonth(1);
    Manager::scheduleLimitedSale();
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(Reminders, AnyTextSurvivesTheFile) {
    // Quotes, a line break, a backslash and numbers at the end could each be mistaken for the
    // file's own structure. The empty text below must still count as a reminder.
    const std::string awkward = "\"Two\"\nlines \\ 7 8";
    Manager::schedule(awkward, 5, 11);
    Manager::schedule("", 6, 12);
    ASSERT_THAT(pending(), ElementsAre(Pair(11, 5), Pair(12, 6)));
    EXPECT_EQ(LocalNotificationIOS::getScheduled().front().text, awkward);
}

// Read as binary, so that line ends come back as they were written. A file that cannot be opened
// reads as empty.
std::string readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

/// The same reminders with a stand-in for the user's service manager, which records each command and enables a
/// timer as the manager does, with a link in timers.target.wants.
class ReminderTimers : public Reminders {
protected:
    // The space, the percent sign and the dollar sign each need care in a unit file, so every
    // service written here puts the quoting to the test.
    static constexpr const char* kProgram = "/opt/100% games/bin/$bramfin";

    void SetUp() override {
        Reminders::SetUp();
        install(true);
    }

    void TearDown() override {
        // The control holds a pointer to this fixture, so the service is taken away before the
        // fixture is gone.
        rill::Service<UserTimers>::install(nullptr);
        Reminders::TearDown();
    }

    /// With `answering` false no manager answers, as in a bare session.
    void install(bool answering) {
        // Left empty, the control stands for a session without a manager. Installing again
        // replaces the service but keeps the files, so a test can lose the manager halfway.
        UserTimers::Control control;
        if (answering)
            control = [this](const std::vector<std::string>& words) { return obey(words); };
        rill::Service<UserTimers>::install(
            std::make_unique<UserTimers>(UserTimers::Places{units_, kProgram, texts_}, control));
    }

    bool obey(const std::vector<std::string>& words) {
        std::string command;
        for (const std::string& word : words)
            command += (command.empty() ? "" : " ") + word;
        // Recorded before the answer, so a refused command shows in the list too.
        commands_.push_back(command);
        if (!accepts_)
            return false;
        const fs::path wants = units_ + "timers.target.wants/";
        if (words.front() == "enable") {
            fs::create_directories(wants);
            // Throws if the link is already there, so a timer enabled twice without a disable in
            // between fails the test.
            fs::create_symlink(units_ + words.back(), wants / words.back());
        } else if (words.front() == "disable") {
            // Goes through the options as well as the names; removing a file that does not exist
            // is no error, so the options do no harm.
            for (const std::string& word : words)
                fs::remove(wants / word);
        }
        // Other commands, such as clean and daemon-reload, are only recorded and succeed.
        return true;
    }

    /// Every file that the game has left for the manager and its timers, by its place under the test's folder.
    std::vector<std::string> files() const {
        // Directories are left out, but links are listed even when the timer they point to is
        // gone, so a forgotten link is noticed. The order of the walk is not fixed, hence the
        // sort.
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(game_.folder().path()))
            if (!entry.is_directory() &&
                (entry.path().string().starts_with(units_) || entry.path().string().starts_with(texts_)))
                found.push_back(entry.path().lexically_relative(game_.folder().path()).string());
        std::sort(found.begin(), found.end());
        return found;
    }

    /// The files of the timers of these ids, each scheduled once.
    static std::vector<std::string> filesOf(std::initializer_list<int> ids) {
        std::vector<std::string> expected;
        for (const int id : ids) {
            // The 1 stands for the first timer of an ID, whose name has no further number; the
            // second of ID 12 ends in "-2".
            const std::string name = UserTimers::unitName(id, 1);
            expected.push_back("config/systemd/user/" + name + ".service");
            expected.push_back("config/systemd/user/" + name + ".timer");
            expected.push_back("config/systemd/user/timers.target.wants/" + name + ".timer");
            expected.push_back("data/reminders/" + name + ".txt");
        }
        std::sort(expected.begin(), expected.end());
        return expected;
    }

    static std::vector<std::string> texts() {
        std::vector<std::string> list;
        for (const auto& reminder : LocalNotificationIOS::getScheduled())
            list.push_back(reminder.text);
        return list;
    }

    // Both folders keep their final slash, because file names are added to them directly. They can
    // use game_ since the base is built before these members.
    const std::string units_ = game_.folder().path("config/systemd/user/");
    const std::string texts_ = game_.folder().path("data/reminders/");
    std::vector<std::string> commands_;
    // When false, the manager is there but refuses each command, which is not the same as having
    // no manager.
    bool accepts_ = true;
};

TEST_F(ReminderTimers, BackgroundingLeavesOneTimerForEachReminderAndMovesTheSeries) {
    E::getInstance()->setStamina(0);
    TimeData().setStaminaUsedTime(WallClock::now() - 3600);
    Manager::scheduleStaminaMax();
    Manager::scheduleReturnReminders();
    EXPECT_THAT(pending(), ElementsAre(Pair(10, 1800), Pair(13, kDay), Pair(14, 3 * kDay), Pair(15, 7 * kDay),
                                       Pair(16, 14 * kDay), Pair(17, 30 * kDay), Pair(18, 60 * kDay)));
    EXPECT_THAT(texts(), ElementsAre("Your training points are full again!", "Your Bramfin is full of beans!",
                                     "The food is piling up. Sweep it all in with one swipe!",
                                     "Your Bramfin is splashing away merrily, as ever.",
                                     "Your Bramfin keeps looking at the spot where you used to stand.",
                                     "Something seems to have\nhappened at the pond...",
                                     "Rain or shine, your Bramfin is still jumping, and still waiting for you."));
    EXPECT_THAT(commands_,
                ElementsAre("enable --now bramfin-reminder-10.timer", "enable --now bramfin-reminder-13.timer",
                            "enable --now bramfin-reminder-14.timer", "enable --now bramfin-reminder-15.timer",
                            "enable --now bramfin-reminder-16.timer", "enable --now bramfin-reminder-17.timer",
                            "enable --now bramfin-reminder-18.timer"));
    // The test's clock stands at noon UTC on 15 June 2020.
    EXPECT_EQ(readWhole(units_ + "bramfin-reminder-13.timer"),
              "# A reminder of Bramfin, which removes it once it has come or is cancelled.\n"
              "[Unit]\nDescription=Bramfin reminder 13\n\n"
              "[Timer]\nOnCalendar=2020-06-16 12:00:00 UTC\nPersistent=true\nAccuracySec=1s\n\n"
              "[Install]\nWantedBy=timers.target\n");
    // The percent sign is doubled, as systemd would read a specifier there, while the dollar sign
    // in the program's own path stays single. The service names the text's file and not the text.
    EXPECT_EQ(readWhole(units_ + "bramfin-reminder-13.service"),
              "[Unit]\nDescription=Bramfin reminder 13\n\n[Service]\nType=oneshot\n"
              "ExecStart=\"/opt/100%% games/bin/$bramfin\" --remind \"" +
                  texts_ + "bramfin-reminder-13.txt\"\n");

    commands_.clear();
    WallClock::advance(kDay);
    Manager::scheduleReturnReminders();
    std::vector<std::string> expected;
    // Six cancels of three commands each come before the six new timers, 24 commands in all.
    // Cleaning the state removes the time stamp that Persistent=true makes systemd keep, so it
    // cannot carry over to the new timer of the same name.
    for (int id = 13; id <= 18; ++id)
        expected.insert(expected.end(), {format("disable --now --no-reload bramfin-reminder-%d.timer", id),
                                         format("clean --what=state bramfin-reminder-%d.timer", id), "daemon-reload"});
    for (int id = 13; id <= 18; ++id)
        expected.push_back(format("enable --now bramfin-reminder-%d.timer", id));
    EXPECT_THAT(commands_, ElementsAreArray(expected));
    EXPECT_THAT(files(), ElementsAreArray(filesOf({10, 13, 14, 15, 16, 17, 18})));
    // The reminder of the points is overdue by 86400 - 1800 = 84600 seconds and still listed:
    // starting the series over touches only its own IDs.
    EXPECT_THAT(pending(), ElementsAre(Pair(10, 1800 - kDay), Pair(13, kDay), Pair(14, 3 * kDay), Pair(15, 7 * kDay),
                                       Pair(16, 14 * kDay), Pair(17, 30 * kDay), Pair(18, 60 * kDay)));
}

TEST_F(ReminderTimers, TwoSalesAreTwoTimersAndOneCancelEndsBoth) {
    Manager::scheduleLimitedSale();
    WallClock::advance(10);
    Manager::scheduleLimitedSale();
    // Both sales have ID 12, the first with 10 seconds less to run. The second keeps its own timer
    // instead of replacing the first.
    EXPECT_THAT(pending(), ElementsAre(Pair(12, 2 * kDay - 10), Pair(12, 2 * kDay)));
    EXPECT_TRUE(fs::exists(units_ + "bramfin-reminder-12-2.timer"));

    commands_.clear();
    Manager::cancelLimitedSale();
    // The second cancel finds no timers and sends nothing, so three commands are recorded, each of
    // the first two naming both timers.
    Manager::cancelLimitedSale();
    EXPECT_THAT(commands_,
                ElementsAre("disable --now --no-reload bramfin-reminder-12.timer bramfin-reminder-12-2.timer",
                            "clean --what=state bramfin-reminder-12.timer bramfin-reminder-12-2.timer",
                            "daemon-reload"));
    EXPECT_THAT(files(), IsEmpty());
}

TEST_F(ReminderTimers, NothingStaysScheduledWhereAGateSaysNo) {
    // The first two gates cancel at the moment they are closed. The last two only change what is
    // stored, and cancelLeftovers then acts on it as at a launch.
    const std::vector<std::pair<const char*, std::function<void()>>> gates{
        {"switched off", [] { Manager::setPushEnabled(false); }},
        {"permission refused", [] { Manager::recordPermission(false); }},
        {"a child's save at launch",
         [] {
             SystemData().setIsCoppaCountry(1);
             SystemData().setBirthYear(2012);
             SystemData().setBirthMonth(1);
             Manager::cancelLeftovers();
         }},
        {"never asked at launch",
         [] {
             Manager::setDidAsk(0);
             Manager::cancelLeftovers();
         }},
    };
    for (const auto& [gate, close] : gates) {
        SCOPED_TRACE(gate);
        // Opens again whatever the gate before has closed, so each one is tested alone.
        SystemData().setIsCoppaCountry(0);
        Manager::setPushEnabled(true);
        Manager::setDidAsk(1);
        E::getInstance()->setStamina(1);
        Manager::scheduleStaminaMax();
        Manager::scheduleLimitedSale();
        Manager::scheduleReturnReminders();
        // Belongs to none of the manager's own series, so it shows that closing a gate cancels
        // every reminder. It makes nine: one for the points, one sale, six of the series and this
        // one.
        Manager::schedule("Nothing schedules this one.", 60, 11);
        ASSERT_EQ(pending().size(), 9u);

        close();
        EXPECT_THAT(files(), IsEmpty());
        commands_.clear();
        // With the gate closed, scheduling must reach neither the list nor the manager.
        Manager::scheduleStaminaMax();
        Manager::scheduleLimitedSale();
        Manager::scheduleReturnReminders();
        EXPECT_THAT(pending(), IsEmpty());
        EXPECT_THAT(commands_, IsEmpty());
    }
}

TEST_F(ReminderTimers, ALaunchDropsThoseThatHaveComeAndKeepsTheRest) {
    E::getInstance()->setStamina(2);
    TimeData().setStaminaUsedTime(WallClock::now());
    Manager::scheduleStaminaMax();
    Manager::scheduleReturnReminders();
    WallClock::advance(kDay);
    // The points are full long before a day has passed, and reminder 13 is due at this very
    // second, which counts as come. The others each have one day less left.
    Manager::cancelLeftovers();
    EXPECT_THAT(pending(), ElementsAre(Pair(14, 2 * kDay), Pair(15, 6 * kDay), Pair(16, 13 * kDay), Pair(17, 29 * kDay),
                                       Pair(18, 59 * kDay)));
    EXPECT_THAT(files(), ElementsAreArray(filesOf({14, 15, 16, 17, 18})));
}

TEST_F(ReminderTimers, WithoutTheManagerTheFileServesAndEarlierTimersCanStillBeCancelled) {
    // The manager refuses the timer, so its files are taken back, but the reminder stays in the
    // list.
    accepts_ = false;
    Manager::scheduleLimitedSale();
    EXPECT_THAT(pending(), ElementsAre(Pair(12, 2 * kDay)));
    EXPECT_THAT(files(), IsEmpty());

    accepts_ = true;
    Manager::scheduleReturnReminders();
    // The timers of the series were made while a manager answered. With none to ask, the game must
    // remove their files itself, the links among them.
    install(false);
    commands_.clear();
    Manager::scheduleStaminaMax();
    Manager::setPushEnabled(false);
    EXPECT_THAT(pending(), IsEmpty());
    EXPECT_THAT(files(), IsEmpty());
    EXPECT_THAT(commands_, IsEmpty());
}

TEST_F(ReminderTimers, AReminderWhoseTimeHasPassedComesAtOnce) {
    // The points were due half an hour ago and the tick has not counted them yet.
    E::getInstance()->setStamina(0);
    // The points needed 5400 of these 7200 seconds, so they were due 1800 seconds ago. The
    // reminder is set one second ahead, at 12:00:01, and not in the past.
    TimeData().setStaminaUsedTime(WallClock::now() - 7200);
    Manager::scheduleStaminaMax();
    EXPECT_THAT(pending(), ElementsAre(Pair(10, 1)));
    EXPECT_THAT(readWhole(units_ + "bramfin-reminder-10.timer"), HasSubstr("OnCalendar=2020-06-15 12:00:01 UTC\n"));
}

TEST_F(ReminderTimers, NoFileOfAReminderOutlivesIt) {
    // A game that was stopped in the middle of scheduling leaves a service, a text or a draft without a timer.
    Manager::scheduleLimitedSale();
    for (const char* left :
         {"config/systemd/user/bramfin-reminder-12-2.service", "config/systemd/user/bramfin-reminder-12-3.timer.new",
          "data/reminders/bramfin-reminder-12-2.txt", "data/reminders/bramfin-reminder-14.txt.new"})
        game_.folder().write(left, "");
    // The leftovers do not count as reminders, since none of them is a timer in place.
    EXPECT_THAT(pending(), ElementsAre(Pair(12, 2 * kDay)));
    commands_.clear();
    Manager::cancelLimitedSale();
    // Only the timer that the manager knows is named to it.
    EXPECT_THAT(commands_, ElementsAre("disable --now --no-reload bramfin-reminder-12.timer",
                                       "clean --what=state bramfin-reminder-12.timer", "daemon-reload"));
    // A cancel clears whatever bears its own ID, drafts included, but leaves 14 alone. The launch
    // clears that too, and without a command, as no timer is known for it.
    EXPECT_THAT(files(), ElementsAre("data/reminders/bramfin-reminder-14.txt.new"));
    Manager::cancelLeftovers();
    EXPECT_THAT(files(), IsEmpty());
    EXPECT_EQ(commands_.size(), 3u);

    // A unit file that cannot be put in place takes its draft with it, and the reminder waits in the file.
    fs::create_directories(units_ + "bramfin-reminder-13.service");
    Manager::schedule("One day on.", kDay, 13);
    EXPECT_THAT(files(), IsEmpty());
    EXPECT_THAT(pending(), ElementsAre(Pair(13, kDay)));
    const auto* files = rill::FileUtils::getInstance();
    EXPECT_THAT(files->getStringFromFile(files->getWritablePath() + "crash.log"),
                HasSubstr("the user systemd did not take reminder 13"));
}

TEST_F(ReminderTimers, TextsAndPathsStayData) {
    // Holds specifiers, a line that looks like a setting, variables, quotes and escapes. They must
    // come back letter for letter from the text file and leave no trace in the units.
    const std::string hostile = "100% %h %n\nExecStart=/bin/false\n$HOME ${USER} \"q\" 'q' \\\n; \\x41 ü";
    Manager::schedule(hostile, 5, 11);
    EXPECT_THAT(texts(), ElementsAre(hostile));
    EXPECT_EQ(readWhole(texts_ + "bramfin-reminder-11.txt"), hostile);
    for (const char* unit : {"bramfin-reminder-11.timer", "bramfin-reminder-11.service"}) {
        EXPECT_THAT(readWhole(units_ + unit), Not(HasSubstr("false")));
        EXPECT_THAT(readWhole(units_ + unit), Not(HasSubstr("USER")));
    }

    // An argument is put in double quotes, with % and $ doubled, quotes and backslashes escaped,
    // and control and non-ASCII bytes written in hex, so ü becomes two escapes. Semicolons, pipes
    // and backticks stay as they are, as no shell reads the line. The empty argument must still be
    // a word.
    const std::vector<std::pair<std::string, std::string>> arguments{
        {"/plain/path.txt", R"("/plain/path.txt")"},
        {"100% %h %%", R"("100%% %%h %%%%")"},
        {"$HOME ${X} $$", R"("$$HOME $${X} $$$$")"},
        {R"(say "hi" \ end\)", R"("say \"hi\" \\ end\\")"},
        {"line\nbreak\ttab\x7f", R"("line\x0abreak\x09tab\x7f")"},
        {"ü ; && | `x` 'y'", R"("\xc3\xbc ; && | `x` 'y'")"},
        {"", R"("")"},
    };
    for (const auto& [word, line] : arguments)
        EXPECT_EQ(UserTimers::argumentWord(word), line) << word;

    // The program's path follows other rules: the dollar sign stays single, and a path that is
    // relative or holds a quote, a backslash or a line break gives no word at all.
    const std::vector<std::pair<std::string, std::optional<std::string>>> programs{
        {"/usr/games/bramfin", R"("/usr/games/bramfin")"},
        {"/opt/100% $x; ü/bramfin", R"("/opt/100%% $x; \xc3\xbc/bramfin")"},
        {R"(/opt/"q"/bramfin)", std::nullopt},
        {R"(/opt/a\b/bramfin)", std::nullopt},
        {"/opt/line\nbreak/bramfin", std::nullopt},
        {"bramfin", std::nullopt},
    };
    for (const auto& [path, line] : programs)
        EXPECT_EQ(UserTimers::programWord(path), line) << path;
}

TEST_F(ReminderTimers, AReminderThatComesWhileTheGameIsInFrontIsNotShown) {
    struct Shown : Notifier {
        bool isAvailable() override { return true; }
        void show(const std::string& text) override { texts.push_back(text); }
        std::vector<std::string> texts;
    } shown;
    Manager::schedule("Come back to the pond!", 60, 13);
    const std::string textFile = texts_ + "bramfin-reminder-13.txt";
    // Shown once here. The next call is silent because the game is in front, and the last because
    // the cancel has removed the reminder, so one text is expected.
    UserTimers::remind(textFile, shown);
    LocalNotificationIOS::setInFront(true);
    UserTimers::remind(textFile, shown);
    LocalNotificationIOS::setInFront(false);
    LocalNotificationIOS::cancel(13);
    UserTimers::remind(textFile, shown);
    EXPECT_THAT(shown.texts, ElementsAre("Come back to the pond!"));

    EXPECT_FALSE(UserTimers::isInFront(texts_));
    LocalNotificationIOS::setInFront(true);
    EXPECT_TRUE(UserTimers::isInFront(texts_));
    LocalNotificationIOS::setInFront(false);
    EXPECT_FALSE(UserTimers::isInFront(texts_));
    // The mark of a game that crashed names a process that is gone, or another program.
    for (const char* process : {"999999999", "1", "", "self"}) {
        game_.folder().write("data/reminders/in_front", process);
        EXPECT_FALSE(UserTimers::isInFront(texts_)) << process;
    }
}

TEST_F(ReminderTimers, AProgramThatTheManagerCouldNotStartLeavesTheReminderToTheFile) {
    // The quotes in this path leave programWord without a result, so no file is written and the
    // manager is not even asked, unlike a refusal, where the command is still recorded. The
    // reminder stays in the list.
    rill::Service<UserTimers>::install(std::make_unique<UserTimers>(
        UserTimers::Places{units_, "/opt/\"bramfin\"", texts_}, [this](const auto& words) { return obey(words); }));
    Manager::scheduleLimitedSale();
    EXPECT_THAT(pending(), ElementsAre(Pair(12, 2 * kDay)));
    EXPECT_THAT(files(), IsEmpty());
    EXPECT_THAT(commands_, IsEmpty());
}

} // namespace
} // namespace bramfin
