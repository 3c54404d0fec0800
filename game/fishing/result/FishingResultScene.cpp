/*
 * Builds the card for a freshly caught fish and leads from it either to another try or to naming
 * and the way home. The fish is read from the B singleton, both when the card is laid out and when
 * it is left, so the scene keeps no copy of it. One button compares the diamonds with the price
 * and opens the re-fishing popup or the shortage notice. The other goes through the name popup, or
 * the connection popup when the network is out of reach, to moveToNextScene. makeButtons and
 * moveToNextScene are virtual, so a subclass can change the offer and the destination and keep the
 * layout.
 */
#include "game/fishing/result/FishingResultScene.h"

#include "game/base/LanguageUtils.h"
#include "game/base/TextTags.h"
#include "game/data/career/GenerationRules.h"
#include "game/data/fish/B.h"
#include "game/data/fishing/FishingManager.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/E.h"
#include "game/data/system/SystemData.h"
#include "game/fishing/BramfinFishingResultObject.h"
#include "game/fishing/FishingLayout.h"
#include "game/fishing/FishingLoadingScene.h"
#include "game/fishing/result/FishingNameConnectionErrorPopup.h"
#include "game/fishing/result/ReFishingPopup.h"
#include "game/fishing/retirement/GenerationChangeScene.h"
#include "game/platform/NetworkUtil.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/gauges/CommonStatusHeader.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/NamePopup.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/share/ShareTextManager.h"

namespace bramfin {
namespace {

// Shared by both buttons. The accept caption stands at a fixed {124, 52} inside it, so an image of
// another size needs new caption positions too.
constexpr std::string_view kButtonImage = "images/fishing_result_window_btn.png";

// The type picks the wording and the number goes in as a plain percentage: FoodPower with 15 gives
// "たべもの VP +15%", the doubled %% printing as one sign. A type outside the four gives an empty
// string, and the row then shows its caption alone.
std::string describeIndividualBonus() {
    const B* fish = B::getInstance();
    const int percent = fish->getIndivisualBonusNum();
    switch (static_cast<BonusType>(fish->getIndivisualBonusType())) {
    case BonusType::AllCoins:
        return format(text("fishing_result_scene_indivisual_bonus_coin", "コイン +%d%%"), percent);
    case BonusType::EventPower:
        return format(text("fishing_result_scene_indivisual_bonus_event", "イベント VP +%d%%"), percent);
    case BonusType::FoodPower:
        return format(text("fishing_result_scene_indivisual_bonus_food", "たべもの VP +%d%%"), percent);
    case BonusType::TrainingPower:
        return format(text("fishing_result_scene_indivisual_bonus_training", "とっくん VP +%d%%"), percent);
    default:
        return {};
    }
}

/// A child is not pointed to the shop.
void showDiaShortage() {
    const std::string title = text("re_fishing_popup_title", "つりなおし");
    if (SystemData().isCoppaModeOn()) {
        if (auto* alert = AlertView::create())
            alert->show(title, text("special_shop_buy_popup_shotage_dia_body", "ダイヤが足りないよ"));
        return;
    }
    if (auto* alert = AlertView::create())
        alert->showWithButtons(
            title, text("base_scene_diashop_popup_body", "ダイヤが足りないよ\nダイヤショップへいく？"),
            text("common_cancel", "キャンセル"), text("common_to_shop", "ショップへ"), [](AlertView::Button pressed) {
                if (pressed == AlertView::Button::Second)
                    router::openDiaShop();
            });
}

} // namespace

bool FishingResultScene::init(bool tutorial) {
    if (!BaseScene::init())
        return false;
    setBackKeyToastEnabled(true);
    showWallet();
    const B* fish = B::getInstance();

    Sprite* water = place(this, sprite("images/fishing_result_background.png"), {426, 841});
    addRisingBubbles(water, water->getContentSize().height);
    place(this, sprite("images/fishing_result_light.png"), {426, 841});
    // The pattern name is filled in before the header gets the share text, so the header needs to
    // know nothing about the fish.
    place(this, CommonStatusHeader::create(), {})
        ->setShareText(
            replacePatternNameTag(ShareTextManager::getInstance()->getFishingText(), fish->getPatternGroupName()));

    place(this, sprite("images/fishing_result_window_base.png"), {426, 288});
    place(this, bodyLabel(text("fishing_result_scene_title", "つり結果"), 32), {427, 535});
    addNameRow();
    addRow(353, text("fishing_result_scene_pattern", "もよう"), fish->getPatternGroupName());
    if (!tutorial) {
        addRow(289, text("fishing_result_scene_ikesu_bonus", "成長ボーナス"),
               format(text("fishing_result_scene_ikesu_bonus_num", "VP +%d%%"), fish->getIkesuBonus()));
    }
    // Rows stand 64 apart, at 353, 289 and 225. The tutorial has no growth bonus, so this row
    // moves up to 289 and no gap is left.
    addRow(tutorial ? 289 : 225, text("fishing_result_scene_fish_bonus", "個体ボーナス"), describeIndividualBonus());
    if (auto* caught = BramfinFishingResultObject::create()) {
        caught->setAntiAlias(true);
        caught->removeShadow();
        place(this, caught, {422, 812});
    }
    // Called from init and not from a constructor, so that a subclass's own version is the one
    // that runs.
    makeButtons();
    return true;
}

// Lays the parts out from left to right while `width` holds the sum so far. If the first part is
// 100 wide it stands at 50; a second part 40 wide with a gap of 12 then stands at 100 + 12 + 20 =
// 132 and leaves the sum at 152. Changing one gap therefore shifts all later parts.
void FishingResultScene::addNameRow() {
    const B* fish = B::getInstance();
    Node* row = place(this, Node::create(), {visible_.visibleCenter.x, 436}, Vec2{0.5f, 0});
    float width = 0;
    // Each part stands at its middle, the name at half its width.
    const auto append = [&](float gap, Node* part, float y = 0) {
        const float partWidth = part->getContentSize().width;
        place(row, part, {width + gap + partWidth / 2, y}, anchor::kCenter);
        width += gap + partWidth;
    };
    append(0, bodyLabel(text("fishing_result_scene_tollop", "トロップ"), 32),
           LanguageUtils::isNonJapaneseLanguage() ? 5 : 0);
    append(12, sprite(fish->getGender() == B::kMale ? "images/fishing_result_window_icon_male.png"
                                                    : "images/fishing_result_window_icon_female.png"));
    append(27, bodyLabel(text("fishing_result_scene_level", "Lv."), 24), -1);
    append(4, bodyLabel("1", 27));
    append(16, bodyLabel(format(text("fishing_result_scene_max_level", "(MAX %d)"), fish->getMaxLevel()), 24));
    // The row is anchored at half its width, so it is centred only once the finished sum is set.
    // Left at zero width, the parts would begin at the screen's centre and run off to the right.
    row->setContentSize({width, 100});
}

// The caption is held to 210 so that a long translation stays on its headline. The value starts at
// 419 in each row, so the values line up on their left edge whatever their length.
void FishingResultScene::addRow(float y, std::string_view caption, std::string_view value) {
    Sprite* headline = place(this, sprite("images/fishing_result_window_headline.png"), {281, y});
    place(headline, fit(bodyLabel(caption, 22), 210), {111, 20});
    place(this, bodyLabel(value, 24), {419, y}, anchor::kLeft);
}

void FishingResultScene::makeButtons() {
    auto* again = repeatable(MenuItemFile::create(kButtonImage, [this] { reFishingConfirm(); }));
    place(this,
          withReFishingPrice(again, text("fishing_result_scene_re_fishing", "つりなおす"),
                             text("fishing_result_scene_re_fishing_price", "%d")),
          {288, 91});
    addAcceptButton({564, 91});
}

// Takes its position from the caller, so an overriding makeButtons can put the button elsewhere
// and still lead through the naming.
void FishingResultScene::addAcceptButton(Vec2 position) {
    auto* accept = repeatable(MenuItemFile::create(kButtonImage, [this] { showNamePopup(); }));
    place(accept,
          LabelUtil::addOutlineBehind(
              outlinedLabel(text("fishing_result_scene_ok", "この子にする"), 28, kDarkGreenOutline)),
          {124, 52});
    place(this, accept, position);
}

// Keeps the condition that ReFishingPopup relies on. Holding exactly the price is enough: at a
// price of 10, 10 diamonds open the popup and 9 show the shortage notice. Nothing is paid here;
// that happens in the popup's payAndLeave.
void FishingResultScene::reFishingConfirm() {
    if (E::getInstance()->getDiamond() < FishingManager::create()->getReFishingPrice())
        showDiaShortage();
    else if (auto* popup = ReFishingPopup::create())
        popup->open();
}

// The network is checked before the name popup is made. Without it the player is not stuck on the
// card, since the connection popup carries the way onward as its callback.
void FishingResultScene::showNamePopup() {
    if (!NetworkUtil::isReachable()) {
        if (auto* popup = FishingNameConnectionErrorPopup::create())
            popup->open([this] { moveToNextScene(); });
        return;
    }
    auto* popup = NamePopup::create();
    if (!popup)
        return;
    addToPopupLayer(popup);
    // An answer of false leaves the scene as it is, with the fish still unnamed and both buttons
    // in place.
    popup->showWithCallback([this](bool named) {
        if (named)
            moveToNextScene();
    });
}

// The retirement type asked for is that of the previous fish, not of the one on the card. If that
// fish stays in the pond, its farewell comes first, and GenerationChangeScene then opens the same
// loading scene with the same pattern id; otherwise the loading scene follows at once.
void FishingResultScene::moveToNextScene() {
    BonusManager::getInstance()->clearCache();
    const B* fish = B::getInstance();
    fadeToScene(career::staysInPond(fish->getRetirementTypePrevious())
                    ? GenerationChangeScene::createScene()
                    : FishingLoadingScene::createScene(fish->getPatternId(), FishingLoadingScene::CreateType::AllSizes),
                kFishingFadeSeconds);
}

} // namespace bramfin
