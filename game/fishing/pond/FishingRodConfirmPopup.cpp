/*
 * Builds a window with the rod and two buttons, and leads both buttons and the back key into
 * answer(), which closes the popup and passes on a yes or a no.
 */
#include "game/fishing/pond/FishingRodConfirmPopup.h"

#include "game/data/fishing/FishingManager.h"
#include "game/ui/controls/MenuItemFile.h"

namespace bramfin {

bool FishingRodConfirmPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({572, 594}, skin::kPopup);
    place(window, bodyLabel(text("fishing_scene_select_title", "つり"), 32), {286, 553});
    Sprite* stand = place(window, sprite("images/fishing_rod_base.png"), {286, 366});
    place(stand, sprite("images/fishing_rod_icon.png"), {229, 157});
    place(stand, bodyLabel(FishingManager::create()->getRods().name, 30), {228, 53});
    place(window, bodyLabel(text("fishing_scene_select_body", "このつりざおにしますか？"), 28), {290, 194});

    place(window,
          greenButtonAt(text("fishing_scene_select_cancel", "えらびなおす"), [this] { answer(false); }, {119, 49}),
          {158, 88});
    place(window, greenButtonAt(text("fishing_scene_select_ok", "これにする"), [this] { answer(true); }, {119, 49}),
          {414, 88});
    return true;
}

void FishingRodConfirmPopup::showWithCallback(std::function<void(bool)> answer) {
    open({});
    answer_ = std::move(answer);
}

void FishingRodConfirmPopup::onBackKey() {
    answer(false);
}

void FishingRodConfirmPopup::answer(bool accepted) {
    // A second tap or a back key after the popup has closed must not answer again.
    if (isClosed())
        return;
    close();
    // The callback is moved out before it is called, so the popup no longer holds it while it
    // runs, and it cannot be told twice. An empty one is skipped.
    if (auto told = std::exchange(answer_, {}))
        told(accepted);
}

} // namespace bramfin
