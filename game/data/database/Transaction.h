#pragma once

#include "engine/core/Value.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace bramfin {

/// Makes all writes to the save within its scope take effect together, or not at all.
///
///     Transaction transaction;
///     player->useCoin(price);
///     food->levelUp();
///     return transaction.commit();
///
/// The steps need no checks of their own. The first read or write that fails dooms the transaction and all those
/// around it: later writes are refused and commit() answers false. Leaving the scope without commit() undoes this
/// transaction's writes only. Whatever is undone leaves no trace in the tables' caches.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Ends the transaction and says whether its writes were kept. They are on disk once the outermost has said so.
    bool commit();

    /// Commits, and gives the result of the work only if that was kept.
    template <class T>
    std::optional<T> commitWith(T result) {
        return commit() ? std::optional<T>(std::move(result)) : std::nullopt;
    }

    /// Runs an action once the outermost transaction has committed, in the order of the calls, or never if the work
    /// is undone. Outside any transaction it runs at once.
    static void afterCommit(std::function<void()> action);

    /// Dooms the open transactions, if there are any.
    static void fail();
    static bool hasFailed();

private:
    void rollBack();

    std::size_t actionsBefore_ = 0;
    int changesBefore_ = 0;
    bool isOutermost_ = false;
    bool isOpen_ = true;
};

/// Posts an event through Transaction::afterCommit, so that nothing is shown that was not saved.
void postAfterCommit(const char* name);
void postAfterCommit(const char* name, rill::ValueMap payload);

} // namespace bramfin
