#pragma once

#include "engine/core/Ref.h"
#include "game/data/database/SQLiteBase.h"
#include "game/data/fish/GrowthType.h"

#include <string>

namespace bramfin {

class MasterRecord;

/// The fish that won a league, as it was on the day.
struct LeagueVictoryRecord {
    std::string name;
    int generation = 0;
    int gender = 0;
    int patternId = 0;
    /// In centimetres.
    int jumpHeight = 0;
    GrowthType growthType{};
};

/// One league. The extra leagues share one map, and have no medal and no short name.
class League : public rill::Ref, public SQLiteBase {
public:
    explicit League(const MasterRecord& record);

    static constexpr bool isExtraLeagueId(int id) { return id >= kExtraLeagueBase; }

    virtual int getId() const { return id_; }
    virtual std::string getName() const { return name_; }
    virtual std::string getMedalName() const { return medalName_; }
    virtual std::string getShortName() const { return shortName_; }
    bool isExtraLeague() const { return isExtraLeagueId(id_); }

    /// The name of a normal league; the common title and a number for an extra one.
    std::string getDisplayName() const;

    /// The number in the names of the league's pictures: the extra leagues share one set.
    int getMapId() const { return mapIdOf(id_); }
    static int mapIdOf(int leagueId);
    std::string getMapPositionFile() const;

    /// Enters the current fish in the notebook as this league's champion.
    bool saveVictoryRecord(int jumpHeight) const;

    /// The first champion; an empty record when there is none.
    LeagueVictoryRecord loadVictoryRecord() const;

private:
    static constexpr int kExtraLeagueBase = 100;

    int id_;
    std::string name_;
    std::string medalName_;
    std::string shortName_;
};

} // namespace bramfin
