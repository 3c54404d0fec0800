/*
 * Checks the save data from the bottom up: integers held masked in memory, key and value rows in
 * SQLite with a cache in front, the shared connection, nested transactions, and the game records
 * built on them. Many tests tell the layers apart by reading one value twice, through the cache
 * and from its row, or by changing rows with raw SQL, which leaves cached values as they were.
 * Accessors of one table share that cache, so a test that edits rows behind it has to clear the
 * entry before the new value shows. Failures are forced to show that a write lands whole or leaves
 * nothing.
 */
#include "game/base/Notifications.h"
#include "game/base/Settings.h"
#include "game/data/database/Buyable.h"
#include "game/data/database/Countable.h"
#include "game/data/database/Masked.h"
#include "game/data/database/SQLiteBase.h"
#include "game/data/database/SQLiteDatabase.h"
#include "game/data/database/Transaction.h"
#include "game/data/food/HomeFood.h"
#include "game/data/player/NewFlagManager.h"
#include "tests/support/GameDataTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace bramfin {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Pair;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Being checked at compile time, the masking has to stay usable in constant expressions. The
// smallest int covers the sign bit, which must survive the way in and out.
static_assert(MaskedInt(std::numeric_limits<int>::min()) == std::numeric_limits<int>::min());
static_assert(MaskedInt64(-1) == -1 && MaskedInt64() == 0);
// std::int64_t is long on some platforms and long long on others, so the exact type that get()
// returns is pinned here. Another type would change which overload a caller picks.
static_assert(std::is_same_v<decltype(MaskedInt().get()), int> &&
              std::is_same_v<decltype(MaskedInt64().get()), long long>);
static_assert((MaskedInt64() = -7LL) == -7 && (MaskedInt() = 99999) == 99999);

// Copies the object's bytes with memcpy, which is defined behaviour where reading them through a
// cast pointer would not be. The caller names the word count, since it can't be deduced from the
// argument.
template <class Number, std::size_t kWords>
std::array<std::uint32_t, kWords> wordsOf(const Number& number) {
    // Padding or an extra member in the number stops the build here instead of shifting the words
    // the tests index.
    static_assert(sizeof(Number) == kWords * sizeof(std::uint32_t));
    std::array<std::uint32_t, kWords> words{};
    std::memcpy(words.data(), &number, sizeof(Number));
    return words;
}

// Each number carries its mask in its first half and the value XORed with it in the second. A
// stored 0 therefore shows up as the mask itself, twice over.
TEST(Masked, NumbersStandInMemoryAsTheMaskAndTheValueUnderIt) {
    // A mask of zero would leave the value readable in the second word, because XOR with 0 changes
    // nothing.
    const auto mask32 = wordsOf<MaskedInt, 2>(MaskedInt())[0];
    EXPECT_NE(mask32, 0u);
    for (const int value : {0, -1, 1, 99999, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        const MaskedInt number = value;
        // The words are taken from a copy, so copying has to keep the mask and the masked value
        // matched.
        const MaskedInt copy = number;
        const auto words = wordsOf<MaskedInt, 2>(copy);
        EXPECT_EQ(words[0], mask32) << value;
        EXPECT_EQ(words[1], static_cast<std::uint32_t>(value) ^ mask32) << value;
        EXPECT_NE(words[1], static_cast<std::uint32_t>(value)) << value;
        EXPECT_EQ(copy, value);
    }

    // The 64-bit number has the same layout with halves of two words each, and the indices below
    // assume the low word comes first. The upper word of its mask is 0, so just the low 32 bits of
    // a value are altered: for -1, word 2 is the inverted mask and word 3 stays 0xFFFFFFFF.
    const auto mask64 = wordsOf<MaskedInt64, 4>(MaskedInt64());
    EXPECT_NE(mask64[0], 0u);
    EXPECT_EQ(mask64[1], 0u);
    for (const std::int64_t value :
         {std::int64_t{0}, std::int64_t{-1}, std::int64_t{2'147'483'647'999'999'999},
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        // Assigned after default construction, where the 32-bit loop goes through the converting
        // constructor, so both ways in are covered.
        MaskedInt64 number;
        number = value;
        const auto words = wordsOf<MaskedInt64, 4>(number);
        const auto bits = static_cast<std::uint64_t>(value);
        EXPECT_EQ(words[0], mask64[0]) << value;
        EXPECT_EQ(words[1], 0u) << value;
        EXPECT_EQ(words[2], static_cast<std::uint32_t>(bits) ^ mask64[0]) << value;
        EXPECT_EQ(words[3], static_cast<std::uint32_t>(bits >> 32)) << value;
        EXPECT_EQ(MaskedInt64(number), value);
    }
}

// Gives each test an accessor to the user_data table. It stays the same object across relaunch()
// and SQLiteDatabase::close(), so it has to find the current connection on each call and not keep
// one from its construction.
class SaveTableTest : public test::GameDataTest {
protected:
    SQLiteBase table_{"user_data"};
};

TEST_F(SaveTableTest, KeysAndValuesAreDataAndNeverSql) {
    // Pasted into statement text, the quotes and bracket would end the literal and the rest would
    // drop the table. Bound as a parameter, it is a key like any other.
    const std::string hostile = "\"'); DROP TABLE user_data; --";
    ASSERT_TRUE(table_.setInt(hostile, -5));
    // This key is also the name of a column in the table, so a key taken for an identifier would
    // read the column instead.
    ASSERT_TRUE(table_.setString("value_int", hostile));
    relaunch();
    EXPECT_EQ(table_.getInt(hostile), -5);
    EXPECT_EQ(table_.getString("value_int"), hostile);
    EXPECT_EQ(table_.getString("absent"), "");
}

TEST_F(SaveTableTest, LargeNumbersTakeTwoRows) {
    // Each case is the value, then its big and small parts. Above one thousand million the value
    // is split by that base: 3,500,000,000 becomes 3 and 500,000,000. One thousand million itself
    // still fits in the small row, and a negative number goes there whole. The largest case fills
    // the big row with the highest int.
    const std::array<std::int64_t, 3> cases[] = {{1'000'000'000, 0, 1'000'000'000},
                                                 {1'000'000'001, 1, 1},
                                                 {3'500'000'000, 3, 500'000'000},
                                                 {1'234'567'890'123, 1234, 567'890'123},
                                                 {2'147'483'647'999'999'999, 2'147'483'647, 999'999'999},
                                                 {0, 0, 0},
                                                 {-5, 0, -5}};
    // The cases reuse one key, so 0 after the largest number also proves that the big row is
    // written back to 0 and not left at 2,147,483,647.
    for (const auto& [value, big, small] : cases) {
        ASSERT_TRUE(table_.setInt64("n", value));
        // Passing false reads the row instead of the cache.
        EXPECT_EQ(table_.getInt("DBKeyBigSegment_n", false), big);
        EXPECT_EQ(table_.getInt("DBKeySmallSegment_n", false), small);
        EXPECT_EQ(table_.getInt64("n", false), value);
    }
    // The number is cached whole, apart from its rows.
    table_.setInt64CacheOnly("n", 7);
    EXPECT_EQ(table_.getInt64("n"), 7);
    // The uncached read returns -5, left by the last case above, and also refreshes the cache.
    // That is why the cached read after it no longer gives 7.
    EXPECT_EQ(table_.getInt64("n", false), -5);
    EXPECT_EQ(table_.getInt64("n"), -5);
    // The two rows mean something only together. If just the big part of this write landed, 3
    // beside the old -5 would read as 2,999,999,995.
    test::expectAllOrNothing([this] { return table_.setInt64("n", 3'500'000'000); });
}

TEST_F(SaveTableTest, AccessorsShareACacheThatOnlyTheTableOutlives) {
    constexpr SaveKey<int> kKey{"n"};
    SQLiteBase other("user_data");
    // Reading first gives this accessor the chance to keep a 0 of its own. The read after the
    // other accessor's write must still return 1.
    EXPECT_EQ(other.get(kKey), 0);
    table_.set(kKey, 1);
    EXPECT_EQ(other.get(kKey), 1);
    table_.setCache(kKey, 2);
    EXPECT_EQ(table_.get(kKey), 2);
    // setCache() left the row at 1. fetch() goes to the row and puts what it finds in the cache,
    // replacing the 2.
    EXPECT_EQ(table_.fetch(kKey), 1);
    EXPECT_EQ(table_.get(kKey), 1);
}

// The first three reads find no row. For user_data that result is not remembered, so a row added
// later is seen at once, while the achievement table caches the 0.
TEST_F(SaveTableTest, OnlyTheAchievementsRememberAKeyThatHasNoRow) {
    SQLiteBase achievements("achievement");
    EXPECT_EQ(table_.getInt("late"), 0);
    EXPECT_EQ(table_.getString("late text"), "");
    EXPECT_EQ(achievements.getValue("late"), 0);
    SQLiteBase::execute("INSERT INTO user_data (key, value_int) VALUES ('late', 3), ('late text', 0)");
    SQLiteBase::execute("UPDATE user_data SET value_str = 'here' WHERE key = 'late text'");
    SQLiteBase::execute("INSERT INTO achievement (key, value) VALUES ('late', 4)");
    EXPECT_EQ(table_.getInt("late"), 3);
    EXPECT_EQ(table_.getString("late text"), "here");
    // The row now holds 4, but the 0 from the first look still answers. Code that adds achievement
    // rows by raw SQL has to do so before the first read or clear the cache.
    EXPECT_EQ(achievements.getValue("late"), 0);
}

// A failed write must leave the old 7 in the cache. A failed read returns 0, the same as a missing
// row, so remembering it would hide the real value afterwards.
TEST_F(SaveTableTest, AFailureIsNeverCached) {
    table_.setInt("n", 7);
    test::runWithFailedAccess(1, [&] { EXPECT_FALSE(table_.setInt("n", 8)); });
    EXPECT_EQ(table_.getInt("n"), 7);
    // Without this the cached 7 would answer the next read, and no database access would take
    // place to fail.
    table_.clearCaches();
    test::runWithFailedAccess(1, [&] { EXPECT_EQ(table_.getInt("n"), 0); });
    EXPECT_EQ(table_.getInt("n"), 7);
}

// SQLite works out the rows of this UNION ALL one step at a time, so the error appears only when
// the second row is asked for. queryFirstRow() succeeds with 1, while query() walks on and reports
// failure.
TEST_F(SaveTableTest, AQueryOfItsFirstRowStepsNoFurther) {
    // The second row overflows as it is worked out, so stepping on to it fails.
    constexpr std::string_view kTwoRows = "SELECT 1 UNION ALL SELECT abs(-9223372036854775807 - 1)";
    int first = 0;
    EXPECT_TRUE(SQLiteBase::queryFirstRow(kTwoRows, {}, [&](const SQLiteStatement& row) { first = row.columnInt(0); }));
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(SQLiteBase::query(kTwoRows, {}, [](const SQLiteStatement&) {}));
}

TEST_F(SaveTableTest, TheConnectionThrowsWithTheResultCode) {
    // exec() on the connection throws, unlike SQLiteBase::execute(), which returns false. 19 is
    // SQLite's result code for a violated constraint.
    EXPECT_THAT([] { SQLiteDatabase().exec("INSERT INTO foods (type_id) VALUES (1)"); },
                ThrowsMessage<std::runtime_error>(StrEq("SQLite validation error: result code is 19")));

    // An open connection is reused whatever path is given, so it has to be closed before a bad
    // path can fail.
    SQLiteDatabase::close();
    EXPECT_THROW(SQLiteDatabase{game_.folder().path("missing")}, std::runtime_error);
    EXPECT_TRUE(table_.setInt("n", 1)) << "the failed open kept its handle";
}

TEST_F(SaveTableTest, OneConnectionServesEveryPathUntilItIsClosed) {
    const std::string key = SQLiteDatabase::makeKey();
    EXPECT_THAT(key, MatchesRegex("x'[0-9a-f]{64}'"));
    // Digits written in capitals in the settings give the same text.
    std::string& digits = Settings::current().databaseKey;
    // The settings outlive this block, so the original spelling is kept and put back below.
    const std::string written = digits;
    // The parameter is unsigned char because std::toupper is undefined for negative values other
    // than EOF.
    std::ranges::transform(digits, digits.begin(), [](unsigned char digit) { return std::toupper(digit); });
    EXPECT_EQ(SQLiteDatabase::makeKey(), key);
    digits = written;

    table_.setInt("n", 2);
    // With the connection already open, this path is ignored. Opening it would throw, as the test
    // above shows.
    const SQLiteDatabase elsewhere(game_.folder().path("missing"));
    EXPECT_EQ(elsewhere.getHandle(), SQLiteDatabase().getHandle());
    EXPECT_EQ(table_.getInt("n"), 2);
}

TEST_F(SaveTableTest, AnAbandonedInnerTransactionUndoesOnlyItsOwnWork) {
    const test::EventLog events{notif::kCoinChange, notif::kDiaChange};
    Transaction outer;
    table_.setInt("kept", 1);
    postAfterCommit(notif::kCoinChange);
    {
        // Leaves its scope without commit(), which rolls back its own write and drops the notice
        // it queued, while the outer work stands.
        const Transaction inner;
        table_.setInt("undone", 1);
        postAfterCommit(notif::kDiaChange);
    }
    // This read may use the cache, so the rollback has to reach the cached value as well as the
    // row.
    EXPECT_EQ(table_.getInt("undone"), 0);
    // The notice of the outer transaction waits too: nothing is posted until the outermost commit
    // succeeds.
    EXPECT_THAT(events.names(), IsEmpty());
    ASSERT_TRUE(outer.commit());
    EXPECT_THAT(events.names(), ElementsAre(notif::kCoinChange));
    EXPECT_EQ(table_.getInt("kept", false), 1);
}

TEST_F(SaveTableTest, AFailureDoomsEveryOpenTransactionEvenIfSqliteHasLeftThem) {
    const std::string before = test::dumpSave();
    const test::EventLog events{notif::kCoinChange};
    Transaction outer;
    table_.setInt("first", 1);
    postAfterCommit(notif::kCoinChange);
    {
        Transaction inner;
        // OR ROLLBACK makes SQLite end the whole transaction when the constraint fails, so neither
        // object has anything left to commit on the SQLite side.
        EXPECT_FALSE(SQLiteBase::execute("INSERT OR ROLLBACK INTO foods (type_id) VALUES (1)"));
        EXPECT_FALSE(inner.commit());
    }
    // Refused because the outer object is still open. If this were let through, SQLite would save
    // it at once, outside any transaction.
    EXPECT_FALSE(table_.setInt("second", 1));
    EXPECT_FALSE(outer.commit());

    // The 1 was cached when it was written, so the failed outer commit has to clear it there too.
    EXPECT_EQ(table_.getInt("first"), 0);
    EXPECT_EQ(test::dumpSave(), before);
    // The failed state ends with the outermost transaction. A new one commits normally and does
    // not send the notice queued before the failure.
    EXPECT_TRUE(Transaction().commit());
    EXPECT_THAT(events.names(), IsEmpty());
}

TEST_F(SaveTableTest, APurchaseRaisesTheLevelFromNotOwnedAndACounterCountsFromZero) {
    // The least a Buyable needs: a free item that is on sale, whose level is kept in trainings
    // under its type id.
    struct Goods : Buyable {
        explicit Goods(int typeId) : Buyable("trainings", Kind::Training, typeId, "name", "desc") {}
        int getPrice() const override { return 0; }
        bool isShownInShop() const override { return true; }
    };
    SQLiteBase::execute("DELETE FROM trainings");
    // The DELETE goes past the cache, so levels read earlier would otherwise still answer.
    SQLiteBase::discardAllCaches();
    Goods first(1);
    Goods second(2);
    EXPECT_EQ(first.getLevel(), 0);
    EXPECT_FALSE(first.isOwned());
    // Type 1 has nothing before it, and that counts as not owned.
    EXPECT_FALSE(first.isPreviousTypeOwned());
    EXPECT_FALSE(second.isPreviousTypeOwned());
    ASSERT_TRUE(first.levelUp());
    EXPECT_EQ(first.getLevel(), 1);
    EXPECT_TRUE(first.isOwned());
    EXPECT_TRUE(second.isPreviousTypeOwned());
    // Bought through a second object, yet visible through the first: the level belongs to the type
    // id and isn't held by the object.
    ASSERT_TRUE(Goods(1).levelUp());
    EXPECT_EQ(first.getLevel(), 2);
    EXPECT_EQ(SQLiteBase::queryInt("SELECT level FROM trainings WHERE type_id = 1"), 2);

    Countable patterns("patterns");
    SQLiteBase::execute("DELETE FROM patterns");
    EXPECT_EQ(patterns.getCount(7), 0);
    for (int count = 1; count <= 3; ++count) {
        ASSERT_TRUE(patterns.countUp(7));
        EXPECT_EQ(patterns.getCount(7), count);
    }
    EXPECT_EQ(patterns.getCount(8), 0);

    // Both are filed in the cache under the names other code clears them by.
    SQLiteBase::execute("UPDATE patterns SET count = 9 WHERE type_id = 7");
    SQLiteBase::execute("UPDATE trainings SET level = 5 WHERE type_id = 1");
    EXPECT_EQ(patterns.getCount(7), 3);
    // Raw SQL left the cached 3 and the old level in place. Clearing by these exact names brings
    // in the 9 and the 5, so a renamed cache key must be changed wherever it is cleared.
    patterns.clearIntCache(SQLiteBase::makeIdKey("countable", 7));
    first.clearIntCache(SQLiteBase::makeIdKey("level", 1));
    EXPECT_EQ(patterns.getCount(7), 9);
    EXPECT_EQ(first.getLevel(), 5);
}

TEST_F(SaveTableTest, PondFoodIsCountedByTypeAndNeverGoesBelowZero) {
    SQLiteBase::execute("DELETE FROM home_foods");
    HomeFood pond;
    EXPECT_EQ(pond.getTotalNum(), 0);
    for (const int typeId : {1, 3, 1})
        pond.addFood(typeId);
    pond.removeFood(3);
    // The second removal finds 0 and changes nothing. A count of -1 would pull the total down from
    // 2 to 1. The type also stays listed with its 0.
    pond.removeFood(3);
    EXPECT_THAT(pond.getNums(), ElementsAre(Pair(1, 2), Pair(3, 0)));
    EXPECT_EQ(pond.getTotalNum(), 2);
}

TEST_F(SaveTableTest, EachNewMarkHasItsOwnKey) {
    using M = NewFlagManager;
    // Ties a saved key to the three calls that should use it. The lambdas capture nothing, so they
    // convert to plain function pointers.
    struct Mark {
        const char* key;
        bool (*set)(M&);
        bool (*get)(M&);
        bool (*clear)(M&);
    };
    // The keys are spelled out here, so a changed key in the manager fails the test; marks already
    // saved under the old name would no longer be found. The 7 is the item id that ends the keys
    // of single items.
    const Mark marks[] = {
        {"town", [](M& m) { return m.setTownFlag(); }, [](M& m) { return m.getTownFlag(); },
         [](M& m) { return m.clearTownFlag(); }},
        {"goal", [](M& m) { return m.setGoalFlag(); }, [](M& m) { return m.getGoalFlag(); },
         [](M& m) { return m.clearGoalFlag(); }},
        {"league_reward", [](M& m) { return m.setLeagueRewardFlag(); }, [](M& m) { return m.getLeagueRewardFlag(); },
         [](M& m) { return m.clearLeagueRewardFlag(); }},
        {"food_shop", [](M& m) { return m.setFoodShopFlag(); }, [](M& m) { return m.getFoodShopFlag(); },
         [](M& m) { return m.clearFoodShopFlag(); }},
        {"training_item", [](M& m) { return m.setTrainingItemFlag(); }, [](M& m) { return m.getTrainingItemFlag(); },
         [](M& m) { return m.clearTrainingItemFlag(); }},
        {"food_item_7", [](M& m) { return m.setFoodItemFlag(7); }, [](M& m) { return m.getFoodItemFlag(7); },
         [](M& m) { return m.clearFoodItemFlag(7); }},
        {"training_item_7", [](M& m) { return m.setTrainingItemFlag(7); },
         [](M& m) { return m.getTrainingItemFlag(7); }, [](M& m) { return m.clearTrainingItemFlag(7); }},
        {"zelkie_shop", [](M& m) { return m.setZelkieShopFlag(); }, [](M& m) { return m.getZelkieShopFlag(); },
         [](M& m) { return m.clearZelkieShopFlag(); }},
        {"deco_shop", [](M& m) { return m.setDecoShopFlag(); }, [](M& m) { return m.getDecoShopFlag(); },
         [](M& m) { return m.clearDecoShopFlag(); }},
        {"item_shop", [](M& m) { return m.setItemShopFlag(); }, [](M& m) { return m.getItemShopFlag(); },
         [](M& m) { return m.clearItemShopFlag(); }},
        {"zelkie_item_7", [](M& m) { return m.setZelkieItemFlag(7); }, [](M& m) { return m.getZelkieItemFlag(7); },
         [](M& m) { return m.clearZelkieItemFlag(7); }},
        {"deco_item_7", [](M& m) { return m.setDecoItemFlag(7); }, [](M& m) { return m.getDecoItemFlag(7); },
         [](M& m) { return m.clearDecoItemFlag(7); }},
        {"consumable_item_item_7", [](M& m) { return m.setConsumableItemItemFlag(7); },
         [](M& m) { return m.getConsumableItemItemFlag(7); }, [](M& m) { return m.clearConsumableItemItemFlag(7); }},
        {"note_event", [](M& m) { return m.setNoteEventFlag(); }, [](M& m) { return m.getNoteEventFlag(); },
         [](M& m) { return m.clearNoteEventFlag(); }},
        {"note_league", [](M& m) { return m.setNoteLeagueFlag(); }, [](M& m) { return m.getNoteLeagueFlag(); },
         [](M& m) { return m.clearNoteLeagueFlag(); }},
        {"note_pattern", [](M& m) { return m.setNotePatternFlag(); }, [](M& m) { return m.getNotePatternFlag(); },
         [](M& m) { return m.clearNotePatternFlag(); }},
        {"note_event_item_7", [](M& m) { return m.setNoteEventItemFlag(7); },
         [](M& m) { return m.getNoteEventItemFlag(7); }, [](M& m) { return m.clearNoteEventItemFlag(7); }},
        {"note_league_item_7", [](M& m) { return m.setNoteLeagueItemFlag(7); },
         [](M& m) { return m.getNoteLeagueItemFlag(7); }, [](M& m) { return m.clearNoteLeagueItemFlag(7); }},
        {"note_pattern_item_7", [](M& m) { return m.setNotePatternItemFlag(7); },
         [](M& m) { return m.getNotePatternItemFlag(7); }, [](M& m) { return m.clearNotePatternItemFlag(7); }},
        {"ticket_item_7", [](M& m) { return m.setTicketItemFlag(7); }, [](M& m) { return m.getTicketItemFlag(7); },
         [](M& m) { return m.clearTicketItemFlag(7); }},
        {"deco_7", [](M& m) { return m.setDecoNewFlag(7); }, [](M& m) { return m.isDecoNew(7); },
         [](M& m) { return m.clearDecoNewFlag(7); }},
        {"field_7", [](M& m) { return m.setFieldNewFlag(7); }, [](M& m) { return m.isFieldNew(7); },
         [](M& m) { return m.clearFieldNewFlag(7); }},
    };
    M& flags = *M::getInstance();
    for (const Mark& mark : marks) {
        EXPECT_FALSE(mark.get(flags)) << mark.key;
        ASSERT_TRUE(mark.set(flags)) << mark.key;
        // Reads the row by its literal key. A setter and getter that agreed on a wrong key would
        // pass the other checks but not this one.
        EXPECT_EQ(flags.fetch(SaveKey<int>{mark.key}), 1) << mark.key;
        EXPECT_TRUE(mark.get(flags)) << mark.key;
        ASSERT_TRUE(mark.clear(flags)) << mark.key;
        EXPECT_EQ(flags.fetch(SaveKey<int>{mark.key}), 0) << mark.key;
    }
    // The id is formatted into the key, giving note_event_item_12, and the last argument is the
    // value stored.
    ASSERT_TRUE(flags.setFlag("note_event_item_%d", 12, 1));
    EXPECT_TRUE(flags.isNew("note_event_item_12"));
}

TEST_F(SaveTableTest, NewMarksAreClearedTogether) {
    NewFlagManager& flags = *NewFlagManager::getInstance();
    flags.setDecoNewFlag(1);
    flags.setDecoNewFlag(2);
    EXPECT_TRUE(flags.isNew("deco_2"));
    // Both marks go in one step, so a failure part of the way leaves both set.
    test::expectAllOrNothing([&] { return flags.clearItemFlags({newflag::kDeco(1), newflag::kDeco(2)}); });
    EXPECT_FALSE(flags.isDecoNew(1) || flags.isDecoNew(2));
    EXPECT_TRUE(flags.clearItemFlags({}));

    EXPECT_FALSE(flags.isNew("never written"));
    // Without a value setFlag() stores 1, so adding 1 makes 2. isNew() compares with exactly 1 and
    // does not accept every nonzero value.
    flags.setFlag(newflag::kTown);
    ASSERT_TRUE(flags.addFlagValue(newflag::kTown, 1));
    EXPECT_EQ(flags.getFlag(newflag::kTown), 2);
    EXPECT_FALSE(flags.isNew(newflag::kTown)) << "only 1 is a mark";
}

} // namespace
} // namespace bramfin
