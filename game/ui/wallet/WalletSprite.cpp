#include "game/ui/wallet/WalletSprite.h"

#include "game/base/NumberUtil.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/SystemData.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Layout.h"
#include "game/ui/Router.h"

namespace bramfin {

namespace {
constexpr float kIconEdge = 44; ///< An amount shrinks rather than reach further left.
} // namespace

bool WalletSprite::init() {
    const bool child = SystemData().isCoppaModeOn();
    if (!initWithFile(child ? "images/common_header_wallet_bg_coppa.png" : "images/common_header_wallet_bg.png"))
        return false;
    makeContents(child);
    return true;
}

void WalletSprite::makeContents(bool child) {
    setHighlightEnabled(!child);
    coinLabel_ = place(this, bodyLabel("", 30), {197, 62}, anchor::kRight);
    diaLabel_ = place(this, bodyLabel("", 30), {child ? 197 : 164, 29}, anchor::kRight);
    coinLabel_->enableBold();
    diaLabel_->enableBold();
    refresh();
}

/// The dia are shown with the dia's separator however they are refreshed, and every amount is shrunk to its room at
/// each change, so that a count-up never runs past the wallet's icons.
void WalletSprite::refresh() {
    refreshCoin();
    refreshDia();
}

void WalletSprite::refreshCoin() {
    setCoin(E::getInstance()->getCoin());
}

void WalletSprite::refreshDia() {
    setDia(E::getInstance()->getDiamond());
}

void WalletSprite::setCoin(int amount) {
    coinLabel_->setString(NumberUtil::formatCoin(amount));
    LabelUtil::fitScaleToWidth(coinLabel_, coinLabel_->getPositionX() - kIconEdge);
}

void WalletSprite::setDia(int amount) {
    diaLabel_->setString(NumberUtil::formatDia(amount));
    LabelUtil::fitScaleToWidth(diaLabel_, diaLabel_->getPositionX() - kIconEdge);
}

void WalletSprite::onTapped() {
    if (openShopEnabled_ && isVisible() && !SystemData().isCoppaModeOn() && TutorialStatus::isFinished())
        router::openDiaShop();
}

} // namespace bramfin
