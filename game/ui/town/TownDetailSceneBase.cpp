/*
 * Builds the frame that a town screen fills in. `init` makes the pieces that stay, with empty
 * texts, and keeps the ones that a subclass changes; `setHeader` then gives the title picture and
 * the texts, and `addTable` puts a list on the board. The footer and the back key both leave by
 * `backToTown`.
 */
#include "game/ui/town/TownDetailSceneBase.h"

#include "engine/director/Director.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/effects/CloudLayer.h"
#include "game/ui/gauges/CommonStatusHeader.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

constexpr Color3B kTitleBrown{141, 73, 15};
constexpr Color3B kDarkBrown{121, 64, 8};
// Used only where there is no scene to go back to and the town has to be made anew.
constexpr int kSpecialShopTab = 1;

} // namespace

bool TownDetailSceneBase::init() {
    if (!BaseScene::init())
        return false;
    showWallet();

    // The clouds are a child of the sky, so their position counts from the sky's corner and not
    // from the screen's.
    Sprite* sky = place(this, sprite("images/town_detail_sky.png"), {426, 996});
    sky->addChild(CloudLayer::createWithImages(sky->getContentSize(), "images/town_detail_sky_cloud_s.png",
                                               "images/town_detail_sky_cloud_l.png", {433, 102}));
    background_ = place(this, sprite("images/town_detail_background.png"), {426, 914});
    place(this, sprite("images/town_detail_ui_base.png"), {426, 477});
    statusHeader_ = CommonStatusHeader::create();
    addChild(statusHeader_);

    titleIcon_ = place(this, sprite("images/town_detail_coin_food_title_icon.png"), {199, 955});
    // A child of the icon, placed in the picture's own points: 63 is the middle of its 126, and 29
    // lies within the plate.
    titleLabel_ = place(titleIcon_, outlinedLabel("", 24, kTitleBrown), {63, 29});
    titleLabel_->setAdditionalKerning(-1.2f);
    descLabel_ = place(this, leftAligned(outlinedLabel("", 22, palette::kWhite, 4, kTitleBrown)), {452, 952});
    smallDescLabel_ = place(this, leftAligned(bodyLabel("", 20, kDarkBrown)), {175, 806}, anchor::kLeft);
    subjectPlate_ = place(this, sprite("images/town_detail_ui_subject.png"), {150, 806});

    // Centred on the part that the window shows, unlike the pieces above, which stand at fixed
    // places.
    auto* footer = MenuItemFile::create("images/town_detail_footer_bg.png", [this] { backToTown(); });
    place(this, footer, {visible_.visibleCenter.x, 50});
    Label* back = outlinedLabel(text("town_detail_scene_base_back", "◀もどる"), 24, kDarkBrown, 4);
    LabelUtil::addOutlineBehind(place(footer, back, {466, 45}));
    return true;
}

// Popping brings back the scene that is still waiting underneath. With none there, a new town is
// made and replaces this screen.
void TownDetailSceneBase::backToTown() {
    if (rill::Director::getInstance()->getPreviousScene())
        popSceneWithFade(kTownFadeSeconds);
    else
        fadeToScene(router::townScene(kSpecialShopTab), kTownFadeSeconds);
}

void TownDetailSceneBase::setHeader(std::string_view titleIcon, std::string_view title, std::string_view description,
                                    std::string_view smallDescription, bool outlinesBehind) {
    // Only the picture changes; the title stays on as the icon's child at its fixed place, which
    // is why a new picture needs its plate in the same spot.
    titleIcon_->setTexture(titleIcon);
    // The texts shrink only where a translation is longer than there is room for.
    titleLabel_->setString(title);
    // On the plate, outline and all: French needs it, "Entraînement" is 162 wide.
    fit(titleLabel_, 124);
    descLabel_->setString(description);
    // French needs it: "Achète de nouveaux entraînements," is 411 wide.
    fit(descLabel_, {350, 100});
    // Comes after both texts have been set and fitted, so that the outline is made from their
    // final wording and size.
    if (outlinesBehind) {
        LabelUtil::addOutlineBehind(titleLabel_);
        LabelUtil::addOutlineBehind(descLabel_);
    }
    smallDescLabel_->setString(smallDescription);
    // Italian and German need it: their trainings' hint is 547 wide.
    fit(smallDescLabel_, {545, 56});
}

rill::extension::TableView* TownDetailSceneBase::addTable(rill::extension::TableViewDataSource* source,
                                                          const Rect& area,
                                                          rill::extension::TableViewDelegate* delegate) {
    // The area is used in two halves, its size here and its origin below. `kListArea` thus runs
    // from 106 to 746 across, which centres it on 426 like the board.
    auto* table = rill::extension::TableView::create(source, area.size);
    table->setVerticalFillOrder(rill::extension::TableView::VerticalFillOrder::TOP_DOWN);
    if (delegate)
        table->setDelegate(delegate);
    // Loading comes last, since it already relies on the fill order and the delegate.
    place(this, table, area.origin)->reloadData();
    return table;
}

} // namespace bramfin
