#pragma once

#include "game/data/master/MasterRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace bramfin {

/// The rules of catching a new fish. It keeps no state: each call reads the master files that it needs.
class FishingManager {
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
        /// For whoever compares it with the current rod; false as read.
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

    FishingManager() = delete;

    /// Draws and stores the pattern, individual bonus, level cap and gender of a new fish. Gives the pattern's id, or
    /// 0 when the save fails.
    static int fishNewBramfin();

    /// Draws a pattern, and stores an individual bonus to go with it. The first catch with a new rod is one of that
    /// rod's own patterns, and patterns that were never found are likelier.
    static int drawPattern();
    static void drawIndividualBonus(std::string_view bonusList);
    static int drawGender();

    /// The rod that the player fishes with now.
    static RodData getRods();

    static PatternData parsePatternData(const MasterRecord& record);
    static std::vector<PatternData> getAllPatterns();
    static std::vector<PatternData> getFishablePatterns();

    /// An unknown id gives an empty record, and group 0.
    static PatternData getPatternData(int id);
    /// Of the last row with that id; 0 when there is none.
    static int getPatternGroupId(int id);

    static int getReFishingCount();
    static int incrementReFishingCount();

    /// The dia for the next try. The last price of the list holds from there on.
    static int getReFishingPrice();

    /// One of the fisherman's remarks on a catch of this rarity; empty when there is none.
    static std::string getResultText(int rarity);
};

} // namespace bramfin
