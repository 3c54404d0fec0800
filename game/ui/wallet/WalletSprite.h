#pragma once

#include "game/ui/controls/TouchableSprite.h"

namespace rill {
class Label;
}

namespace bramfin {

/// The plate with the player's coins and dia. A tap opens the dia shop, though not for a child or in the tutorial.
class WalletSprite : public TouchableSprite {
public:
    /// Builds its amounts once the picture is in place.
    static WalletSprite* create() {
        auto* wallet = rill::make<WalletSprite>();
        if (wallet)
            wallet->makeContents();
        return wallet;
    }
    bool init() override;

    /// These show the saved amounts. The full refresh writes the dia with the coins' separator, as the two refreshes
    /// of one amount do not: in German the dia then read "1.234" until the next count-up writes "1 234".
    void refresh();
    void refreshCoin();
    void refreshDia();

    /// A step of a count-up. The coins keep the scale of the last refresh.
    void setCoin(int amount);
    void setDia(int amount);

    virtual bool isOpenShopEnabled() const { return openShopEnabled_; }
    virtual void setOpenShopEnabled(bool enabled) { openShopEnabled_ = enabled; }

    void makeContents() override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    rill::Label* coinLabel_ = nullptr;
    rill::Label* diaLabel_ = nullptr;
    bool openShopEnabled_ = true;
};

} // namespace bramfin
