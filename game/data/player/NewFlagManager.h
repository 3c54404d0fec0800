/*
 * Names the keys of the NEW marks and reads, sets and clears them as numbers in the new_flags
 * table. The named methods all lead to isNew, setFlag or clearFlag, and the keys in newflag reach
 * the same marks when they are passed to those directly. The mark of a shop or page and the marks
 * of its items are separate values, so changing one leaves the others as they are. Two further
 * keys hold counts and are changed with addFlagValue.
 */
#pragma once

#include "game/base/Text.h"
#include "game/data/database/SQLiteBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace bramfin {

/// The keys of the NEW marks.
namespace newflag {

/// A family of marks, one for each record of a kind: `newflag::kFoodItem(3)` is the key for food 3.
struct PerRecord {
    // A view does not own its text, so the prefix has to outlive the record; the string literals
    // below do.
    std::string_view prefix;

    // The key has to be the same as the one the class's methods build from their "%d" texts, or a
    // mark set one way would not be found the other way.
    std::string operator()(int id) const { return SQLiteBase::makeIdKey(prefix, id); }
};

// These texts are the keys under which the marks are saved. With a changed text, marks already
// stored would no longer be found. The methods of NewFlagManager spell the same texts out again,
// so both places have to change together.
inline constexpr std::string_view kTown = "town";
inline constexpr std::string_view kGoal = "goal";
inline constexpr std::string_view kLeagueReward = "league_reward";
inline constexpr std::string_view kFoodShop = "food_shop";
// The stored key is "training_item", not a name ending in shop like its neighbours. The
// getTrainingItemFlag without an id reads this mark.
inline constexpr std::string_view kTrainingShop = "training_item";
inline constexpr std::string_view kZelkieShop = "zelkie_shop";
inline constexpr std::string_view kDecoShop = "deco_shop";
inline constexpr std::string_view kItemShop = "item_shop";
inline constexpr std::string_view kNoteEvent = "note_event";
inline constexpr std::string_view kNoteLeague = "note_league";
inline constexpr std::string_view kNotePattern = "note_pattern";

inline constexpr PerRecord kFoodItem{"food_item"};
// Shares its text with kTrainingShop; the id added to the prefix keeps the item's key apart from
// the shop's.
inline constexpr PerRecord kTrainingItem{"training_item"};
inline constexpr PerRecord kZelkieItem{"zelkie_item"};
inline constexpr PerRecord kDecoItem{"deco_item"};
// The doubled "item" is part of the key, as in "consumable_item_item_7".
inline constexpr PerRecord kConsumableItem{"consumable_item_item"};
inline constexpr PerRecord kNoteEventItem{"note_event_item"};
inline constexpr PerRecord kNoteLeagueItem{"note_league_item"};
inline constexpr PerRecord kNotePatternItem{"note_pattern_item"};
inline constexpr PerRecord kTicketItem{"ticket_item"};
// Not the family of kDecoItem: decoration 5 has one mark under "deco_5" and another under
// "deco_item_5", each set and cleared on its own.
inline constexpr PerRecord kDeco{"deco"};
inline constexpr PerRecord kField{"field"};

/// These two count the new decorations and ponds, for the badge of the pond's menu.
inline constexpr std::string_view kDecoForMenu = "deco_for_menu";
// As a count it is read with getFlag: isNew would be true at 1 but false at 2.
inline constexpr std::string_view kFieldForMenu = "field_for_menu";

} // namespace newflag

/// The NEW marks on shops, notebook pages and single things. A mark is set when its value is exactly 1.
class NewFlagManager : public SQLiteBase {
public:
    static NewFlagManager* getInstance();
    virtual ~NewFlagManager() = default;

    // Each mark, in the order of the table's keys: whether it is set, set it, clear it. A mark of one record takes
    // the record's id.

    virtual bool getTownFlag() const { return isNew("town"); }
    // Relies on the default value of setFlag, the 1 that isNew looks for.
    virtual bool setTownFlag() { return setFlag(std::string_view("town")); }
    virtual bool clearTownFlag() { return clearFlag("town"); }
    virtual bool getGoalFlag() const { return isNew("goal"); }
    virtual bool setGoalFlag() { return setFlag(std::string_view("goal")); }
    virtual bool clearGoalFlag() { return clearFlag("goal"); }
    virtual bool getLeagueRewardFlag() const { return isNew("league_reward"); }
    virtual bool setLeagueRewardFlag() { return setFlag(std::string_view("league_reward")); }
    virtual bool clearLeagueRewardFlag() { return clearFlag("league_reward"); }
    virtual bool getFoodShopFlag() const { return isNew("food_shop"); }
    virtual bool setFoodShopFlag() { return setFlag(std::string_view("food_shop")); }
    virtual bool clearFoodShopFlag() { return clearFlag("food_shop"); }
    // The mark of the training shop as a whole. The overload that takes an id reads the mark of a
    // single training, such as "training_item_4".
    virtual bool getTrainingItemFlag() const { return isNew("training_item"); }
    virtual bool setTrainingItemFlag() { return setFlag(std::string_view("training_item")); }
    virtual bool clearTrainingItemFlag() { return clearFlag("training_item"); }
    virtual bool getFoodItemFlag(int id) const { return isNew(format("food_item_%d", id)); }
    // The third argument matters: it picks the overload that puts the id into the text. With only
    // the text and the id, the id would be stored as the value under the literal "food_item_%d".
    virtual bool setFoodItemFlag(int id) { return setFlag("food_item_%d", id, 1); }
    // Clearing stores 0 under the item's key, "food_item_3" for id 3; the mark of the food shop
    // stays set until clearFoodShopFlag.
    virtual bool clearFoodItemFlag(int id) { return setFlag("food_item_%d", id, 0); }
    virtual bool getTrainingItemFlag(int id) const { return isNew(format("training_item_%d", id)); }
    virtual bool setTrainingItemFlag(int id) { return setFlag("training_item_%d", id, 1); }
    virtual bool clearTrainingItemFlag(int id) { return setFlag("training_item_%d", id, 0); }
    virtual bool getZelkieShopFlag() const { return isNew("zelkie_shop"); }
    virtual bool setZelkieShopFlag() { return setFlag(std::string_view("zelkie_shop")); }
    virtual bool clearZelkieShopFlag() { return clearFlag("zelkie_shop"); }
    virtual bool getDecoShopFlag() const { return isNew("deco_shop"); }
    virtual bool setDecoShopFlag() { return setFlag(std::string_view("deco_shop")); }
    // Leaves the "deco_item_" marks of the single decorations alone; clearItemFlags can clear a
    // group of keys at once.
    virtual bool clearDecoShopFlag() { return clearFlag("deco_shop"); }
    virtual bool getItemShopFlag() const { return isNew("item_shop"); }
    virtual bool setItemShopFlag() { return setFlag(std::string_view("item_shop")); }
    virtual bool clearItemShopFlag() { return clearFlag("item_shop"); }
    virtual bool getZelkieItemFlag(int id) const { return isNew(format("zelkie_item_%d", id)); }
    virtual bool setZelkieItemFlag(int id) { return setFlag("zelkie_item_%d", id, 1); }
    virtual bool clearZelkieItemFlag(int id) { return setFlag("zelkie_item_%d", id, 0); }
    virtual bool getDecoItemFlag(int id) const { return isNew(format("deco_item_%d", id)); }
    virtual bool setDecoItemFlag(int id) { return setFlag("deco_item_%d", id, 1); }
    virtual bool clearDecoItemFlag(int id) { return setFlag("deco_item_%d", id, 0); }
    virtual bool getConsumableItemItemFlag(int id) const { return isNew(format("consumable_item_item_%d", id)); }
    virtual bool setConsumableItemItemFlag(int id) { return setFlag("consumable_item_item_%d", id, 1); }
    virtual bool clearConsumableItemItemFlag(int id) { return setFlag("consumable_item_item_%d", id, 0); }
    virtual bool getNoteEventFlag() const { return isNew("note_event"); }
    virtual bool setNoteEventFlag() { return setFlag(std::string_view("note_event")); }
    virtual bool clearNoteEventFlag() { return clearFlag("note_event"); }
    virtual bool getNoteLeagueFlag() const { return isNew("note_league"); }
    virtual bool setNoteLeagueFlag() { return setFlag(std::string_view("note_league")); }
    virtual bool clearNoteLeagueFlag() { return clearFlag("note_league"); }
    virtual bool getNotePatternFlag() const { return isNew("note_pattern"); }
    virtual bool setNotePatternFlag() { return setFlag(std::string_view("note_pattern")); }
    virtual bool clearNotePatternFlag() { return clearFlag("note_pattern"); }
    // Reads one entry's mark, such as "note_event_item_2". The page's own mark is the one
    // getNoteEventFlag reads.
    virtual bool getNoteEventItemFlag(int id) const { return isNew(format("note_event_item_%d", id)); }
    virtual bool setNoteEventItemFlag(int id) { return setFlag("note_event_item_%d", id, 1); }
    virtual bool clearNoteEventItemFlag(int id) { return setFlag("note_event_item_%d", id, 0); }
    virtual bool getNoteLeagueItemFlag(int id) const { return isNew(format("note_league_item_%d", id)); }
    virtual bool setNoteLeagueItemFlag(int id) { return setFlag("note_league_item_%d", id, 1); }
    virtual bool clearNoteLeagueItemFlag(int id) { return setFlag("note_league_item_%d", id, 0); }
    virtual bool getNotePatternItemFlag(int id) const { return isNew(format("note_pattern_item_%d", id)); }
    virtual bool setNotePatternItemFlag(int id) { return setFlag("note_pattern_item_%d", id, 1); }
    virtual bool clearNotePatternItemFlag(int id) { return setFlag("note_pattern_item_%d", id, 0); }
    // Tickets are marked by id only; there is no mark for tickets as a whole.
    virtual bool getTicketItemFlag(int id) const { return isNew(format("ticket_item_%d", id)); }
    virtual bool setTicketItemFlag(int id) { return setFlag("ticket_item_%d", id, 1); }
    virtual bool clearTicketItemFlag(int id) { return setFlag("ticket_item_%d", id, 0); }
    virtual bool isDecoNew(int id) const { return isNew(format("deco_%d", id)); }
    // Does not touch the count under kDecoForMenu, which has to be changed separately if the badge
    // is to follow.
    virtual bool setDecoNewFlag(int id) { return setFlag("deco_%d", id, 1); }
    virtual bool clearDecoNewFlag(int id) { return setFlag("deco_%d", id, 0); }
    virtual bool isFieldNew(int id) const { return isNew(format("field_%d", id)); }
    // The count under kFieldForMenu is likewise separate from this mark.
    virtual bool setFieldNewFlag(int id) { return setFlag("field_%d", id, 1); }
    virtual bool clearFieldNewFlag(int id) { return setFlag("field_%d", id, 0); }

    // Other numbers than 1 read as not new, 0 as well as a count of 2.
    bool isNew(std::string_view key) const { return getFlag(key) == 1; }
    // Overwrites whatever is stored, so setting a mark twice still leaves 1. On a key that counts
    // it would replace the count; addFlagValue is meant for those.
    bool setFlag(std::string_view key, int value = 1) { return setInt(key, value); }
    /// Writes `value` under the key that `format` gives with the id in place of its "%d".
    bool setFlag(std::string_view format, int id, int value) { return setInt(bramfin::format(format, id), value); }
    // Also brings a key that counts back to 0.
    bool clearFlag(std::string_view key) { return setInt(key, 0); }

    /// Clears all of the marks or none.
    bool clearItemFlags(const std::vector<std::string>& keys);

    /// The stored number, for the keys that count.
    int getFlag(std::string_view key) const { return getInt(key); }
    /// Adds without reading first: a read that failed would otherwise write its 0 over the count.
    bool addFlagValue(std::string_view key, int delta) { return addInt(key, delta); }

private:
    // Private, so that getInstance stays the one way to obtain the manager and all callers share
    // it.
    NewFlagManager() : SQLiteBase("new_flags") {}
};

} // namespace bramfin
