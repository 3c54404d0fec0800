#pragma once

#include "engine/scene/Layer.h"

#include <array>
#include <optional>

namespace bramfin {

class WalletSprite;

/// A screen's wallet, at its top right. When the player gains something it slides in, if it is not there already,
/// and counts up while coins or dia fly into it. It only ever reads the save.
class WalletLayer : public rill::Layer {
public:
    static WalletLayer* create() { return rill::make<WalletLayer>(); }
    bool init() override;
    void onEnter() override;

    /// Puts it in view at once, to stay.
    void showWallet();

    /// Where its top right corner comes to rest, for a screen whose own header takes the top of the screen. Below the
    /// top it comes in from the right-hand side.
    void setTopRight(rill::Vec2 topRight);

    /// Whether a tap may open the dia shop.
    void setWalletTouchEnabled(bool enabled);

    /// Shows that much less than is saved, until a count-up "WithPreDecrement" hands it over.
    void showCoinPreDecremented(int amount) { holdBack(counters_[0], amount); }
    void showDiaPreDecremented(int amount) { holdBack(counters_[1], amount); }

private:
    struct Currency;

    struct Counter {
        const Currency* currency = nullptr;
        int shown = 0;
        int heldBack = 0;
        int from = 0;
        int to = 0;
        float elapsed = 0;
        bool counting = false;
        std::function<void()> onCounted;
    };

    void listenFor(Counter& counter);
    void holdBack(Counter& counter, int amount);
    void show(Counter& counter, int amount);
    void refresh(Counter& counter);
    void countUp(Counter& counter, int from, int to, int flying);
    void advance(Counter& counter, float seconds);
    void finish(Counter& counter);
    void launch(const Currency& currency, int index, int count);
    rill::Vec2 walletPosition(bool inView) const;
    void slide(bool intoView);

    WalletSprite* wallet_ = nullptr;
    std::array<Counter, 2> counters_;
    std::optional<rill::Vec2> topRight_;
    bool pinned_ = false;
};

} // namespace bramfin
