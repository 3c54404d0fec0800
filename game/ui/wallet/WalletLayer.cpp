/*
 * Counts the wallet up when a gain is announced. `listenFor` ties each currency's events to its
 * counter and works out where the count begins and ends; `countUp` then launches the pictures and
 * schedules `advance`, which ends in `finish`. Coins and dia count independently but share one
 * wallet, which slides away only when neither is counting. Amounts come from the save or from the
 * events, and nothing is written back.
 */
#include "game/ui/wallet/WalletLayer.h"

#include "game/data/player/E.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/wallet/WalletAnimation.h"
#include "game/ui/wallet/WalletSprite.h"

#include <cmath>

namespace bramfin {

/// All that differs between coins and dia.
struct WalletLayer::Currency {
    // Plain function pointers, so that both currencies can be compile-time constants.
    int (*saved)();
    void (WalletSprite::*display)(int);
    std::string_view icon;
    Vec2 slot; ///< Where its icon is on the wallet.
    EffectCue sound;
    std::string_view changed, increased, callback, withSave, withoutSave, heldBack;
    bool saysHowManyFly; ///< Its events carry "option_num".
};

namespace {

// From a picture's start to its landing, without its wait: 0.25 to spring out and 0.4 to fly.
constexpr float kFlightSeconds = 0.65f;
// Also the span over which the pictures set off. The last of eight lands at 0.65 + 0.5 * 7 / 8,
// about 1.09 seconds, just before the count ends at 1.15.
constexpr float kCountSeconds = 0.5f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kLingerSeconds = 1;

} // namespace

bool WalletLayer::init() {
    // Static, because the counters and the listeners keep its address after `init` has returned.
    static constexpr Currency kCoin{[] { return E::getInstance()->getCoin(); },
                                    &WalletSprite::setCoin,
                                    "images/common_icon_coin.png",
                                    {26, 62},
                                    SoundManager::playCoinSE,
                                    notif::kCoinChange,
                                    notif::kCoinIncrease,
                                    notif::kAddCoinAnimationCallback,
                                    notif::kCoinAnimationWithDBChange,
                                    notif::kCoinAnimationWithoutDBChange,
                                    notif::kCoinAnimationWithPreDecrement,
                                    true};
    static constexpr Currency kDia{[] { return E::getInstance()->getDiamond(); },
                                   &WalletSprite::setDia,
                                   "images/common_icon_diamond.png",
                                   {26, 29},
                                   SoundManager::playDiaSE,
                                   notif::kDiaChange,
                                   notif::kDiaIncrease,
                                   notif::kAddDiaAnimationCallback,
                                   notif::kDiaAnimationWithDBChange,
                                   notif::kDiaAnimationWithoutDBChange,
                                   notif::kDiaAnimationWithPreDecrement,
                                   false};
    wallet_ = WalletSprite::create();
    if (!Layer::init() || !wallet_)
        return false;
    place(this, wallet_, walletPosition(false), anchor::kTopRight)->setVisible(false);
    counters_ = {Counter{&kCoin}, Counter{&kDia}};
    for (Counter& counter : counters_)
        listenFor(counter);
    return true;
}

// The handlers keep a reference to the counter, which therefore has to stay in its place in
// `counters_`.
void WalletLayer::listenFor(Counter& counter) {
    const Currency& currency = *counter.currency;
    const auto onGain = [this, &currency](std::string_view name, std::function<void(int amount, int flying)> handler) {
        listen(this, name, [&currency, handler = std::move(handler)](rill::EventCustom* event) {
            const auto& payload = payloadOf(event);
            const int amount = rill::valueAt(payload, "num").asInt();
            // A coin event without "option_num" flies the usual number rather than failing on the missing key.
            const int asked = currency.saysHowManyFly && payload.contains("option_num")
                                  ? payload.at("option_num").asInt()
                                  : WalletAnimation::kFlyingCoins;
            // No pictures asked for: the wallet is left as it is, for whoever gave the coins to count them up.
            if (asked == 0)
                return;
            // A small gain sends one picture for each unit: 3 coins are 3 pictures, while 500 send
            // the number asked for.
            handler(amount, amount < WalletAnimation::kFlyingCoins ? amount : asked);
        });
    };
    // With 500 saved, none held back and a gain of 30, the count runs from 470 to 500.
    const auto countToSaved = [this, &counter](int amount, int flying) {
        const int to = counter.currency->saved() - counter.heldBack;
        countUp(counter, to - amount, to, flying);
    };
    const auto countOn = [this, &counter](int amount, int flying) {
        // During a count it goes on from the target, so that the earlier gain is not lost: at 120
        // on the way to 150, a gain of 20 makes the target 170.
        const int from = counter.counting ? counter.to : counter.shown;
        // Added up as a double and then limited to what an int holds, since two large ints could
        // overflow.
        countUp(counter, from, rill::saturate<int>(1.0 * from + amount), flying);
    };

    // What these announce is saved already, by the code that gave it (a new pattern's dia by the fish's growth), so
    // the wallet counts up to the saved amount and stores nothing: storing it here too would pay it twice.
    onGain(currency.increased, countToSaved);
    onGain(currency.withSave, countToSaved);
    onGain(currency.withoutSave, countOn);
    onGain(currency.heldBack, [&counter, countOn](int amount, int flying) {
        // On from what is shown, which may include a new rank's dia that are only saved as the screen is left.
        counter.heldBack = std::max(0, counter.heldBack - amount);
        countOn(amount, flying);
    });
    listen(this, currency.changed, [this, &counter] { refresh(counter); });
    // Copied, since the pointer leads to the poster's own function, which may be gone by the time
    // the count ends.
    listen(this, currency.callback, [&counter](rill::EventCustom* event) {
        counter.onCounted = *static_cast<const Callback*>(event->getUserData());
    });
}

// Catches up with whatever the save went through while the screen was away.
void WalletLayer::onEnter() {
    Layer::onEnter();
    for (Counter& counter : counters_)
        refresh(counter);
}

void WalletLayer::showWallet() {
    // From here on `slide` does nothing, and stopping the actions ends a slide that might still
    // hide the wallet.
    pinned_ = true;
    wallet_->stopAllActions();
    wallet_->setVisible(true);
    wallet_->setPosition(walletPosition(true));
}

void WalletLayer::setWalletTouchEnabled(bool enabled) {
    wallet_->setOpenShopEnabled(enabled);
}

void WalletLayer::holdBack(Counter& counter, int amount) {
    // Replaces an amount held back earlier instead of adding to it.
    counter.heldBack = amount;
    refresh(counter);
}

void WalletLayer::show(Counter& counter, int amount) {
    // More may be held back than is saved; the wallet then shows 0.
    counter.shown = std::max(0, amount);
    (wallet_->*counter.currency->display)(counter.shown);
}

// A running count keeps its pace and only gets a new target, so the number on show is not
// overwritten halfway.
void WalletLayer::refresh(Counter& counter) {
    counter.to = counter.currency->saved() - counter.heldBack;
    if (!counter.counting)
        show(counter, counter.to);
}

void WalletLayer::countUp(Counter& counter, int from, int to, int flying) {
    counter.to = to;
    // Without pictures there is no count to start. One already running takes over the new target
    // and calls the callback at its end; otherwise the target is shown at once.
    if (flying <= 0) {
        if (!counter.counting)
            finish(counter);
        return;
    }
    // Only a fresh count jumps to `from`. A gain during a count continues from the number in view,
    // with the time starting over.
    if (!std::exchange(counter.counting, true))
        show(counter, from);
    counter.from = counter.shown;
    counter.elapsed = 0;

    slide(true);
    for (int index = 0; index < flying; ++index)
        launch(*counter.currency, index, flying);
    // The event's name serves as the key, which differs between the currencies, so `advance` can
    // stop its own timer alone.
    schedule([this, &counter](float seconds) { advance(counter, seconds); }, counter.currency->increased);
}

void WalletLayer::advance(Counter& counter, float seconds) {
    counter.elapsed += seconds;
    // Stays at 0 until the first picture lands. From 100 to 200, the wallet shows 100 up to 0.65
    // seconds and 150 at 0.9.
    const double progress = std::clamp((counter.elapsed - kFlightSeconds) / kCountSeconds, 0.0f, 1.0f);
    show(counter, static_cast<int>(std::lerp(counter.from, counter.to, progress)));
    if (progress < 1)
        return;
    unschedule(counter.currency->increased);
    // Cleared before the check below, which would otherwise find this counter still busy and leave
    // the wallet out.
    counter.counting = false;
    if (std::ranges::none_of(counters_, &Counter::counting))
        slide(false);
    // Last, because the callback may start another count, whose `slide(true)` then cancels the
    // slide out.
    finish(counter);
}

void WalletLayer::finish(Counter& counter) {
    show(counter, counter.to);
    // Emptied before the call, so that it runs once and a callback set from within it is kept.
    callIfSet(std::exchange(counter.onCounted, {}));
}

/// One picture springs out of the middle of the screen and is drawn into the wallet.
void WalletLayer::launch(const Currency& currency, int index, int count) {
    // Spreads the pictures over a circle and over time: the third of eight has a share of 0.25, so
    // it springs out a quarter turn from the top and waits 0.125 seconds.
    const float share = static_cast<float>(index) / count;
    const Vec2 spread = Vec2(0, 90).rotateByAngle({}, 2 * rill::kPi * share);
    // Top right corner less the wallet's size is its bottom left, from which `slot` counts. The
    // resting place is used because the wallet may still be sliding in.
    const Vec2 slot = walletPosition(true) - wallet_->getContentSize().at(anchor::kTopRight) + currency.slot;

    Sprite* picture = place(this, sprite(currency.icon), kScreenCenter);
    run(picture, rill::EaseBackOut::create(rill::MoveBy::create(0.25f, spread)), delay(kCountSeconds * share),
        rill::EaseQuadraticActionIn::create(rill::MoveTo::create(kFlightSeconds - 0.25f, slot)),
        call([&currency] { currency.sound(); }), rill::RemoveSelf::create());
}

void WalletLayer::setTopRight(Vec2 topRight) {
    topRight_ = topRight;
    // A wallet in motion is left alone; the new corner applies from the next slide.
    if (wallet_->getNumberOfRunningActions() == 0)
        wallet_->setPosition(walletPosition(wallet_->isVisible()));
}

/// Its top right corner. The screens are laid out on the middle 640 points, and so is the wallet.
Vec2 WalletLayer::walletPosition(bool inView) const {
    // Out of view, the right edge lies one wallet's width past the screen's, so the left edge just
    // touches it.
    if (topRight_)
        return inView ? *topRight_ : Vec2(visibleRect().getMaxX() + wallet_->getContentSize().width, topRight_->y);
    // The middle 640 points end 320 from the centre, so 312 leaves a margin of 8, as at the top.
    // Out of view, the wallet's bottom edge lies on the screen's top edge.
    return {kScreenCenter.x + 312, kDesignSize.height + (inView ? -8 : wallet_->getContentSize().height)};
}

void WalletLayer::slide(bool intoView) {
    if (pinned_)
        return;
    // Drops a slide out that is still lingering, so that a new gain does not see the wallet leave.
    wallet_->stopAllActions();
    wallet_->setVisible(true);
    auto* move = rill::EaseQuadraticActionOut::create(rill::MoveTo::create(kSlideSeconds, walletPosition(intoView)));
    // Hidden only after the way out, which starts a second late so that the final amount can be
    // read.
    run(wallet_, delay(intoView ? 0 : kLingerSeconds), move, call([this, intoView] { wallet_->setVisible(intoView); }));
}

} // namespace bramfin
