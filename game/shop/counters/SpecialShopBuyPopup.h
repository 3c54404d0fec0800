#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

class Buyable;
class ConsumableItem;
class Deco;

/// Shows a decoration or an item, sells it for dia, and presents what was bought.
class SpecialShopBuyPopup : public PopupBaseLayer {
public:
    static SpecialShopBuyPopup* create(Buyable* goods) { return rill::make<SpecialShopBuyPopup>(goods); }
    using PopupBaseLayer::init;
    bool init(Buyable* goods);

    /// Opens over the running screen. The answer comes once: true as soon as the purchase is saved, or else false as
    /// the popup closes.
    void showWithCallback(std::function<void(bool)> answer);

private:
    void addEffect(Node* window);
    MenuItemFile* makeBuyButton(int price);
    void buy();
    void didBuy();
    void present(const ConsumableItem& item);
    void present(const Deco& deco);
    void playCoinPackAnimation() const;
    void answer(bool bought);

    Buyable* goods_ = nullptr;
    ConsumableItem* item_ = nullptr; ///< The same, or null for a decoration.
    MyMenuItem* buyButton_ = nullptr;
    std::function<void(bool)> answer_;
};

} // namespace bramfin
