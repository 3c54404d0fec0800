/*
 * Stands in for the router: shop and rank-up requests are recorded in test::routes for the tests
 * to read, and both share image functions return null.
 */
#include "tests/game/ui/Routes.h"

#include "game/ui/Router.h"
#include "game/ui/popups/AlertView.h"

namespace bramfin::router {

void openDiaShop(Callback /*onClosed*/) { // NOLINT(performance-unnecessary-value-param): the router's own signature
    ++test::routes.diaShopsOpened;
}

// The closing callback is moved into the alert.
void showPlayerRankUp(int rank, Callback onClosed) {
    test::routes.ranksPresented.push_back(rank);
    AlertView::create()->showWithCallback("Rank up", "", std::move(onClosed));
}

Sprite* retireShareImage() {
    return nullptr;
}

Sprite* leagueVictoryShareImage(const League* /*league*/) {
    return nullptr;
}

} // namespace bramfin::router
