#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

#include <array>

namespace bramfin {

/// The dia shop, with a page of packs and a page for the tickets that come with them. Purchases are credited while it
/// is open, those that an earlier visit left unfinished too.
class DiaShopBaseLayer : public PopupBaseLayer {
public:
    static DiaShopBaseLayer* create() { return rill::make<DiaShopBaseLayer>(); }
    bool init() override;

private:
    enum Page { kPacks, kTickets };

    void addTab(Page page, std::string_view caption, float x);
    void showPage(Page page);

    void didShownAlert() override;
    void runOpeningChecks();
    void checkAccount();
    void showTerms();
    void checkUnValidatedItem();
    void creditPurchases();
    void listenToStore();

    Node* window_ = nullptr;
    Node* page_ = nullptr;
    std::array<MenuItemFile*, 2> tabs_{};
};

} // namespace bramfin
