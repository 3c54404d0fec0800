#pragma once

#include <functional>

/// Has the running screen's wallet count up. None of this changes the save. A callback is called when the count has
/// ended; where there is no running screen, it is not.
namespace bramfin::WalletAnimation {

/// How many coins fly into the wallet for a large reward.
inline constexpr int kFlyingCoins = 8;

/// For an amount that the save already includes. With 0 for `flyingCoins`, nothing is animated.
void postCoinAnimationWithDBChange(int amount, int flyingCoins = kFlyingCoins, std::function<void()> onCounted = {});
void postDiaAnimationWithDBChange(int amount, std::function<void()> onCounted = {});

/// For an amount that `WalletLayer::showCoinPreDecremented` or its twin has held back.
void postCoinAnimationWithPreDecrement(int amount, std::function<void()> onCounted = {});
void postDiaAnimationWithPreDecrement(int amount, std::function<void()> onCounted = {});

/// Counts on from what is shown, whatever the save holds.
void postCoinAnimationWithoutDBChange(int amount);
void postDiaAnimationWithoutDBChange(int amount);

} // namespace bramfin::WalletAnimation
