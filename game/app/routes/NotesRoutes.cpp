/*
 * Leads to the notebook, the pattern list and the ranking.
 */
#include "game/notes/book/FishingPatternListPopup.h"
#include "game/notes/book/NoteHomeScene.h"
#include "game/notes/ranking/RankingPopups.h"
#include "game/ui/Router.h"

namespace bramfin::router {

TownChildScene* notebookPage() {
    return NoteHomeScene::create();
}

void openFishingPatternList() {
    FishingPatternListPopup::create()->open();
}

void openRanking() {
    // All three conditions must hold: a player who is logged in but lacks one of the permissions
    // still gets the login popup.
    if (FBManager::isLoggedIn() && FBManager::hasReadPermissions() && FBManager::hasPublishPermission())
        RankingPopup::create()->open();
    else
        RankingLoginPopup::create()->open();
}

} // namespace bramfin::router
