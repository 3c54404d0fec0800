#pragma once

#include "game/services/store/InAppPurchaseManager.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

class DiaShopBuyPopupDelegate {
public:
    /// The pack that the popup offered has been credited.
    virtual void didBuy(const InAppPurchaseManager::IAPItemData& item) = 0;

protected:
    ~DiaShopBuyPopupDelegate() = default;
};

/// A popup whose OK button buys one product from the store. The button answers once, and again whenever the purchase
/// has come to nothing.
class DiaShopBuyPopupBase : public PopupBaseLayer {
public:
    /// It must outlive the popup's stay on the screen.
    void setDelegate(DiaShopBuyPopupDelegate* delegate) { delegate_ = delegate; }

protected:
    using PopupBaseLayer::init;
    bool init(InAppPurchaseManager::IAPItemData item);

    const InAppPurchaseManager::IAPItemData& getItem() const { return item_; }
    DiaShopBuyPopupDelegate* getDelegate() const { return delegate_; }
    void setOkButton(MyMenuItem* button) { okButton_ = button; }

    void startPurchase();

    /// What makes the OK button work again. It may outlive the popup's stay on the screen.
    Callback rearming() const;

private:
    InAppPurchaseManager::IAPItemData item_;
    DiaShopBuyPopupDelegate* delegate_ = nullptr;
    RefPtr<MyMenuItem> okButton_;
};

} // namespace bramfin
