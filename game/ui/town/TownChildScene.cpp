/*
 * Lays out a town screen with its header and counters, and leads from a counter to the screen
 * behind it. A tap reaches enter, which shuts out further taps, clears the counter's new mark and
 * pushes the next screen. When this layer has finished entering again, onEnterTransitionDidFinish
 * lets taps through and runs the callback that enter stored.
 */
#include "game/ui/town/TownChildScene.h"

#include "game/data/player/NewFlagManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/town/TownDetailSceneBase.h"

namespace bramfin {
namespace {

constexpr std::string_view kBadgeName = "new_icon";
// Puts the header's background beneath the board, although init has already placed the board by
// then.
constexpr int kBehindBoard = -1;

} // namespace

bool TownChildScene::init() {
    if (!Layer::init())
        return false;
    place(this, sprite("images/town_top_ui_base.png"), {426, 400});
    return true;
}

void TownChildScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    tapsEnabled_ = true;
    // Empty unless a counter was entered, and emptied before the call so that it runs once for
    // each visit.
    if (onBack_)
        std::exchange(onBack_, {})();
}

Label* TownChildScene::setHeader(std::string_view background, std::string_view titleIcon, std::string_view title,
                                 std::string_view description) {
    place(this, sprite(background), {426, 948}, kBehindBoard);
    Sprite* plate = place(this, sprite("images/town_top_title_bg.png"), {426, 786});
    place(plate, sprite(titleIcon), {44, 44});
    LabelUtil::addOutlineBehind(place(plate, fit(outlinedLabel(title, 30), 250), {216, 41}));
    return place(this, fit(bodyLabel(description, 21), {580, 60}), {426, 718});
}

MenuItemFile* TownChildScene::addCounter(const Counter& counter, Vec2 position) {
    // The handler holds its own copies, since the counter passed in may be gone by the time of a
    // tap.
    const auto onTap = [this, flag = std::string(counter.newFlag), makeScreen = counter.makeScreen,
                        onBack = counter.onBack](MyMenuItem* item) { enter(item, flag, makeScreen, onBack); };
    Node* parent = menu_ ? static_cast<Node*>(menu_) : this;
    MenuItemFile* button = place(parent, repeatable(MenuItemFile::create(counter.button, onTap)), position);
    place(button, sprite(counter.icon), {113, 91});
    place(button, bodyLabel(counter.caption, 26), {113, -30});
    // A counter with an empty flag name never carries a badge.
    if (!counter.newFlag.empty() && NewFlagManager::getInstance()->isNew(counter.newFlag))
        place(button, NewIcon::create(28, true), {203, 174})->setName(kBadgeName);
    return button;
}

void TownChildScene::enter(Node* button, const std::string& newFlag, const std::function<rill::Scene*()>& makeScreen,
                           const std::function<void()>& onBack) {
    // The first tap wins: a second one, on any counter, is dropped until this screen has been
    // entered again.
    if (!std::exchange(tapsEnabled_, false))
        return;
    if (Node* badge = button->getChildByName(kBadgeName))
        badge->removeFromParent();
    if (!newFlag.empty()) {
        // The flag is cleared before the town refreshes its icons, so that they are redrawn from
        // the new state.
        NewFlagManager::getInstance()->clearFlag(newFlag);
        if (town_)
            town_->refreshNewIcons();
    }
    onBack_ = onBack;
    pushSceneWithFade(makeScreen(), kTownFadeSeconds);
}

} // namespace bramfin
