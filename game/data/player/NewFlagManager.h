#pragma once

#include "game/data/database/SQLiteBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace bramfin {

/// The keys of the NEW marks.
namespace newflag {

/// A family of marks, one for each record of a kind: `newflag::kFoodItem(3)` is the key for food 3.
struct PerRecord {
    std::string_view prefix;

    std::string operator()(int id) const { return SQLiteBase::makeIdKey(prefix, id); }
};

inline constexpr std::string_view kTown = "town";
inline constexpr std::string_view kGoal = "goal";
inline constexpr std::string_view kLeagueReward = "league_reward";
inline constexpr std::string_view kFoodShop = "food_shop";
inline constexpr std::string_view kTrainingShop = "training_item";
inline constexpr std::string_view kZelkieShop = "zelkie_shop";
inline constexpr std::string_view kDecoShop = "deco_shop";
inline constexpr std::string_view kItemShop = "item_shop";
inline constexpr std::string_view kNoteEvent = "note_event";
inline constexpr std::string_view kNoteLeague = "note_league";
inline constexpr std::string_view kNotePattern = "note_pattern";

inline constexpr PerRecord kFoodItem{"food_item"};
inline constexpr PerRecord kTrainingItem{"training_item"};
inline constexpr PerRecord kZelkieItem{"zelkie_item"};
inline constexpr PerRecord kDecoItem{"deco_item"};
inline constexpr PerRecord kConsumableItem{"consumable_item_item"};
inline constexpr PerRecord kNoteEventItem{"note_event_item"};
inline constexpr PerRecord kNoteLeagueItem{"note_league_item"};
inline constexpr PerRecord kNotePatternItem{"note_pattern_item"};
inline constexpr PerRecord kTicketItem{"ticket_item"};
inline constexpr PerRecord kDeco{"deco"};
inline constexpr PerRecord kField{"field"};

/// These two count the new decorations and ponds, for the badge of the pond's menu.
inline constexpr std::string_view kDecoForMenu = "deco_for_menu";
inline constexpr std::string_view kFieldForMenu = "field_for_menu";

} // namespace newflag

/// The NEW marks on shops, notebook pages and single things.
class NewFlagManager : public SQLiteBase {
public:
    static NewFlagManager* getInstance();

    bool isNew(std::string_view key) const { return getFlag(key) == 1; }
    bool setFlag(std::string_view key, int value = 1) { return setInt(key, value); }
    bool clearFlag(std::string_view key) { return setInt(key, 0); }

    /// Clears all of the marks or none.
    bool clearItemFlags(const std::vector<std::string>& keys);

    /// The stored number, for the keys that count.
    int getFlag(std::string_view key) const { return getInt(key); }
    bool addFlagValue(std::string_view key, int delta) { return addInt(key, delta); }

    bool getGoalFlag() const { return isNew(newflag::kGoal); }
    bool setGoalFlag() { return setFlag(newflag::kGoal); }
    bool clearGoalFlag() { return clearFlag(newflag::kGoal); }
    bool isDecoNew(int id) const { return isNew(newflag::kDeco(id)); }
    bool setDecoNewFlag(int id) { return setFlag(newflag::kDeco(id)); }
    bool isFieldNew(int id) const { return isNew(newflag::kField(id)); }
    bool clearFieldNewFlag(int id) { return clearFlag(newflag::kField(id)); }

private:
    NewFlagManager() : SQLiteBase("new_flags") {}
};

} // namespace bramfin
