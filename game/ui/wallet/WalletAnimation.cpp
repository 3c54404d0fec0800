/*
 * Turns each request into events that a `WalletLayer` listens for. `postCoins` and `postDia` do
 * the posting, and the public functions choose the event.
 */
#include "game/ui/wallet/WalletAnimation.h"

#include "game/base/Notifications.h"

namespace bramfin::WalletAnimation {

namespace {

void postCoins(const char* event, int amount, int flyingCoins, std::function<void()> onCounted) {
    // The callback goes first, so that the wallet has it when the count starts, even one that ends
    // at once. The event carries only the address of this parameter, so a listener must copy the
    // function while it is being called.
    if (onCounted)
        post(notif::kAddCoinAnimationCallback, &onCounted);
    post(event, {{"num", rill::Value(amount)}, {"option_num", rill::Value(flyingCoins)}});
}

// As for coins, but no number of pictures is sent; the wallet falls back on `kFlyingCoins`.
void postDia(const char* event, int amount, std::function<void()> onCounted) {
    if (onCounted)
        post(notif::kAddDiaAnimationCallback, &onCounted);
    post(event, {{"num", rill::Value(amount)}});
}

} // namespace

void postCoinAnimationWithDBChange(int amount, int flyingCoins, std::function<void()> onCounted) {
    postCoins(notif::kCoinAnimationWithDBChange, amount, flyingCoins, std::move(onCounted));
}

void postDiaAnimationWithDBChange(int amount, std::function<void()> onCounted) {
    postDia(notif::kDiaAnimationWithDBChange, amount, std::move(onCounted));
}

void postCoinAnimationWithPreDecrement(int amount, std::function<void()> onCounted) {
    postCoins(notif::kCoinAnimationWithPreDecrement, amount, kFlyingCoins, std::move(onCounted));
}

void postDiaAnimationWithPreDecrement(int amount, std::function<void()> onCounted) {
    postDia(notif::kDiaAnimationWithPreDecrement, amount, std::move(onCounted));
}

void postCoinAnimationWithoutDBChange(int amount) {
    postCoins(notif::kCoinAnimationWithoutDBChange, amount, kFlyingCoins, {});
}

void postDiaAnimationWithoutDBChange(int amount) {
    postDia(notif::kDiaAnimationWithoutDBChange, amount, {});
}

} // namespace bramfin::WalletAnimation
