#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace bramfin {

/// The rules of catching a new fish. It keeps no state: each call reads the master files that it needs. One is made
/// per use.
class FishingManager : public rill::Ref {
public:
    static constexpr int kGoldPatternId = 99;

    struct PatternData {
        int id = 0;
        std::string name;
        std::string desc;
        /// The weight in the draw.
        int freq = 0;
        /// The ids of the individual bonuses that it may come with, joined by commas.
        std::string bonusList;
        int groupId = 0;
        /// The first rod that can catch it.
        int unlockRodId = 0;
        /// Whether the current rod can catch it: set only within the draw, false elsewhere.
        bool catchable = false;
        int noteId = 0;
    };

    struct RodData {
        int id = 1;
        std::string name;
        /// The story goal that gives it.
        int unlockGoalId = 0;
        int goldBramfinPer = 0;
    };

    static FishingManager* create() { return rill::make<FishingManager>(); }
    bool init() { return true; }

    /// Draws and stores the pattern, individual bonus, level cap and gender of a new fish. Gives the pattern's id, or
    /// 0 when the save fails.
    int fishNewBramfin() const;

    /// Draws a pattern, and stores an individual bonus to go with it. The first catch with a new rod is one of that
    /// rod's own patterns, and patterns that were never found are likelier.
    int drawPattern() const;
    int drawGender() const;

    /// An unknown id gives an empty record.
    PatternData getPatternData(int id) const;
    PatternData parsePatternData(const rill::ValueMap& row) const;
    void drawIndividualBonus(std::string_view bonusList) const;

    /// The rod that the player fishes with now.
    RodData getRods() const;

    /// Of the last row with that id; 0 when there is none.
    static int getPatternGroupId(int id);

    std::vector<PatternData> getAllPatterns() const;
    std::vector<PatternData> getFishablePatterns() const;

    int getReFishingCount() const;
    int incrementReFishingCount() const;

    /// The dia for the next try. The last price of the list holds from there on.
    int getReFishingPrice() const;

    /// One of the fisherman's remarks on a catch of this rarity; empty when there is none.
    std::string getResultText(int rarity) const;

private:
    struct Drawn {
        int id;
        std::string bonusList;
    };

    Drawn drawn(int patternId) const;
    Drawn drawPatternData() const;
};

} // namespace bramfin
