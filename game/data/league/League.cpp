/*
 * Describes one league: its names, its map file and the fish that won it. Normal leagues read
 * their names from the master file, while extra leagues build theirs from the id and share one
 * place on the map. Each victory adds a row to a table, from which loadVictoryRecord reads back
 * the earliest.
 */
#include "game/data/league/League.h"

#include "game/base/LanguageUtils.h"
#include "game/base/Text.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/Y.h"

namespace bramfin {

League::League(const MasterRecord& record)
    : SQLiteBase("victory_bramfin_data"), id_(record.getInt("id")), name_(record.getText("name")) {
    if (!isExtraLeague()) {
        medalName_ = record.getText("medal_name");
        shortName_ = record.getText("short_name");
    }
}

std::string League::getDisplayName() const {
    if (!isExtraLeague())
        return name_;
    // The id counts up from kExtraLeagueBase, so base plus 3 reads "エクストラリーグ3"; other languages
    // get a space before the number.
    return text("tutorial_popup_title_extra_league", "エクストラリーグ") +
           (LanguageUtils::isNonJapaneseLanguage() ? " " : "") + std::to_string(id_ - kExtraLeagueBase);
}

int League::mapIdOf(int leagueId) {
    return isExtraLeagueId(leagueId) ? Y::kFirstExtraLeagueId : leagueId;
}

std::string League::getMapPositionFile() const {
    if (!isExtraLeague())
        return format("json/league/map/league_map_position_%d.json", id_);
    // The number comes from the player's current extra league and not from id_, because mapIdOf
    // folds all extra leagues into the first.
    return format("json/league/map/ex/league_map_position_ex_%d.json",
                  Y::getInstance()->getExtraLeagueId() - kExtraLeagueBase);
}

bool League::saveVictoryRecord(int jumpHeight) const {
    Transaction transaction;
    B* fish = B::getInstance();
    // Values are bound by position, so they must follow the order of the columns. Binding also
    // lets the player's chosen name hold quotes without breaking the statement.
    SQLiteBase::execute("INSERT INTO victory_bramfin_data "
                        "(name, generation, gender, pattern_id, jump_height, growth_type, league_id) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)",
                        {fish->getName(), fish->getGeneration(), fish->getGender(), fish->getPatternId(), jumpHeight,
                         static_cast<int>(fish->getGrowthType()), id_});
    NewFlagManager::getInstance()->setFlag(newflag::kNoteLeagueItem(id_));
    NewFlagManager::getInstance()->setFlag(newflag::kNoteLeague);
    return transaction.commit();
}

LeagueVictoryRecord League::loadVictoryRecord() const {
    LeagueVictoryRecord champion;
    // A later win of the same league adds a row but does not replace the first champion. Without a
    // row the callback never runs, and the record keeps its defaults.
    SQLiteBase::query("SELECT name, generation, gender, pattern_id, jump_height, growth_type "
                      "FROM victory_bramfin_data WHERE league_id=? ORDER BY rowid LIMIT 1",
                      {id_}, [&](const SQLiteStatement& row) {
                          champion = {row.columnText(0), row.columnInt(1), row.columnInt(2),
                                      row.columnInt(3),  row.columnInt(4), static_cast<GrowthType>(row.columnInt(5))};
                      });
    return champion;
}

} // namespace bramfin
