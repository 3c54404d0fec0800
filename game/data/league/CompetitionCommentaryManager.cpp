#include "game/data/league/CompetitionCommentaryManager.h"

#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/master/MasterRecord.h"

namespace bramfin {

namespace {

enum class Section { Welcome = 1, Opponent = 2, Fish = 3, Rules = 4 };

int opponentType(const Competition& match) {
    if (match.getEnemyType() == Competition::EnemyType::Ordinary)
        return 1;
    return match.isBossMatch() ? 3 : 2;
}

int fishType(const B& fish) {
    if (fish.isLevelMax())
        return 4;
    const GrowthType size = fish.getGrowthType();
    return size == GrowthType::Micro ? 1 : size == GrowthType::Mini ? 2 : 3;
}

bool suits(const MasterRecord& line, const Competition& match, const B& fish) {
    switch (static_cast<Section>(line.getInt("section"))) {
    case Section::Welcome:
    case Section::Rules:
        return true;
    case Section::Opponent:
        return line.getInt("type") == opponentType(match);
    case Section::Fish:
        return line.getInt("type") == fishType(fish);
    }
    return false;
}

/// A record without takes is always due, so that every line that suits the match is said. The game's own lines each
/// come in several takes, of which one a match is said, so that the commentary does not repeat soon.
bool isDue(const MasterRecord& line, int turn) {
    const int takes = line.getInt("takes");
    return takes < 1 || turn % takes == line.getInt("take");
}

} // namespace

void CompetitionCommentaryManager::loadData() {
    lines_.clear();
    const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
    if (!match)
        return;
    B* fish = B::getInstance();
    const std::string league = LeagueManager::getInstance()->getLeague(match->getLeagueId())->getDisplayName();

    // A return match, after a loss or with a new fish, gets other takes too.
    const int turn = match->getId() + fish->getGeneration() + fish->getLoseCount();
    for (const MasterRecord& line : MasterRecord::load("commentary.json")) {
        if (!suits(line, *match, *fish) || !isDue(line, turn))
            continue;
        std::string words = line.getText("text");
        words = replaceLeagueNameTag(replaceCompetitionNumTag(words, match->getMatchNumber()), league);
        // The fish's name goes in last: it is the player's, and whatever it holds is said as it stands.
        lines_.push_back(replaceTollopNameTag(words, fish->getName()));
    }
}

} // namespace bramfin
