/*
 * Draws the wallet's two amounts and opens the dia shop when tapped. `makeContents` creates the
 * labels that every refresh and setter writes to, so it has to run before them. The refreshing
 * methods read the save, whereas `setCoin` and `setDia` show the number they are given, which lets
 * `WalletLayer` display a count in progress.
 */
#include "game/ui/wallet/WalletSprite.h"

#include "game/base/LanguageUtils.h"
#include "game/base/NumberUtil.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/SystemData.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Layout.h"
#include "game/ui/Router.h"

namespace bramfin {

namespace {

constexpr float kWidestCoins = 153;

// Anchored on the right, so the last digit stays put and longer amounts grow to the left.
Label* amountLabel(Node* wallet, Vec2 position) {
    Label* label = Label::createWithTTF("", LanguageUtils::getFontPath(), 30, Size::ZERO, rill::TextHAlignment::LEFT,
                                        rill::TextVAlignment::TOP);
    label->setColor(palette::kBrown);
    label->enableBold();
    return place(wallet, label, position, anchor::kRight);
}

} // namespace

bool WalletSprite::init() {
    return initWithFile(SystemData().isCoppaModeOn() ? "images/common_header_wallet_bg_coppa.png"
                                                     : "images/common_header_wallet_bg.png");
}

void WalletSprite::makeContents() {
    const bool child = SystemData().isCoppaModeOn();
    if (child)
        setHighlightEnabled(false);
    coinLabel_ = amountLabel(this, {197, 62});
    // In this mode the dia amount lines up with the coins at 197; otherwise it ends 33 points
    // earlier.
    diaLabel_ = amountLabel(this, {child ? 197.0f : 164.0f, 29});
    refresh();
}

void WalletSprite::refresh() {
    diaLabel_->setString(NumberUtil::formatCoin(E::getInstance()->getDiamond()));
    coinLabel_->setString(NumberUtil::formatCoin(E::getInstance()->getCoin()));
    // Fitted after the text is set, since the scale depends on how wide the new amount is.
    LabelUtil::fitScaleToWidth(coinLabel_, kWidestCoins);
}

void WalletSprite::refreshCoin() {
    coinLabel_->setString(NumberUtil::formatCoin(E::getInstance()->getCoin()));
    LabelUtil::fitScaleToWidth(coinLabel_, kWidestCoins);
}

void WalletSprite::refreshDia() {
    diaLabel_->setString(NumberUtil::formatDia(E::getInstance()->getDiamond()));
}

void WalletSprite::setCoin(int amount) {
    coinLabel_->setString(NumberUtil::formatCoin(amount));
}

void WalletSprite::setDia(int amount) {
    diaLabel_->setString(NumberUtil::formatDia(amount));
}

void WalletSprite::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    // A wallet that is out of sight is not tapped, though its place still lies under the finger.
    if (isPressed() && openShopEnabled_ && isVisible() && !SystemData().isCoppaModeOn() && TutorialStatus::isFinished())
        router::openDiaShop();
    // Called after the check above, which needs the pressed state as it was before the base class
    // handles the end of the touch.
    TouchableSprite::onTouchEnded(touch, event);
}

} // namespace bramfin
