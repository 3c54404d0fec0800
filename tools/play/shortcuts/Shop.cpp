/*
 * Opens the town and its shops, and steers how the store settles purchases. The store command
 * changes the one shared store, either opening or closing it or replacing the checkout that gives
 * the verdicts. Deferring leaves payments for a later "approves" to complete.
 */
#include "game/data/items/ConsumableItemManager.h"
#include "game/platform/store/Store.h"
#include "game/shop/dia/DiaShopBuyPopup.h"
#include "game/ui/Router.h"
#include "tools/play/Shortcuts.h"

namespace bramfin::play {
namespace {

Store::Checkout always(Store::State verdict) {
    // The verdict is captured by value, because the checkout is used after this function has
    // returned. It decides at once, whatever the product is.
    return [verdict](const Store::Product&, const auto& decide) { decide(verdict); };
}

void approveDeferred(Store* store) {
    for (const Store::Payment& payment : store->getPayments()) {
        // Payments in another state already have their verdict or wait for something else, so they
        // are left alone.
        if (payment.state == Store::State::Deferred)
            store->decide(payment, Store::State::Purchased);
    }
}

void steerStore(Player&, Command& args) {
    Store* store = Store::getInstance();
    const std::string order = args.word();
    if (order == "open" || order == "closed")
        store->setOpen(order == "open");
    else if (order == "asks")
        store->setCheckout(showStoreCheckout);
    else if (order == "fails" || order == "defers")
        store->setCheckout(always(order == "fails" ? Store::State::Failed : Store::State::Deferred));
    else if (order == "approves")
        approveDeferred(store);
    else
        throw Failure("the store is open or closed, or it asks, fails, defers or approves");
}

const Scenes scenes{{"town", [](Command& args) { return router::townScene(args.integerOr(0)); }}};

const Popups popups{
    {"dia-shop", [](Command&) { router::openDiaShop(); }},
    {"dia-machine", [](Command&) { router::openDiaMachine(); }},
    {"item-shop", [](Command&) { ConsumableItemManager::getInstance()->openItemShop(); }},
};

const Commands commands{{"store", steerStore}};

} // namespace
} // namespace bramfin::play
