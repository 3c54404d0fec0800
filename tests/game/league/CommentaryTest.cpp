/*
 * Checks which commentary lines a match gets. The match id and the power live on the shared B
 * instance, so each test sets them before a fresh manager is built and read.
 */
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/data/league/CompetitionCommentaryManager.h"
#include "tests/support/GameDataTest.h"

#include <set>

namespace bramfin {
namespace {

class Commentary : public test::GameDataTest {
protected:
    static std::vector<std::string> linesFor(int matchId) {
        B::getInstance()->setCompetitionId(matchId);
        return rill::RefPtr(CompetitionCommentaryManager::create())->getCommentaries();
    }

    // A stem has numbered takes, so a line passes if it equals any of _1 to _9 once the name tag
    // is filled in.
    static bool isTakeOf(const std::string& line, std::string_view stem) {
        for (int take = 1; take < 10; ++take) {
            if (line == replaceTollopNameTag(text(format("%s_%d", stem, take)), B::getInstance()->getName()))
                return true;
        }
        return false;
    }
};

TEST_F(Commentary, SpeaksOfTheOpponentAndTheFishAsTheyAre) {
    for (const auto& [matchId, stem] : {std::pair{1, "commentary_2_1"}, {8, "commentary_2_2"}, {5, "commentary_2_3"}})
        EXPECT_TRUE(isTakeOf(linesFor(matchId).at(1), stem)) << matchId;

    EXPECT_TRUE(isTakeOf(linesFor(1).at(2), "commentary_3_1"));
    B::getInstance()->setPower(1'000'000);
    EXPECT_TRUE(isTakeOf(linesFor(1).at(2), "commentary_3_4"));
}

TEST_F(Commentary, HasFourFilledLinesThatDoNotRepeatSoon) {
    std::set<std::string> heard;
    for (int matchId = 1; matchId <= 4; ++matchId) {
        const std::vector<std::string> lines = linesFor(matchId);
        EXPECT_EQ(lines.size(), 4u);
        // Asking twice for one match must give the same takes.
        EXPECT_EQ(lines, linesFor(matchId));
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("[["), std::string::npos) << line;
            // The set spans all four matches, so sixteen different lines are needed.
            EXPECT_TRUE(heard.insert(line).second) << line;
        }
    }
}

} // namespace
} // namespace bramfin
