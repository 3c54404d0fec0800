/*
 * Holds a match's coins and diamonds back from the wallet's display, and plays the breeder's gauge
 * from its entry to its exit.
 */
#include "game/league/result/RewardHandout.h"

#include "game/data/player/E.h"
#include "game/ui/gauges/PlayerGageBase.h"
#include "game/ui/wallet/WalletLayer.h"

namespace bramfin::RewardHandout {

namespace {

// LeagueVictoryScene::showBonusPopupFirst works out its coins by the same call. The two must
// agree, or the wallet would be given back another amount than was held back.
int coinsShown(const MatchReward& reward) {
    return E::getInstance()->calcAddableCoin(reward.coins, CoinSource::Match);
}

} // namespace

void holdBackWallet(BaseScene* screen, const MatchReward& reward) {
    screen->getWallet()->showCoinPreDecremented(coinsShown(reward));
    screen->getWallet()->showDiaPreDecremented(reward.diamonds);
}

void showBreederRankGage(BaseScene* screen, Callback onFinished, int z) {
    constexpr Vec2 kLift{0, 400};
    // Starts at y 1472 and comes down 400 to rest at 1072.
    auto* gauge = place(screen, PlayerGageBase::createHeaderGage(), Vec2{248, 1072} + kLift, z);
    // Set before the gauge can start to fill. `onFinished` runs only once the gauge is lifted away
    // again.
    gauge->setAnimationFinishedCallback([gauge, kLift, onFinished = std::move(onFinished)] {
        run(gauge, delay(0.3f), rill::EaseBackIn::create(rill::MoveBy::create(0.3f, kLift)), call(onFinished));
    });
    run(gauge, rill::EaseBackOut::create(rill::MoveBy::create(0.5f, -kLift)),
        call([gauge] { gauge->startAnimation(); }));
}

} // namespace bramfin::RewardHandout
