/*
 * Builds the screen on which the player dresses the pond, and keeps it in step with the choices
 * made there. The rings and the popups do not call the scene: they post notifications, for which
 * init listens. A tapped ring sends its spot's number, the scene opens the popup for that spot,
 * and the popup's answer makes refreshSpots draw the spots anew. A change of field goes through
 * onFieldChanged, which replaces the whole picture and then the spots on it.
 */
#include "game/home/decor/DecoScene.h"

#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/FieldManager.h"
#include "game/home/decor/DecoPopups.h"
#include "game/home/decor/HomeDecoLayer.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/pond/HomeUniteScrollLayer.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

// Wider than the screen is meant to show at once: addPond puts a layer of this width into a
// sideways scroll view.
constexpr float kPondWidth = 1280;
constexpr float kFooterHeight = 100;

MenuItemFile* fieldButton() {
    auto* button = MenuItemFile::create("images/home_customize_btn.png", [](MyMenuItem* button) {
        // The badge is there only if the button was built with new fields to announce, so the
        // search by name may find nothing.
        if (Node* badge = button->getChildByName("badge"))
            badge->removeFromParent();
        // Clearing the flag keeps the badge from coming back when the scene is next built.
        NewFlagManager::getInstance()->clearFlag(newflag::kFieldForMenu);
        DecoBgChangePopup::create()->open();
    });
    Label* words = outlinedLabel(text("deco_scene_change_btn", "背景を変更"), 24, palette::kBrown, 4);
    words->setAdditionalKerning(-0.8f);
    // Spanish and French need it: 'Cambiar estanque' is 214 wide.
    place(button, LabelUtil::addOutlineBehind(fit(words, 184)), {102, 32});
    // The count is read once, as the button is built. The name given to the badge is what the tap
    // handler above looks for.
    if (const int newFields = NewFlagManager::getInstance()->getFlag(newflag::kFieldForMenu); newFields > 0)
        place(button, BadgeSprite::create(newFields), button->getContentSize().at({1, 1}))->setName("badge");
    return repeatable(button);
}

} // namespace

bool DecoPlaceCircle::init(int spot) {
    spot_ = spot;
    return initWithFile("images/home_customize_selectable.png");
}

void DecoPlaceCircle::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    // The press is asked about before the base class handles the end of the touch, which may reset
    // it.
    if (isPressed()) {
        SoundManager::playSelectSE();
        post(notif::kDecoPlaceCircleTouched, rill::ValueMap{{"placeId", rill::Value(spot_)}});
    }
    TouchableSprite::onTouchEnded(touch, event);
}

bool DecoScene::init() {
    if (!BaseScene::init())
        return false;

    // The pond must be there before any notification arrives: the handlers use pond_ and
    // background_ without a null check.
    addPond();
    addControls();
    listen(this, notif::kDecoFieldDidChange, [this] { onFieldChanged(); });
    listen(this, notif::kDecoPlaceCircleTouched,
           [this](rill::EventCustom* event) { onPlaceCircleTouched(payloadOf(event).at("placeId").asInt()); });
    listen(this, notif::kDecoDidSelect, [this] { refreshSpots(); });
    return true;
}

void DecoScene::addPond() {
    using rill::extension::ScrollView;
    // The footer's height is taken off, so a visible height of 1136 gives a view of 1036. The
    // pond's layer is equally high, which leaves nothing to scroll but its width.
    const Size viewSize(area_.visibleSize.width, area_.visibleSize.height - kFooterHeight);
    pond_ = rill::Layer::create();
    pond_->setContentSize({kPondWidth, viewSize.height});
    // Needs pond_, and fills it for the first time just as it does after a later change.
    onFieldChanged();

    ScrollView* view = place(this, ScrollView::create(viewSize, pond_), {area_.visibleOrigin.x, kFooterHeight});
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    view->setBounceable(false);
}

void DecoScene::addControls() {
    // Level 1 keeps the controls in front of the scroll view, which is placed without a level of
    // its own.
    Node* controls = place(this, rill::Layer::create(), {}, 1);
    // Outlines of the pond's own controls, to show what they will hide. The footer's picture reaches down behind the
    // footer of this screen, so that only the tops of the pond's buttons show above it.
    place(controls, sprite("images/home_customize_ghost_btn.png"), {219, 907});
    place(controls, sprite("images/home_customize_ghost_footer.png"), {426, 64});

    Node* header = place(controls, sprite("images/home_customize_header.png"), {426, 1026});
    // German needs it: its two lines are 558 wide.
    place(header, fit(bodyLabel(text("deco_scene_title", "赤い円をタップすると\nデコを配置・変更できるよ"), 28), 510),
          {279, 68});
    place(controls, sprite("images/home_customize_footer.png"), {426, 50});

    auto* back =
        place(controls, MenuItemFile::create("images/common_btn_back.png", [this] { backToHome(); }), {174, 45});
    Label* home = bodyLabel(text("deco_scene_back", "ホーム"), 20);
    home->setAdditionalKerning(-2);
    place(back, home, {55, 32});
    place(controls, fieldButton(), {602, 902});
}

void DecoScene::onFieldChanged() {
    const int fieldId = FieldManager::getInstance()->getCurrentFieldId();
    // This drops the old pictures along with the rings and decorations on them, so the three
    // pointers are set again at once and refreshSpots has to follow.
    pond_->removeAllChildren();
    farBackground_ = place(pond_, sprite(format("images/illust_home_background_%d_far.png", fieldId)), {}, Vec2::ZERO);
    background_ = place(pond_, sprite(format("images/illust_home_background_%d.png", fieldId)), {}, Vec2::ZERO);
    surface_ = place(pond_, makeWaterSurface(fieldId), {kPondWidth / 2, 974});
    refreshSpots();
}

void DecoScene::refreshSpots() {
    // About half of 255, so that a decoration shows through the scenery in front of it.
    constexpr std::uint8_t kSeeThrough = 128;
    background_->removeAllChildren();
    // Loaded before the loop, because addSpotDressing takes the decorations' tint from
    // HomeManager.
    HomeManager::getInstance()->loadBackgroundColors();
    const PondLayout layout = PondLayout::read(HomeManager::getInstance()->getBackgroundLayout());
    const int fieldId = FieldManager::getInstance()->getCurrentFieldId();
    // Spots count from 1, and the same number serves the layout, the cover's file name and the
    // popup.
    for (int spot = 1; spot <= PondLayout::kSpotCount; ++spot) {
        if (auto* circle = DecoPlaceCircle::create(spot))
            place(background_, circle, layout.spot(spot).selectable);
        addSpotDressing(background_, layout, fieldId, spot, kSeeThrough);
    }
}

void DecoScene::onPlaceCircleTouched(int spot) {
    // Without a single decoration the popup would have nothing to offer, so a message takes its
    // place.
    if (DecoManager::getInstance()->getOwnedDecos().empty()) {
        AlertView::create()->show(text("deco_scene_no_own_deco_title", "デコレーション"),
                                  text("deco_scene_no_own_deco_body", "デコレーションを\n持っていないよ！"));
    } else {
        DecoSelectPopup::create(spot)->open();
    }
}

void DecoScene::backToHome() {
    fadeToScene(router::homeScene(), 0.6f);
}

void DecoScene::onBackKey() {
    SoundManager::playSelectSE();
    backToHome();
}

} // namespace bramfin
