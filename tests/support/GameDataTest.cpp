/*
 * Gives a test a game with a save in a temporary folder, a fixed clock and seeded dice, and offers
 * ways to inspect that save. The central check repeats an operation with one database access
 * refused, each time a later one, and demands that the save holds either the full change or none
 * of it. The SQLite hooks point at counters on the stack, so they are taken off before the
 * function that set them returns.
 */
#include "tests/support/GameDataTest.h"

#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"
#include "game/base/Localization.h"
#include "game/base/RandManager.h"
#include "game/base/Settings.h"
#include "game/base/Text.h"
#include "game/data/GameDataDelegate.h"
#include "game/data/database/DatabaseManager.h"
#include "game/data/database/SQLiteBase.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace bramfin::test {
namespace {

namespace fs = std::filesystem;

int appendRow(void* dump, int columns, char** values, char** /*names*/) {
    auto& text = *static_cast<std::string*>(dump);
    for (const char* value : std::span(values, columns))
        text += format("%s|", value);
    text += '\n';
    return SQLITE_OK;
}

// SQLite asks this while it compiles a statement. Other actions do not count, because `&&` stops
// before the decrement. Only the access that brings the countdown to 0 is refused: from 2, the
// first leaves 1 and passes, the second is refused, and the third leaves -1 and passes.
int refuseWhenDue(void* countdown, int action, const char*, const char*, const char*, const char*) {
    const bool isAccess = action == SQLITE_SELECT || action == SQLITE_INSERT || action == SQLITE_UPDATE ||
                          action == SQLITE_DELETE || action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT;
    return isAccess && --*static_cast<int*>(countdown) == 0 ? SQLITE_DENY : SQLITE_OK;
}

int countCommit(void* commits) {
    ++*static_cast<int*>(commits);
    // Anything but 0 would turn the commit into a rollback.
    return 0;
}

void expectCachesMatchSave() {
    for (const char* name : {"system_data", "user_data", "bramfin_data", "extra_league_data", "time_data"}) {
        const SQLiteBase table(name);
        SQLiteBase::query(format("SELECT key, value_int, value_str FROM %s", name), {},
                          [&](const SQLiteStatement& row) {
                              EXPECT_EQ(table.getInt(row.columnText(0)), row.columnInt(1)) << row.columnText(0);
                              EXPECT_EQ(table.getString(row.columnText(0)), row.columnText(2)) << row.columnText(0);
                          });
    }
}

void openSave(DatabaseManager::OpenResult expected) {
    // The exact result is required, so a fresh game cannot start on an old save unnoticed, nor a
    // relaunch on a new one.
    if (DatabaseManager::getInstance()->open() != expected)
        throw std::runtime_error("The test's save cannot be opened. Is the target bundle-data built?");
}

} // namespace

GameEnvironment::GameEnvironment(std::uint32_t seed) {
    rill::FileUtilsApple::setBundleRoot((fs::read_symlink("/proc/self/exe").parent_path() / "bundle/").string());
    rill::FileUtilsApple::setDefaultWritablePath(folder_.path("data/"));
    LanguageUtils::setResourceSearchPaths();
    LanguageUtils::setPickedLanguage(Language::None);
    LanguageUtils::setDeviceLanguage(Language::English);
    Localization::clearCache();
    Settings::current() = Settings::load(folder_.path("settings.json"));
    // The director enables events once it has a view, and there is none here.
    rill::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    WallClock::set(kStartTime);
    RandManager::getInstance()->seed(seed);
}

GameEnvironment::~GameEnvironment() {
    // All of this is state of the process and would otherwise carry over into the next test.
    SQLiteDatabase::close();
    SQLiteBase::discardAllCaches();
    GameDataDelegate::install(nullptr);
    Localization::setMissingKeyHandler({});
    WallClock::useSystemClock();
}

FreshGame::FreshGame(std::uint32_t seed) : GameEnvironment(seed) {
    openSave(DatabaseManager::OpenResult::Created);
}

EventLog::EventLog(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // The listener holds `this` and the bare pointer to the name, so the log must stay in
        // place and the names must outlive it. An event without a payload leaves the last one as
        // it was.
        listeners_.emplace_back(name, [this, name](rill::EventCustom* event) {
            names_.emplace_back(name);
            if (event->getUserData())
                lastPayload_ = *static_cast<const rill::ValueMap*>(event->getUserData());
        });
    }
}

std::string dumpSave() {
    std::string dump;
    SQLiteBase::query("SELECT name FROM sqlite_master WHERE type = 'table'", {}, [&](const SQLiteStatement& table) {
        dump += format("[%s]\n", table.columnText(0));
        // A fixed order makes equal contents give equal text, wherever the rows lie in the file.
        // Each table needs at least two columns for this.
        const std::string sql = format("SELECT * FROM %s ORDER BY 1, 2", table.columnText(0));
        EXPECT_EQ(sqlite3_exec(SQLiteDatabase().getHandle(), sql.c_str(), appendRow, &dump, nullptr), SQLITE_OK);
    });
    return dump;
}

int countCommits(const std::function<void()>& operation) {
    int commits = 0;
    sqlite3_commit_hook(SQLiteDatabase().getHandle(), countCommit, &commits);
    operation();
    sqlite3_commit_hook(SQLiteDatabase().getHandle(), nullptr, nullptr);
    return commits;
}

bool runWithFailedAccess(int n, const std::function<void()>& operation) {
    int countdown = n;
    sqlite3_set_authorizer(SQLiteDatabase().getHandle(), refuseWhenDue, &countdown);
    operation();
    sqlite3_set_authorizer(SQLiteDatabase().getHandle(), nullptr, nullptr);
    // False means that the operation made fewer than `n` accesses, so nothing was refused.
    return countdown <= 0;
}

void expectAllOrNothing(const std::function<bool()>& operation) {
    const std::string path = DatabaseManager::getInstance()->getDatabasePath();
    const std::string snapshot = path + ".before";
    const auto dice = RandManager::getInstance()->getEngine();
    const std::string before = dumpSave();
    SQLiteDatabase::close();
    fs::copy_file(path, snapshot, fs::copy_options::overwrite_existing);
    const auto rewind = [&] {
        SQLiteDatabase::close();
        fs::copy_file(snapshot, path, fs::copy_options::overwrite_existing);
        openSave(DatabaseManager::OpenResult::Opened);
    };

    rewind();
    ASSERT_TRUE(operation());
    const std::string after = dumpSave();
    // If the operation changed nothing, the comparisons below could not tell done from undone.
    ASSERT_NE(after, before);

    // An attempt that was undone is followed by the next with no relaunch, so whatever it left in memory would show.
    bool saidDone = true;
    // An operation with three accesses that can be refused takes four passes: one for each, and a
    // last with no refusal, which ends the loop and must succeed. `saidDone` starts as true
    // because the run above has changed the save, so the first pass has to rewind.
    bool hasFailed = true;
    for (int access = 1; hasFailed; ++access) {
        SCOPED_TRACE(format("with access %d failing", access));
        if (saidDone)
            rewind();
        // With the same dice, each attempt draws the same numbers, so a success can be held
        // against `after`.
        RandManager::getInstance()->setEngine(dice);
        SQLiteBase::discardAllCaches();
        hasFailed = runWithFailedAccess(access, [&] { saidDone = operation(); });
        ASSERT_EQ(dumpSave(), saidDone ? after : before);
        expectCachesMatchSave();
    }
    EXPECT_TRUE(saidDone) << "the operation no longer works once it has failed";
}

void GameDataTest::relaunch() {
    openSave(DatabaseManager::OpenResult::Opened);
}

} // namespace bramfin::test
