/*
 * Tests the encrypted save file from outside and inside: how it is created, opened, refused,
 * backed up and restored, and what is left after a failure. Many tests close the database, change
 * or replace the file on disk, open it again and compare its bytes, because a save that cannot be
 * used must be reported and left untouched. Cases that need lost rights, a size limit or a sudden
 * kill run in a forked process, which answers through a pipe. The path of the save and the key in
 * the settings are shared by the whole process, so a test restores what its later steps rely on.
 */
#include "game/data/database/DatabaseManager.h"

#include "engine/io/WholeFile.h"
#include "game/base/DataUtil.h"
#include "game/base/Settings.h"
#include "game/base/Text.h"
#include "game/data/NewGame.h"
#include "game/data/fish/B.h"
#include "game/data/food/FoodManager.h"
#include "game/data/food/HomeFood.h"
#include "game/data/player/E.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/system/SystemData.h"
#include "tests/support/GameDataTest.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace bramfin {
namespace {

namespace fs = std::filesystem;
using OpenResult = DatabaseManager::OpenResult;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

std::string contentOf(const std::string& path) {
    return std::string(rill::asText(rill::readWholeFile(path)));
}

void overwrite(const std::string& path, std::string_view content) {
    ASSERT_TRUE(rill::writeFileAtomically(path, rill::asBytes(content)));
}

/// A sound file spoilt in the ways that files get spoilt.
std::vector<std::string> damagedCopiesOf(const std::string& sound) {
    std::string flipped = sound;
    // A single bit in the middle leaves the size and the start of the file right, so only a check
    // of the content can find it.
    flipped[sound.size() / 2] ^= 1;
    return {"", std::string(4096, 'x'), sound.substr(0, sound.size() / 2), flipped};
}

/// What `open` gives, a tab and what the player is told, in a process of its own that has first run `prepare`.
std::string openElsewhere(const std::function<void()>& prepare) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        return "no pipe";
    // What `prepare` does to the process, such as giving up rights or lowering a limit, cannot
    // always be taken back, so it happens in a child and ends with it.
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        prepare();
        DatabaseManager& manager = *DatabaseManager::getInstance();
        const OpenResult result = manager.open();
        const std::string said =
            format("%d\t%s", static_cast<int>(result), manager.describeFailure(result, "settings.json"));
        // _exit() skips the destructors and exit handlers inherited from the test, which would
        // otherwise run twice, once in each process.
        _exit(write(ends[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 1);
    }
    // As long as the parent holds a writing end itself, the loop below would wait for ever instead
    // of seeing the end of the answer.
    close(ends[1]);
    std::string said;
    for (char c = 0; read(ends[0], &c, 1) == 1;)
        said += c;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return said;
}

class DatabaseManagerTest : public test::GameDataTest {
protected:
    DatabaseManager& manager_ = *DatabaseManager::getInstance();
    E& player_ = *E::getInstance();
    const std::string savePath_ = manager_.getDatabasePath();
    const std::string backupPath_ = manager_.getBackupDatabasePath();
};

TEST_F(DatabaseManagerTest, ANewGameIsReadyToPlayAndIsMadeOnlyOnce) {
    const B& fish = *B::getInstance();
    EXPECT_EQ(player_.getCoin(), OtherParameter::getInstance()->getFirstCoinNum().get());
    EXPECT_EQ(player_.getStamina(), 3);
    EXPECT_EQ(player_.getFoodNum(), FoodManager::getInstance()->getMaxFoodNum());
    EXPECT_EQ(HomeFood().getTotalNum(), player_.getFoodNum());
    EXPECT_EQ(fish.getMaxLevel(), player_.getBramfinMaxRank());
    EXPECT_GT(fish.getMaxSize(), 0);
    EXPECT_TRUE(fish.isAfterFishing());
    EXPECT_EQ(SystemData().getBgmEnable(), 1);
    EXPECT_EQ(SystemData().getLanguageType(), Language::None);

    player_.setCoin(77);
    SystemData().setLanguageType(Language::Japanese);
    // Forgets the choice held in memory, so that the Japanese expected after the relaunch can only
    // come from the save.
    LanguageUtils::setPickedLanguage(Language::None);
    EXPECT_FALSE(manager_.createDatabaseIfMissing());
    relaunch();
    EXPECT_EQ(player_.getCoin(), 77);
    EXPECT_EQ(LanguageUtils::getLanguageType(), Language::Japanese);
}

TEST_F(DatabaseManagerTest, ANewSaveHasEveryTableWithTheColumnsThatItsOwnersUse) {
    const std::string_view keyValue = "key, value_int, value_str";
    const std::string_view owned = "type_id, level";
    const std::pair<std::string_view, std::string_view> tables[] = {
        {"system_data", keyValue},
        {"user_data", keyValue},
        {"bramfin_data", keyValue},
        {"extra_league_data", keyValue},
        {"time_data", keyValue},
        {"new_flags", keyValue},
        {"achievement", "key, value, achieved_count, last_achieved_count"},
        {"iap_log", "product_id, transaction_id, is_used, is_valid, is_disabled, os_type, country_code"},
        {"item_support_log", "sort_key, status"},
        {"victory_bramfin_data", "name, generation, gender, pattern_id, jump_height, growth_type, league_id"},
        {"retire_bramfin_data", "name, generation, gender, pattern_id, power"},
        {"foods", owned},
        {"trainings", owned},
        {"fields", owned},
        {"support_zelkies", owned},
        {"decorations", "type_id, level, place_id"},
        {"consumable_items", "type_id, own_num"},
        {"patterns", "type_id, count"},
        {"random_events", "type_id, count"},
        {"home_foods", "type_id, num"},
    };
    // With LIMIT 0 no row is read, but the statement can be prepared only if the table and all the
    // columns named exist, so empty tables are checked as well.
    for (const auto& [table, columns] : tables)
        EXPECT_TRUE(SQLiteBase::query(format("SELECT %s FROM %s LIMIT 0", columns, table), {}, {})) << table;
    // The achievements' own accessor names a table that nothing reads, and the save has none.
    EXPECT_FALSE(SQLiteBase::query("SELECT 1 FROM achievemet LIMIT 0", {}, {}));
}

TEST_F(DatabaseManagerTest, OnlyTheOwnerWithTheKeyFromTheSettingsCanReadTheSave) {
    player_.setCoin(4711);
    // Closed before other programs open the file, so that they find it complete and not in use.
    SQLiteDatabase::close();
    EXPECT_EQ(fs::status(savePath_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Runs a database shell on the save and gives whether it succeeded and what it printed, errors
    // included. The time limit stops a shell that hangs, and the empty init file keeps personal
    // settings of the user out.
    const auto readCoins = [this](const std::string& shell, const std::string& preamble) {
        game_.folder().write("query.sql", preamble + "SELECT value_int FROM user_data WHERE key = 'coin';\n");
        const std::string answer = game_.folder().path("answer.txt");
        const std::string command = format("timeout 60 %s -batch -init /dev/null '%s' <'%s' >'%s' 2>&1", shell,
                                           savePath_, game_.folder().path("query.sql"), answer);
        const bool succeeded = std::system(command.c_str()) == 0;
        return std::pair(succeeded, contentOf(answer));
    };
    // In this form the 64 hex digits are taken as the key itself, not as a passphrase from which
    // one is derived.
    const auto keyed = [](const std::string& key) { return format("PRAGMA key = \"x'%s'\";\n", key); };
    const std::string key = keyed(Settings::load(game_.folder().path("settings.json")).databaseKey);
    const auto isRefused = Pair(false, HasSubstr("not a database"));

    // Only the end is compared, since the shell may print a line for the key before the coins.
    EXPECT_THAT(readCoins("sqlcipher", key), Pair(true, EndsWith("4711\n")));
    // Well formed and of the right length, so the refusal is due to its value.
    EXPECT_THAT(readCoins("sqlcipher", keyed(std::string(64, 'a'))), isRefused);
    EXPECT_THAT(readCoins("sqlite3", ""), isRefused);
    EXPECT_THAT(readCoins("sqlite3", key), isRefused);
}

TEST_F(DatabaseManagerTest, ASaveThatCannotBeReadIsLeftAlone) {
    SQLiteDatabase::close();
    const std::string sound = contentOf(savePath_);
    for (const std::string& damaged : damagedCopiesOf(sound)) {
        overwrite(savePath_, damaged);
        EXPECT_EQ(manager_.open(), OpenResult::Unreadable);
        // Compared inside EXPECT_TRUE, so that a failure does not print the binary file.
        EXPECT_TRUE(contentOf(savePath_) == damaged);
    }
    // The sound file is put back first, which leaves the wrong key as the one reason for the
    // refusal.
    overwrite(savePath_, sound);
    Settings::current().databaseKey = std::string(64, 'a');
    EXPECT_EQ(manager_.open(), OpenResult::Unreadable);
    EXPECT_FALSE(player_.setCoin(1));
    EXPECT_TRUE(contentOf(savePath_) == sound);
}

TEST_F(DatabaseManagerTest, ASaveThatTheSystemKeepsShutIsNotCalledDamagedAndIsLeftAlone) {
    SQLiteDatabase::close();
    const std::string sound = contentOf(savePath_);
    const std::string folder = fs::path(savePath_).parent_path();
    const std::string blocked = format("%d\t", static_cast<int>(OpenResult::Blocked));

    // Root may write anywhere, so the save passes to someone who may not write in its folder.
    constexpr uid_t kNobody = 65534;
    const bool isRoot = geteuid() == 0;
    EXPECT_THAT(openElsewhere([&] {
                    // The child may become another user, who needs the right to pass through this
                    // folder to reach the save.
                    fs::permissions(game_.folder().path(), fs::perms::others_exec, fs::perm_options::add);
                    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_exec);
                    // The group has to change before the user, because setgid() is refused once
                    // root is given up.
                    if (isRoot && (chown(savePath_.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 ||
                                   setuid(kNobody) != 0))
                        _exit(1);
                }),
                AllOf(StartsWith(blocked), HasSubstr("The folder " + folder + " cannot be written"),
                      testing::Not(HasSubstr("damaged"))));
    // Rights and owner go back before the next case, which must fail for a reason of its own.
    fs::permissions(folder, fs::perms::owner_all);
    if (isRoot) {
        ASSERT_EQ(chown(savePath_.c_str(), 0, 0), 0);
    }
    EXPECT_TRUE(contentOf(savePath_) == sound);

    // A full disk fails every write; so does a file that may not grow.
    EXPECT_THAT(openElsewhere([] {
                    // Growing a file past the limit raises this signal, which would end the
                    // process. Ignored, it lets the write fail with an error that the game can
                    // report. The limit does not touch pipes, so the answer still gets through.
                    std::signal(SIGXFSZ, SIG_IGN);
                    const rlimit none{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
                    setrlimit(RLIMIT_FSIZE, &none);
                }),
                AllOf(StartsWith(blocked), HasSubstr("The disk that holds the save " + savePath_ + " is full")));
    EXPECT_TRUE(contentOf(savePath_) == sound);

    fs::rename(savePath_, savePath_ + ".aside");
    // A folder in the place of the save can be neither opened nor replaced. It must stay empty, so
    // nothing may be put inside it either.
    fs::create_directory(savePath_);
    EXPECT_EQ(manager_.open(), OpenResult::Blocked);
    EXPECT_THAT(manager_.describeFailure(OpenResult::Blocked, "settings.json"),
                HasSubstr("The save " + savePath_ + " is a folder"));
    EXPECT_TRUE(fs::is_empty(savePath_));
    fs::remove(savePath_);
    fs::rename(savePath_ + ".aside", savePath_);

    overwrite(savePath_, sound.substr(0, sound.size() / 2));
    EXPECT_EQ(manager_.open(), OpenResult::Unreadable);
    EXPECT_THAT(manager_.describeFailure(OpenResult::Unreadable, "settings.json"),
                HasSubstr("The save " + savePath_ + " is damaged"));
}

TEST_F(DatabaseManagerTest, AFailingSchemaKeepsTheOldSaveAndLeavesNoNewOne) {
    // Puts a schema with only one of the tables in the data folder. The search paths are set
    // afterwards so that this copy is found, and it is ciphered because scripts are read through
    // the cipher.
    game_.folder().write("data/" + DataUtil::getAssetPath(DataUtil::getSchemaScriptPath()),
                         DataUtil::applyDataCipher("CREATE TABLE user_data (key, value_int, value_str);"));
    LanguageUtils::setResourceSearchPaths();
    player_.setCoin(77);
    EXPECT_FALSE(resetAllGameData());
    EXPECT_EQ(player_.getCoin(), 77);

    SQLiteDatabase::close();
    fs::remove(savePath_);
    // Now there is no old save to fall back on, so the failure is reported, and neither a save nor
    // a half-made .new file may remain to be taken for one at the next start.
    EXPECT_EQ(manager_.open(), OpenResult::CannotCreate);
    EXPECT_FALSE(fs::exists(savePath_) || fs::exists(savePath_ + ".new"));
}

TEST_F(DatabaseManagerTest, ABackupCarriesEverythingToAnotherInstallation) {
    const std::string newGame = test::dumpSave();
    player_.setCoin(77);
    // The umlaut takes two bytes in UTF-8, so the backup is tested with more than plain ASCII.
    B::getInstance()->saveName("Müller");
    const std::string played = test::dumpSave();
    ASSERT_TRUE(manager_.exportBackupDatabase());

    // Another installation has another key. The backup must be readable there, so it cannot depend
    // on the key under which the save was written.
    Settings::current().databaseKey = std::string(64, 'a');
    ASSERT_TRUE(resetAllGameData());
    EXPECT_EQ(test::dumpSave(), newGame);
    EXPECT_NE(player_.getCoin(), 77);

    ASSERT_TRUE(manager_.importBackupDatabase());
    EXPECT_EQ(test::dumpSave(), played);
    EXPECT_EQ(player_.getCoin(), 77);
    // A successful import uses the backup up; a failed one, in the next test, leaves it in place.
    EXPECT_FALSE(fs::exists(backupPath_));
}

TEST_F(DatabaseManagerTest, AFailedImportChangesNeitherFile) {
    // No backup exists yet, which must count as a failure and not as an empty game.
    EXPECT_FALSE(manager_.importBackupDatabase());
    ASSERT_TRUE(manager_.exportBackupDatabase());
    player_.setCoin(77);
    const std::string before = test::dumpSave();
    for (const std::string& damaged : damagedCopiesOf(contentOf(backupPath_))) {
        overwrite(backupPath_, damaged);
        EXPECT_FALSE(manager_.importBackupDatabase());
        EXPECT_EQ(test::dumpSave(), before);
        EXPECT_TRUE(fs::exists(backupPath_));
    }
}

TEST_F(DatabaseManagerTest, WhatWasReportedDoneSurvivesAKill) {
    constexpr int kReportsAwaited = 25;
    player_.setCoin(0);
    // An open SQLite connection must not be carried across fork(), so the child opens its own.
    SQLiteDatabase::close();
    std::array<int, 2> reports{};
    ASSERT_EQ(pipe(reports.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(reports[0]);
        // The report is written only after the coin is reported saved, so each plus sign stands
        // for a coin that must survive.
        while (player_.addCoin(1, CoinSource::Unscaled, 0, true) == 1 && write(reports[1], "+", 1) == 1) {
        }
        _exit(1);
    }
    close(reports[1]);
    int reported = 0;
    for (char report = 0; read(reports[0], &report, 1) == 1;) {
        // Compared with == so that the signal is sent once. Reading goes on afterwards, because
        // reports already in the pipe count too.
        if (++reported == kReportsAwaited)
            kill(child, SIGKILL);
    }
    close(reports[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Shows that the kill ended the child, not a failed write that led it to _exit().
    ASSERT_TRUE(WIFSIGNALED(status));

    relaunch();
    EXPECT_GE(player_.getCoin(), reported);
    // The kill can fall between saving a coin and reporting it, so one more than reported is
    // allowed: with 25 reports, 25 or 26 coins.
    EXPECT_LE(player_.getCoin(), reported + 1);
    EXPECT_EQ(player_.getCoinTotal(), player_.getCoin());
}

} // namespace
} // namespace bramfin
