/*
 * Nests scopes on the one shared connection. The outermost sends BEGIN IMMEDIATE, and the inner
 * ones set savepoints that can share a name, as SQLite takes the newest match. The scopes share
 * the depth, the failure flag and the list of waiting actions. After a failure no SQL is sent
 * until the outermost scope rolls back, closes the connection and clears the flag.
 */
#include "game/data/database/Transaction.h"

#include "game/base/Notifications.h"
#include "game/data/database/SQLiteBase.h"

#include <sqlite3.h>

#include <utility>
#include <vector>

namespace bramfin {
namespace {

int depth = 0;
bool failed = false;
std::vector<std::function<void()>> waitingActions;

bool tryExec(const char* sql) {
    if (failed)
        return false;
    try {
        SQLiteDatabase().exec(sql);
        return true;
    } catch (const std::exception& error) {
        SQLiteBase::onQueryError(error);
        return false;
    }
}

/// The rows written so far through the connection. Ask only while the transaction is sound, and so connected.
int countChanges() {
    return sqlite3_total_changes(SQLiteDatabase().getHandle());
}

} // namespace

Transaction::Transaction() : actionsBefore_(waitingActions.size()), isOutermost_(depth == 0) {
    // Counted before the first statement, since fail() sets the flag only at a depth above 0, and
    // a BEGIN that fails must doom this scope.
    ++depth;
    if (tryExec(isOutermost_ ? "BEGIN IMMEDIATE" : "SAVEPOINT nested"))
        changesBefore_ = countChanges();
}

Transaction::~Transaction() {
    if (isOpen_)
        rollBack();
}

bool Transaction::commit() {
    if (!isOpen_)
        return false;
    if (!tryExec(isOutermost_ ? "COMMIT" : "RELEASE nested")) {
        rollBack();
        return false;
    }
    isOpen_ = false;
    --depth;
    if (isOutermost_) {
        // The list is emptied before the actions run, so an action may open a transaction and
        // queue actions of its own.
        for (const auto& action : std::exchange(waitingActions, {}))
            action();
    }
    return true;
}

void Transaction::rollBack() {
    if (failed || countChanges() != changesBefore_)
        SQLiteBase::discardAllCaches();
    waitingActions.resize(actionsBefore_);
    if (!isOutermost_) {
        // ROLLBACK TO leaves the savepoint in place, hence the RELEASE.
        tryExec("ROLLBACK TO nested; RELEASE nested");
    } else if (failed || !tryExec("ROLLBACK")) {
        // After a failure the connection's state is unknown. Closing it undoes whatever is still open.
        SQLiteDatabase::close();
        failed = false;
    }
    isOpen_ = false;
    --depth;
}

void Transaction::afterCommit(std::function<void()> action) {
    if (depth == 0)
        action();
    else
        waitingActions.push_back(std::move(action));
}

void Transaction::fail() {
    failed = depth > 0;
}

bool Transaction::hasFailed() {
    return failed;
}

// Only the pointer is kept, so the name must live until the commit.
void postAfterCommit(const char* name) {
    Transaction::afterCommit([name] { post(name); });
}

void postAfterCommit(const char* name, rill::ValueMap payload) {
    Transaction::afterCommit([name, payload = std::move(payload)] { post(name, payload); });
}

} // namespace bramfin
