#include "game/league/match/MatchEntry.h"

#include "game/data/career/MatchRules.h"
#include "game/league/match/CompetitionOpeningScene.h"
#include "game/league/match/CompetitionScene.h"
#include "game/league/result/CompetitionResultLoseScene.h"
#include "game/league/result/CompetitionResultScene.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/scene/Transitions.h"

namespace bramfin {

namespace {

std::string travelCaption() {
    return text("competitino_manager_move", "移動中...");
}

} // namespace

bool startMatch() {
    CompetitionManager* matches = CompetitionManager::getInstance();
    const std::optional<MatchSupport> support = matches->startCompetition();
    if (!support)
        return false;
    const bool ordinary = matches->getCurrentCompetition()->getEnemyType() == Competition::EnemyType::Ordinary;
    const int result = static_cast<int>(support->result);
    travelToScene(travelCaption(), ordinary ? CompetitionScene::createScene(support->supporterId, result)
                                            : CompetitionOpeningScene::createScene(support->supporterId, result));
    return true;
}

bool skipMatch() {
    if (!CompetitionManager::getInstance()->skipCompetition())
        return false;
    const career::MatchHeights heights = career::decideMatch(SupportResult::Failed);
    rill::Scene* next = heights.isWon() ? CompetitionResultScene::createScene(heights.own, 0, 0, heights.opponent)
                                        : CompetitionResultLoseScene::createScene(heights.own, heights.opponent);
    replaceScene(TransitionWithCharacter::createWithDuration(kTransitionSeconds, travelCaption(), next));
    return true;
}

} // namespace bramfin
