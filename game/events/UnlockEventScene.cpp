/*
 * Tells the story of a reached goal, whose id also selects the talk in the story file. A story
 * that is not resumed is begun in the career right after it has loaded. When a line carries an
 * effect, a popup lists the rewards, the pond spirit's gain follows, and then the talk goes on. At
 * the end the career decides between retirement and home.
 */
#include "game/events/UnlockEventScene.h"

#include "game/data/career/MatchRules.h"
#include "game/data/league/UnlockManager.h"
#include "game/events/PondSpiritNotice.h"
#include "game/services/sound/SoundManager.h"
#include "game/story/TalkTitleSprite.h"
#include "game/ui/Router.h"
#include "game/ui/popups/CommonImagePopup.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

/// What a goal opens, a line for each.
std::string listRewards(int unlockId) {
    const UnlockManager* goals = UnlockManager::getInstance();
    const UnlockData goal = goals->getUnlock(unlockId);
    std::vector<std::string> rewards;
    if (goal.backgroundId != 0)
        rewards.push_back(text("unlock_event_new_field", "あたらしい いけ"));
    // An id of 0 or an empty pattern list means that the goal opens nothing of that kind, so no
    // line is added for it.
    if (!goal.patternIds.empty())
        rewards.push_back(text("unlock_event_new_pattern", "あたらしい もようが つれる さお"));
    for (std::string& feature : goals->getUnlockFeatureNames(unlockId))
        rewards.push_back(std::move(feature));

    std::string list;
    // The break goes in front of every line but the first, so none trails at the end: "A" and "B"
    // give "A\nB", and no rewards give an empty string.
    for (const std::string& reward : rewards)
        list += (list.empty() ? "" : "\n") + reward;
    return list;
}

} // namespace

bool UnlockEventScene::init(int unlockId, bool resumed) {
    if (!TalkBaseScene::init("unlock_event_story.json", kPositionFile, unlockId))
        return false;
    // Kept because the reward popup needs the id long after init() has returned.
    unlockId_ = unlockId;
    if (!resumed)
        career::beginUnlockStory(unlockId);
    SoundManager::playEventBGM();
    getTitleSprite()->setTitle(text("unlock_event_scene_title", "もくひょう たっせい！"));
    return true;
}

void UnlockEventScene::effectTriggerAfterText() {
    if (getTalkManager().getCurrentTalkData()->effectTriggerAfter == 0) {
        finishEffectAfterText();
        return;
    }
    SoundManager::playGetItemSE();
    // The callbacks are nested so that the steps follow one another: the popup leads to the pond
    // spirit, and only the spirit's callback lets the talk go on.
    CommonImagePopup::create(text("unlock_event_reward_title", "クリア ほうしゅう"), listRewards(unlockId_),
                             "images/event_result_goal.png")
        ->open([this] { showPondSpiritGain([this] { finishEffectAfterText(); }); });
}

void UnlockEventScene::endEvent() {
    // The call both leaves the story and returns the next step, so it is made once and its result
    // tested directly.
    if (career::leaveUnlockStory().place == NextStep::Place::Retirement)
        fadeToScene(router::retirementScene(), 3);
    else
        fadeToScene(router::homeLoadingScene(), 0.6f);
}

} // namespace bramfin
