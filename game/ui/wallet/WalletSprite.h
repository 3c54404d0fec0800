#pragma once

#include "game/ui/controls/TouchableSprite.h"

namespace rill {
class Label;
}

namespace bramfin {

/// The plate with the player's coins and dia. A tap opens the dia shop, though not for a child or in the tutorial.
class WalletSprite : public TouchableSprite {
public:
    static WalletSprite* create() { return rill::make<WalletSprite>(); }
    bool init() override;

    /// These show the saved amounts.
    void refresh();
    void refreshCoin();
    void refreshDia();

    void setCoin(int amount);
    void setDia(int amount);

    bool isOpenShopEnabled() const { return openShopEnabled_; }
    void setOpenShopEnabled(bool enabled) { openShopEnabled_ = enabled; }

private:
    void makeContents(bool child);
    void onTapped() override;

    rill::Label* coinLabel_ = nullptr;
    rill::Label* diaLabel_ = nullptr;
    bool openShopEnabled_ = true;
};

} // namespace bramfin
