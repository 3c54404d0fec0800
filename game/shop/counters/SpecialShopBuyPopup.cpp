/*
 * Lays out a popup for one good and carries its sale through to the end. init decides whether the
 * good is an item or a decoration, and the later branches read that from item_. A tap on the buy
 * button opens a dia confirmation, and a yes there leads to didBuy, which saves the purchase,
 * reports the spend, answers the caller and then presents the good. Closing waits until that
 * presentation has been read. goods_ and item_ are plain pointers to one object, so it must
 * outlive the popup.
 */
#include "game/shop/counters/SpecialShopBuyPopup.h"

#include "game/base/LanguageUtils.h"
#include "game/data/career/Purchases.h"
#include "game/data/items/ConsumableItem.h"
#include "game/data/pond/Deco.h"
#include "game/services/reporting/AnalyticsUtils.h"
#include "game/services/sound/SoundManager.h"
#include "game/shop/counters/DiaConfirmPopup.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/town/GoodsFittings.h"
#include "game/ui/wallet/WalletAnimation.h"

namespace bramfin {
namespace {

// Picks the plural wording of the purchase message and adds the note on the set of three to the
// effect text.
bool isSoldBySet(const ConsumableItem& item) {
    return item.getTypeId() == ConsumableItem::kTrainingPoint;
}

std::string boughtTitle() {
    return text("special_shop_buy_popup_did_buy_title", "購入");
}

// The two fallback texts are alike, so the choice shows only where a translation words the two
// keys differently.
std::string boughtMessage(const Buyable& goods, bool plural) {
    return format(plural ? text("special_shop_buy_popup_did_buy_body_plural", "%sを購入したよ！")
                         : text("special_shop_buy_popup_did_buy_body", "%sを購入したよ！"),
                  goods.getName());
}

} // namespace

bool SpecialShopBuyPopup::init(Buyable* goods) {
    if (!PopupBaseLayer::init())
        return false;
    // Both fields are set before the layout, as addEffect and the buy button read them. Whatever
    // is not a ConsumableItem is treated as a Deco from here on, and addEffect casts it without a
    // check, so no third kind of good may be passed in.
    goods_ = goods;
    item_ = dynamic_cast<ConsumableItem*>(goods);

    Node* window = addWindow({572, 524}, skin::kAlert, {getVisibleArea().visibleCenter.x, 604});
    place(window, bodyLabel(text("special_shop_buy_popup_title", "購入する"), 34), {286, 487});
    place(
        window,
        sprite(format(item_ ? "images/illust_item_m_%d.png" : "images/illust_decoration_m_%d.png", goods->getTypeId())),
        {118, 366});
    // German and Italian need it: "Büste des Bürgermeisters" is 422 wide, "Borsellino di monete" 334.
    place(window, fit(bodyLabel(goods->getName(), 32), 320), {219, 390}, anchor::kLeft);
    // The count is read once, while the window is built. It does not change if the purchase goes
    // through with the popup still open.
    const std::string remark = item_ ? format(text("special_shop_buy_popup_own_num", "所持数: %d"), item_->getOwnNum())
                                     : text("map_reward_layer_reward_deco", "ホーム画面に\n設置できるよ");
    // The remark may be one line or two, so it gets a fixed box and shrinks to fit it. Starting at
    // 219 and 306 wide, the box ends at 525, inside the window's 572.
    Label* note = bodyLabel(remark, 20);
    note->setAlignment(rill::TextHAlignment::LEFT, rill::TextVAlignment::TOP);
    note->setDimensions(306, 60);
    note->setOverflow(Label::Overflow::Shrink);
    place(window, note, {219, 338}, anchor::kLeft);
    addEffect(window);

    place(window, declineButton(text("special_shop_buy_popup_cancel", "キャンセル"), [this] { close(); }), {158, 91});
    // The button is kept because buy and didBuy have to set it back whenever an attempt ends
    // without a purchase.
    buyButton_ = place(window, makeBuyButton(goods->getPrice()), {414, 91});
    return true;
}

MenuItemFile* SpecialShopBuyPopup::makeBuyButton(int price) {
    constexpr float kGap = 7;
    constexpr Color3B kPriceOutline{137, 69, 9};
    auto* button = MenuItemFile::createScale9(skin::kSquareButton, {238, 98}, [this] { buy(); });
    LabelUtil::addOutlineBehind(place(
        button, outlinedLabel(text("special_shop_buy_popup_buy", "購入する"), 25, palette::kGreenOutline), {119, 69}));
    // The price and the dia beside it, in the order that the language has them, on the middle of the group's foot.
    Node* amount = LabelUtil::addOutlineBehind(outlinedLabel(std::to_string(price), 28, kPriceOutline));
    Node* icon = sprite(kDiaPriceIcon);
    Node* first = LanguageUtils::isNonJapaneseLanguage() ? amount : icon;
    Node* second = first == amount ? icon : amount;
    // The group is just as wide as its two parts and the gap. With a price 60 wide and an icon 40
    // wide it is 107: the first part fills 0 to 60, the second is anchored by its right edge at
    // 107 and starts at 67, which leaves the 7 between them.
    const float width = amount->getContentSize().width + icon->getContentSize().width + kGap;
    Node* group = place(button, Node::create(), {button->getContentSize().width / 2, 33}, Vec2{0.5f, 0});
    group->setContentSize({width, 100});
    place(group, first, {0, 0}, anchor::kLeft);
    place(group, second, {width, 0}, anchor::kRight);
    return button;
}

// Adds the strip with its heading and the text below it: an item's description, or a decoration's
// bonus. It relies on goods_ and item_ being set.
void SpecialShopBuyPopup::addEffect(Node* window) {
    std::string heading =
        item_ ? text("special_shop_buy_popup_effect", "効果") : text("special_shop_buy_popup_bonus", "購入\nボーナス");
    // Its strip is one line high: the Japanese "購入\nボーナス" in two lines would spill over it onto the text below.
    std::erase(heading, '\n');
    std::string effect = item_ ? item_->getDesc() : static_cast<Deco*>(goods_)->getBonusDescription();
    // item_ has to be tested first, as it is null for a decoration and isSoldBySet takes a
    // reference.
    if (item_ && isSoldBySet(*item_))
        effect += text("special_shop_buy_popup_desc_for_training_point_num", "\n(3個セット)");

    Node* box = place(window, sprite("images/town_detail_diamond_popup_value_bg.png"), {286, 229});
    place(box, leftAligned(bodyLabel(heading, 22)), {27, 118}, anchor::kLeft);
    place(box, boxed(bodyLabel(effect, 23), {450, 80}), {235, 51});
}

// The callback is stored before the popup opens, so that it is in place however soon the popup
// closes. The false given on closing reaches the caller only if nothing was bought, since answer
// empties answer_ on its first call.
void SpecialShopBuyPopup::showWithCallback(std::function<void(bool)> answer) {
    answer_ = std::move(answer);
    open([this] { this->answer(false); });
}

void SpecialShopBuyPopup::answer(bool bought) {
    // The exchange clears answer_ before the callback runs. A second call, even one made from
    // within the callback, finds it empty and does nothing, which is what keeps the answer to one.
    if (const auto callback = std::exchange(answer_, {}))
        callback(bought);
}

void SpecialShopBuyPopup::buy() {
    // A tap that arrives once the popup has closed must not start a purchase.
    if (isClosed())
        return;
    DiaConfirmPopup* confirm = DiaConfirmPopup::create(goods_->getPrice());
    // Without the confirmation nothing is charged. The button is set back so that the player can
    // try again.
    if (!confirm)
        return buyButton_->resetActivated();
    addToPopupLayer(confirm)->show([this](bool yes) {
        if (yes)
            didBuy();
        else
            buyButton_->resetActivated();
    });
}

void SpecialShopBuyPopup::didBuy() {
    // Null for an item. It is dereferenced only where item_ is null, so one of the two pointers
    // must be valid.
    auto* deco = dynamic_cast<Deco*>(goods_);
    // The good is credited and the dia taken in one go, before the sound and the report of the spend: a save that
    // refuses the purchase charges nothing, sounds no purchase, reports none, and says why once.
    if (!(item_ ? career::buy(*item_) : career::buy(*deco))) {
        // The popup stays open and answer_ is kept after a refused save: the player can tap again,
        // or close the popup, and then the caller hears false.
        buyButton_->resetActivated();
        return APIUtils::showError(APIUtils::kSaveFailedCode);
    }
    SoundManager::playBuyShopDiaSE();
    // Each spend is reported twice at the same price, once with the good's id and once under the
    // total for all dia. An item of type 5 at 30 dia gives "item_5" with 30 and then "items" with
    // 30.
    const int price = goods_->getPrice();
    if (item_) {
        AnalyticsUtils::trackSpend("dia_consume_items", format("item_%d", goods_->getTypeId()), price);
        AnalyticsUtils::trackSpend("dia_consume_all", "items", price);
    } else {
        AnalyticsUtils::trackSpend("dia_consume_decoration", format("deco_%d", goods_->getTypeId()), price);
        AnalyticsUtils::trackSpend("dia_consume_all", "decoration", price);
    }
    // The caller is told before the presentation, so a shop row can be up to date behind it. This
    // also uses up the answer, so the later close does not send a false after the true.
    answer(true);
    item_ ? present(*item_) : present(*deco);
}

void SpecialShopBuyPopup::present(const ConsumableItem& item) {
    // The message is read at some later time, so the callback holds a reference to the popup and
    // reaches the item through it. For a coin pack the coin animation is posted first, and then
    // the popup closes.
    const auto finish = [self = RefPtr<SpecialShopBuyPopup>(this)] {
        if (self->item_->isCoinPack())
            self->playCoinPackAnimation();
        self->close();
    };
    // Without its message the purchase still ends as it would once the message was read.
    AlertView* message = AlertView::create();
    if (!message)
        return finish();
    message->showWithCallback(boughtTitle(), boughtMessage(item, isSoldBySet(item)), finish);
}

void SpecialShopBuyPopup::playCoinPackAnimation() const {
    WalletAnimation::postCoinAnimationWithDBChange(item_->getCoinNum(), item_->getFlyingCoinCount());
}

// Shows the reward popup, whose callback closes that popup first and then this one. If it cannot
// be created, this popup closes at once, as the purchase is already done.
void SpecialShopBuyPopup::present(const Deco& deco) {
    CommonBonusPopup* reward =
        CommonBonusPopup::createForDeco(boughtTitle(), deco.getTypeId(), boughtMessage(deco, false));
    if (!reward)
        return close();
    addToPopupLayer(reward)->show([this](CommonBonusPopup* shown) {
        shown->close();
        close();
    });
}

} // namespace bramfin
