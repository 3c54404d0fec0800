/*
 * Shows the next step of the story with its rewards, or the extra league while unlocking is
 * suspended, over a single green button. UnlockManager is asked for both the contents and the
 * button while the popup is being built. The button closes the popup, unless an unlock is pending:
 * then it records the unlock event as the game's state and changes to that event's scene. The
 * league names are worked out here for the pond's menu as well.
 */
#include "game/home/menu/StoryGoalPopup.h"

#include "game/base/Text.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/league/UnlockManager.h"
#include "game/data/system/GameStateManager.h"
#include "game/ui/Router.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

// Breaks go between the rewards and not after the last, and a step without rewards gives an empty
// string. With the Japanese texts, a background, new patterns and one feature make 1 + 2 + 1 = 4
// lines.
std::string listRewards(const UnlockData& step) {
    std::string list;
    const auto add = [&list](const std::string& line) { list += (list.empty() ? "" : "\n") + line; };
    if (step.backgroundId != 0)
        add(text("story_goal_popup_reward_new_field", "・新しいフィールド背景"));
    // However many patterns the step brings, they share one entry.
    if (!step.patternIds.empty())
        add(text("story_goal_popup_reward_new_pattern", "・新しい模様のトロップが\nつれるようになる"));
    // The features come from the manager's next unlock and not from `step`, so the list is
    // consistent only if `step` is that same unlock, as it is when init passes it.
    for (const std::string& feature : UnlockManager::getInstance()->getNextUnlockFeatureNames())
        add(format(text("story_goal_popup_reward_new_feature_list", "・%s"), feature));
    return list;
}

void addGoal(Node* window, std::string_view picture, std::string_view words) {
    place(window, sprite(picture), {287, 566});
    place(window, bodyLabel(words, 28), {286, 425});
}

// The picture follows the id of `step`, but the league's name is looked up through the manager.
// Another step than the next one would get a picture and a name that do not belong together.
void showStep(Node* window, const UnlockData& step) {
    addGoal(window, format("images/illust_target_%d.png", step.id),
            format(text("story_goal_popup_goal_desc", "%sを\nクリアしよう！"), goalLeagueName()));
    Node* box = place(window, sprite("images/home_menu_target_value_bg.png"), {286, 262});
    // The caption stays on the box's tab: French "Récompenses" is 139 wide, as is the Spanish one, against 110.
    place(box, fit(bodyLabel(text("story_goal_popup_reward", "クリア\n報酬"), 20), {110, 56}), {24, 170},
          anchor::kLeft);
    // Japanese needs it: its longest list runs to four lines, 132 high, against 124.
    place(box, fit(leftAligned(bodyLabel(listRewards(step), 23)), {420, 124}), {31, 76}, anchor::kLeft);
}

void showExtraLeague(Node* window) {
    addGoal(window, "images/illust_target_101.png",
            format(text("menu_popup_goal_desc", "%sを\nクリアしよう！"), extraLeagueName()));
    const std::string detail =
        text("tutorial_popup_detail_extra_league",
             "アップデートで新しいリーグが\n追加されるまで、\nエクストラリーグに挑戦！\n賞品をゲットしよう！");
    Node* box = place(window, sprite("images/home_menu_target_value_bg_ex.png"), {286, 260});
    Label* words = bodyLabel(detail, 22);
    // The box is fixed and the text shrinks to fit it, so a longer translation stays within the
    // background.
    words->setDimensions(430, 148);
    words->setAlignment(rill::TextHAlignment::LEFT, rill::TextVAlignment::CENTER);
    words->setOverflow(Label::Overflow::Shrink);
    place(box, words, {235, 94});
}

} // namespace

std::string extraLeagueName() {
    return text("tutorial_popup_title_extra_league", "エクストラリーグ");
}

std::string goalLeagueName() {
    const UnlockManager* goals = UnlockManager::getInstance();
    const League* league =
        goals->isAllUnlocked() ? nullptr : LeagueManager::getInstance()->getLeague(goals->getNextUnlockNeedLeagueId());
    return league ? league->getDisplayName() : extraLeagueName();
}

bool StoryGoalPopup::init() {
    if (!PopupBaseLayer::init())
        return false;

    constexpr Vec2 kCaption{248, 49};
    const UnlockManager* goals = UnlockManager::getInstance();
    Node* window = addWindow({572, 754}, skin::kPopup, {kScreenCenter.x, 567});
    place(window, bodyLabel(text("story_goal_popup_title", "ストーリー目標"), 34), {286, 715});
    // While unlocking is suspended there is no next step to show, neither its picture nor its league: the extra league
    // stands in for it, in whatever league the player is.
    if (goals->isUnlockSuspended())
        showExtraLeague(window);
    else
        showStep(window, goals->getNextUnlock());

    MenuItemFile* button =
        goals->hasPendingUnlock()
            ? largeGreenButton(
                  text("story_goal_popup_unlock", "達成する"), [this] { startUnlockEvent(); }, kCaption)
            : largeGreenButton(
                  text("story_goal_popup_ok", "OK"), [this] { close(); }, kCaption);
    place(window, button, {286, 89});
    return true;
}

void StoryGoalPopup::startUnlockEvent() {
    const int id = UnlockManager::getInstance()->getNextUnlockId();
    // The state is saved before the scene changes, and with the same id that the scene is given,
    // so the record and the event on screen agree.
    GameStateManager::saveState(GameStateManager::State::STATE_UNLOCK_EVENT, id);
    irisToScene(router::unlockEventScene(id, false));
}

} // namespace bramfin
