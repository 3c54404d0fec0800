#include "game/league/result/RewardHandout.h"

#include "game/data/player/E.h"
#include "game/ui/gauges/PlayerGageBase.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/wallet/WalletAnimation.h"
#include "game/ui/wallet/WalletLayer.h"

namespace bramfin::RewardHandout {

namespace {

int coinsShown(const MatchReward& reward) {
    return E::getInstance()->calcAddableCoin(reward.coins, CoinSource::Match);
}

/// Takes the next reward out of `left` and puts it into the popup. False when there is none.
bool changeToNext(CommonBonusPopup* popup, MatchReward& left) {
    if (const int dia = std::exchange(left.diamonds, 0); dia > 0) {
        popup->changeToDia(dia);
        WalletAnimation::postDiaAnimationWithPreDecrement(dia);
    } else if (left.supportZelkieId > 0) {
        popup->changeToSupportZelkie(std::exchange(left.supportZelkieId, 0));
    } else if (left.decorationId > 0) {
        popup->changeToDeco(std::exchange(left.decorationId, 0));
    } else if (left.candy > 0) {
        popup->changeToCandy(std::exchange(left.candy, 0));
    } else {
        return false;
    }
    return true;
}

using Next = CommonBonusPopup::Next;

Next showRest(MatchReward left, Next afterLast) {
    return [left, afterLast = std::move(afterLast)](CommonBonusPopup* popup) mutable {
        if (changeToNext(popup, left))
            popup->startEffect(showRest(left, afterLast));
        else
            afterLast(popup);
    };
}

void showAll(std::string_view title, const MatchReward& reward, Next afterLast) {
    const int coins = coinsShown(reward);
    CommonBonusPopup::createForCoin(title, coins)->show(showRest(reward, std::move(afterLast)));
    WalletAnimation::postCoinAnimationWithPreDecrement(coins);
}

Next closeThen(Callback onClosed) {
    return [onClosed = std::move(onClosed)](CommonBonusPopup* popup) {
        popup->close();
        onClosed();
    };
}

} // namespace

void holdBackWallet(BaseScene* screen, const MatchReward& reward) {
    screen->getWallet()->showCoinPreDecremented(coinsShown(reward));
    screen->getWallet()->showDiaPreDecremented(reward.diamonds);
}

void showBreederRankGage(BaseScene* screen, Callback onFinished, int z) {
    constexpr Vec2 kLift{0, 400};
    auto* gauge = place(screen, PlayerGageBase::createHeaderGage(), Vec2{248, 1072} + kLift, z);
    gauge->setAnimationFinishedCallback([gauge, kLift, onFinished = std::move(onFinished)] {
        run(gauge, delay(0.3f), rill::EaseBackIn::create(rill::MoveBy::create(0.3f, kLift)), call(onFinished));
    });
    run(gauge, rill::EaseBackOut::create(rill::MoveBy::create(0.5f, -kLift)),
        call([gauge] { gauge->startAnimation(); }));
}

void show(std::string_view title, const MatchReward& reward, Callback onFinished) {
    showAll(title, reward, closeThen(std::move(onFinished)));
}

} // namespace bramfin::RewardHandout
