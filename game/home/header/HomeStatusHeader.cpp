/*
 * Builds the header of the home screen and keeps it in step with the fish's and the player's data.
 * init creates the buttons and labels first, then registers the event handlers that write to them.
 * While the gauge fills a step, the power figure counts up on its own schedule from
 * displayedPowerBase_, and a later notice puts the stored value in its place. Level-ups, landing
 * stars and a timed power-up play on the same background node, so the gauge and the labels on it
 * move along.
 */
#include "game/home/header/HomeStatusHeader.h"

#include "engine/core/Utf.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "game/base/LanguageUtils.h"
#include "game/base/NumberUtil.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/fish/B.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/player/Y.h"
#include "game/home/header/Gage.h"
#include "game/home/header/HomePowerToolTip.h"
#include "game/home/header/PowerCounter.h"
#include "game/home/menu/Fittings.h"
#include "game/home/menu/MenuPopup.h"
#include "game/ui/Behaviour.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/effects/ConfettiLayer.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareTextManager.h"

namespace bramfin {

using namespace rill;

namespace {

constexpr Color3B kOutline{141, 73, 15};

/// With a `maxWidth`, a longer text shrinks to it.
Label* caption(std::string_view words, float size, float maxWidth = 0, float kerning = 0,
               Color3B color = palette::kCream) {
    Label* label = outlinedLabel(words, size, kOutline, 4, color);
    label->setAdditionalKerning(kerning);
    return LabelUtil::addOutlineBehind(maxWidth > 0 ? fit(label, maxWidth) : label);
}

// The bounding box includes the node's scale, so a label that was shrunk is measured as it is
// drawn.
float widthOf(const Node* node) {
    return node->getBoundingBox().size.width;
}

// The defaults are the style for names in languages outside the Latin list; styleOfName returns
// them as they stand.
struct NameStyle {
    float fontSize = 32;
    float scaleX = 1;
    float gap = 10;
};

/// Names in the Latin alphabet may be twice as long as others, so they shrink as they grow.
NameStyle styleOfName(std::string_view name) {
    constexpr std::array kLatin{Language::English, Language::French, Language::Italian, Language::German,
                                Language::Spanish};
    constexpr std::size_t kFullSizeLength = 7;
    constexpr std::array<NameStyle, 6> kByLength{
        {{32, 1, 6}, {29, 1, 6}, {26, 1, 6}, {25, 0.9f, 6}, {23, 0.9f, 6}, {22, 0.9f, 6}}};

    if (std::find(kLatin.begin(), kLatin.end(), LanguageUtils::getLanguageType()) == kLatin.end())
        return {};
    // Length is counted in code points, not bytes: "é" takes two bytes in UTF-8 but is one letter
    // here.
    std::u32string letters;
    StringUtils::UTF8ToUTF32(name, letters);
    // Raising the length to at least 7 before subtracting keeps the unsigned result from wrapping.
    // Names of up to 7 letters take entry 0 (size 32), 9 letters take entry 2 (size 26), and 12 or
    // more take entry 5 (size 22, squeezed to 0.9).
    return kByLength.at(std::min(std::max(letters.size(), kFullSizeLength) - kFullSizeLength, kByLength.size() - 1));
}

float shareOf(std::uint64_t part, std::uint64_t whole) {
    // An empty span counts as full, which also avoids a division by zero.
    return whole == 0 ? 1 : static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

// visibleCenter_ is worked out from the other two members. Members are initialised in the order of
// their declaration, so both have to stay declared ahead of it.
HomeStatusHeader::HomeStatusHeader()
    : visibleSize_(Director::getInstance()->getVisibleSize()),
      visibleOrigin_(Director::getInstance()->getVisibleOrigin()),
      visibleCenter_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

bool HomeStatusHeader::init() {
    if (!Node::init())
        return false;
    background_ = place(this, sprite("images/home_header_bg.png"), {426, 1026});
    place(background_, Gage::create(), {361, 31});
    buttonMenu_ = place(this, Menu::create(), {});
    displayedPowerBase_ = B::getInstance()->getPower();
    buildButtons();
    buildFishStatus();
    listenForEvents();
    // A power-up may already be running when the header is made, and then no start event would
    // come. The call hides powerCaption_, so it has to follow buildFishStatus.
    if (ConsumableItemManager::getInstance()->isVpUpMode())
        showVpUpModeLeftTime();

    toolTip_ = place(this, HomePowerToolTip::create(), {576, 1068}, anchor::kBottom);
    // Folded to nothing at first; toggleToolTip scales it between 0 and 1.
    toolTip_->setScale(0);
    // The tap area over the power figure is a child of the background and not of buttonMenu_, so
    // setButtonsEnabled does not reach it.
    MenuItem* powerArea = createInvisibleMenuItem("images/home_header_tips.png", [this] { toggleToolTip(); });
    place(background_, powerArea, {422, 87})->setContentSize({200, 100});
    return true;
}

void HomeStatusHeader::buildFishStatus() {
    const B* fish = B::getInstance();
    const std::string generation = format(text("home_status_header_generation", "%d代目"), fish->getGeneration());
    place(background_, caption(generation, 22, 0, 0, palette::kWhite), {0, 131}, anchor::kLeft);
    genderMark_ = place(background_,
                        sprite(fish->getGender() == B::kFemale ? "images/home_header_icon_female.png"
                                                               : "images/home_header_icon_male.png"),
                        {215, 89}, anchor::kLeft);
    // Left empty here: layoutName sets the text and size and then moves the gender mark beside it,
    // so the mark has to exist before that call.
    nameLabel_ = place(background_, bodyLabel("", 32), {45, 88});
    layoutName();
    powerCaption_ =
        place(background_, caption(text("home_status_header_vp", "ヴィムパワー"), 20, 0, -0.5f), {330, 133});
    levelNode_ = place(background_, Node::create(), {93, 0}, anchor::kBottom);
    refreshLevel();
    powerLabel_ = place(background_, bodyLabel(NumberUtil::formatWithUnit(fish->getPower()), 42), {447, 88});
    place(background_, bodyLabel(text("home_status_header_vp_unit", "VP"), 20), {321, 87});
}

void HomeStatusHeader::buildButtons() {
    const auto openMenu = [] { MenuPopup::create()->open(); };
    menuButton_ =
        place(buttonMenu_, repeatable(MenuItemFile::create("images/home_btn_menu.png", openMenu)), {642, 902});
    place(menuButton_, caption(text("home_status_header_menu", "Menu"), 28), {64, 33});
    refreshMenuBadge();

    auto* photo = repeatable(MenuItemFile::create("images/home_btn_photo.png", [this] { shareScreenShot(); }));
    place(buttonMenu_, photo, {532, 902})->setSoundEnabled(false);

    if (!TutorialStatus::isBeforeStep10())
        buildBreederButton();
}

void HomeStatusHeader::buildBreederButton() {
    const E* player = E::getInstance();
    const auto addButton = [this](std::string_view file, Vec2 position) {
        return place(buttonMenu_, repeatable(MenuItemFile::create(file, [] { router::openPlayerStatusPopup(); })),
                     position);
    };
    // At the highest rank the bar shows the candy's progress, below it the way through the current
    // rank. Both buttons open the same popup.
    if (player->isBreederRankMax()) {
        const float candy = shareOf(Y::getInstance()->getCandyExp(), Y::getInstance()->getCandyExpMax());
        Node* button = addButton("images/home_btn_zeldrop_bg.png", {227, 907});
        place(button, progressBar("images/home_btn_zeldrop_gauge.png", candy), {91, 11});
        // Japanese needs it: "ゼルドロップ" is 99 wide at 16, and the face beside the candy leaves it 92.
        place(button, fit(bodyLabel(text("gage_for_zelcandy", "ゼルドロップ"), 16), 92), {97, 35});
    } else {
        const float exp = shareOf(player->getExpInCurrentRank(), player->getExpSpanOfCurrentRank());
        // The Spanish caption stands 3 further left, away from the rank number that starts at 115.
        const float captionX = LanguageUtils::getLanguageType() == Language::Spanish ? 85 : 88;
        Node* button = addButton("images/home_btn_breeder_bg.png", {229, 907});
        place(button, progressBar("images/home_btn_breeder_gauge.png", exp), {87, 11});
        place(button, bodyLabel(text("home_status_header_rank", "ランク"), 16), {captionX, 35});
        place(button, bodyLabel(std::to_string(player->getBreederRank()), 24), {115, 36}, anchor::kLeft);
    }
}

void HomeStatusHeader::listenForEvents() {
    // The handlers capture this, so their listeners are kept in listeners_ and last no longer than
    // the header.
    const auto hear = [this](std::string_view event, std::function<void(EventCustom*)> handler) {
        listeners_.emplace_back(event, std::move(handler));
    };
    hear(notif::kGageAnimGageProgress, [this](EventCustom* event) {
        const ValueMap& step = payloadOf(event);
        startLabelAnimation(static_cast<std::uint64_t>(NumberUtil::parseLongLong(valueAt(step, "upDiff").asString())),
                            static_cast<double>(valueAt(step, "duration").asFloat()));
    });
    // refreshPower also rebuilds the level row, which is how the new level gets onto the screen.
    hear(notif::kBramfinLevelUp, [this](EventCustom*) {
        showLevelUp();
        refreshPower();
    });
    hear(notif::kGageAnimStarEntered, [this](EventCustom*) { bounceBackground(); });
    hear(notif::kBramfinNameHasChanged, [this](EventCustom*) { layoutName(); });
    hear(notif::kHomeShowConfetti, [this](EventCustom*) { showConfetti(); });
    hear(notif::kVpUpModeStart, [this](EventCustom*) { showVpUpModeLeftTime(); });
    hear(notif::kVpUpModeFinish, [this](EventCustom*) { hideVpUpModeLeftTime(); });
    hear(notif::kMenuBadgeRefresh, [this](EventCustom*) { refreshMenuBadge(); });
    // A count ends on base + upDiff: the stored power is shown once the gauge has stored its step.
    hear(notif::kPowerApplyToGage, [this](EventCustom*) { refreshPower(); });
}

void HomeStatusHeader::setButtonsEnabled(bool enabled) {
    for (Node* child : buttonMenu_->getChildren()) {
        // Children of the menu that are not menu items are passed over.
        if (auto* button = dynamic_cast<MenuItem*>(child))
            button->setEnabled(enabled);
    }
}

// What it shows

void HomeStatusHeader::layoutName() {
    constexpr float kCenterX = 150;
    constexpr float kRoom = 236;
    const std::string name = B::getInstance()->getName();
    const NameStyle style = styleOfName(name);
    TTFConfig font = nameLabel_->getTTFConfig();
    // Font size and text are both set before the label is fitted, because the fitting depends on
    // the width they give.
    font.fontSize = style.fontSize;
    nameLabel_->setTTFConfig(font);
    nameLabel_->setString(name);
    // A name given in a Latin language keeps its 12 letters after a change to Japanese, Korean or Chinese, where it is
    // drawn at 32 and full width: "MMMMMMMMMMMM" is 338 wide there, against 236 beside the mark.
    fit(nameLabel_, kRoom / style.scaleX)->setScaleX(style.scaleX);

    // Name, gap and mark are centred on 150 as one group. A name 100 wide with a gap of 6 and a
    // mark 30 wide gets its middle at 150 - 18 = 132 and spans 82 to 182; the mark then runs from
    // 188 to 218.
    nameLabel_->setPositionX(kCenterX - (style.gap + widthOf(genderMark_)) / 2);
    genderMark_->setPositionX(nameLabel_->getBoundingBox().getMaxX() + style.gap);
}

void HomeStatusHeader::startLabelAnimation(std::uint64_t upDiff, double duration) {
    unschedule(kPowerCountKey);
    labelElapsed_ = 0;
    // The count starts from the power stored now, not from the figure on the label, so a count cut
    // short leaves no error behind in the next one.
    displayedPowerBase_ = B::getInstance()->getPower();
    schedule(
        [this, upDiff, duration](float delta) {
            labelElapsed_ += delta;
            powerLabel_->setString(
                NumberUtil::formatWithUnit(countedPower(displayedPowerBase_, labelElapsed_, duration, upDiff)));
            if (labelElapsed_ < duration)
                return;
            unschedule(kPowerCountKey);
            // An unchanged store means that the step is not applied yet. The label then keeps its
            // counted end value, and the handler of kPowerApplyToGage refreshes it.
            if (B::getInstance()->getPower() != displayedPowerBase_)
                refreshPower();
        },
        kPowerCountKey);
}

void HomeStatusHeader::refreshPower() {
    displayedPowerBase_ = B::getInstance()->getPower();
    powerLabel_->setString(NumberUtil::formatWithUnit(displayedPowerBase_));
    refreshLevel();
}

void HomeStatusHeader::refreshLevel() {
    constexpr Color3B kCapColor{203, 155, 75};
    float x = 0;
    const auto append = [&](float gap, Label* label, float y) {
        // x is the right edge of the row so far. If "Lv." is 40 wide, the number starts at 45; if
        // that is 30 wide, x becomes 75 and the maximum starts at 80 in Japanese or at 73 in other
        // languages.
        x += gap + widthOf(place(levelNode_, label, {x + gap, y}, anchor::kLeft));
    };
    const B* fish = B::getInstance();
    // The row is rebuilt from nothing on each refresh; without this the new digits would be drawn
    // over the old ones.
    levelNode_->removeAllChildren();
    append(0, bodyLabel(text("home_status_header_level", "Lv."), 24), 30);
    append(5, bodyLabel(std::to_string(fish->getLevel()), 27), 31);
    append(LanguageUtils::isNonJapaneseLanguage() ? -2 : 5,
           bodyLabel(format("/%d", fish->getMaxLevel()), 24, kCapColor), 31);
    // The node is anchored at the middle of its lower edge, so giving it the finished width
    // centres the row on its position. It can only be set once all three labels are measured.
    levelNode_->setContentSize({x, 300});
}

void HomeStatusHeader::refreshMenuBadge() {
    const NewFlagManager* flags = NewFlagManager::getInstance();
    // The badge adds up the achievements with a reward waiting, two stored flags, and one each for
    // the goal flag and a ready machine.
    const int count = AchievementManager::getInstance()->getRewardableCount() + flags->getFlag(newflag::kDecoForMenu) +
                      flags->getFlag(newflag::kFieldForMenu) + (flags->getGoalFlag() ? 1 : 0) +
                      (E::getInstance()->isDiaMachineReady() ? 1 : 0);
    // The old badge is found by its name and goes first, so refreshes do not stack badges and a
    // count of 0 leaves the button bare.
    menuButton_->removeChildByName("badge");
    // A badge whose picture cannot be made is left out, and the button works without it.
    if (BadgeSprite* badge = count > 0 ? BadgeSprite::create(count) : nullptr)
        place(menuButton_, badge, menuButton_->getContentSize().at({1, 1}))->setName("badge");
}

void HomeStatusHeader::toggleToolTip() {
    toolTipShown_ = !toolTipShown_;
    // A tap during the animation stops it, and the new one starts from the scale reached so far.
    // Otherwise the two would pull the scale in opposite directions.
    toolTip_->stopAllActions();
    // The cast gives the two branches a common type, since the conditional operator does not
    // convert pointers to two sibling classes to their base by itself.
    toolTip_->runAction(toolTipShown_ ? static_cast<rill::ActionEase*>(EaseBackOut::create(ScaleTo::create(0.3f, 1)))
                                      : EaseBackIn::create(ScaleTo::create(0.3f, 0)));
}

void HomeStatusHeader::shareScreenShot() {
    SNSManager::getInstance()->postScreenShot(ShareTextManager::getInstance()->getGeneralText(), "screen_shot");
}

// Celebrations

void HomeStatusHeader::showLevelUp() {
    constexpr Color3B kFlame{254, 112, 35};
    Label* cheer = outlinedLabel(text("home_status_header_levelup", "レベルアップ！"), 30, kFlame, 4);
    cascadeOpacity(place(background_, LabelUtil::addOutlineBehind(cheer), levelNode_->getPosition() + Vec2(0, 30)));
    run(cheer, EaseSineOut::create(MoveBy::create(1, Vec2(0, 50))), FadeOut::create(1), RemoveSelf::create());

    Sprite* flash = Sprite::create();
    // The flash has no picture of its own; taking the background's rectangle makes it cover the
    // same area.
    flash->setTextureRect(background_->getTextureRect());
    placeCentered(background_, flash);
    flash->setColor(Color3B::YELLOW);
    flash->setOpacity(0);
    run(flash, FadeTo::create(0.1f, 100), FadeOut::create(0.5f), RemoveSelf::create());
    run(background_, ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.5f, 1));
    showConfetti();
}

void HomeStatusHeader::showConfetti() {
    // The confetti hangs on the header itself and not on the background, so it is not scaled by
    // the bounce. It stands for 2 seconds, fades for half a second and then removes itself.
    ConfettiLayer* confetti = place(this, ConfettiLayer::create(), visibleCenter_, 100);
    confetti->addPapers(30);
    run(confetti, delay(2), FadeOut::create(0.5f), RemoveSelf::create());
}

void HomeStatusHeader::bounceBackground() {
    // Stars set off 0.05 seconds apart, so one can land before this 0.08 second bounce is over.
    // ScaleTo aims at absolute sizes, so overlapping bounces still settle on 1.
    run(background_, ScaleTo::create(0.04f, 1.05f), ScaleTo::create(0.04f, 1));
}

// The countdown of a power-up

void HomeStatusHeader::showVpUpModeLeftTime() {
    // Clearing first lets a second start event replace the row instead of laying another over it.
    hideVpUpModeLeftTime();
    vpUpLayer_ = place(background_, Layer::create(), {});
    vpUpTimeLabel_ = place(vpUpLayer_, outlinedLabel("", 22, kOutline, 4, palette::kCream), {546, 134}, anchor::kRight);
    vpUpTimeLabel_->setAdditionalKerning(-0.55f);
    LabelUtil::addOutlineBehind(vpUpTimeLabel_);
    // The time has to be on the label before the row is built, because the words are placed from
    // its left edge.
    updateVpUpModeLeftTime();

    // The row grows from right to left. With a time label 80 wide, its left edge is at 546 - 80 =
    // 466, the words end at 458, and the icon ends 6 before the words begin.
    const auto prepend = [this](Node* node, const Node* next, float gap) {
        return place(vpUpLayer_, node, {next->getBoundingBox().getMinX() - gap, 134}, anchor::kRight);
    };
    Node* words =
        prepend(caption(text("home_status_header_vp_up_mode", "パワーアップ中"), 19, 0, -0.475f), vpUpTimeLabel_, 8);
    prepend(sprite("images/home_icon_powerup.png"), words, 6);
    secTickListener_ = ScopedListener(notif::kSecTick, [this](EventCustom*) { updateVpUpModeLeftTime(); });
    // The countdown row takes the place of the usual caption, which hideVpUpModeLeftTime brings
    // back.
    powerCaption_->setVisible(false);
}

void HomeStatusHeader::updateVpUpModeLeftTime() {
    // A tick that comes after the time has run out shows zero, not a negative time, until the
    // finish event removes the row.
    const int seconds = std::max(0, ConsumableItemManager::getInstance()->getVpUpModeRemainingSeconds());
    vpUpTimeLabel_->setString(formatCountdown(seconds));
}

void HomeStatusHeader::hideVpUpModeLeftTime() {
    // The tick listener goes before the layer, because its handler writes to vpUpTimeLabel_, which
    // is a child of that layer. With no row on show, the call merely makes the caption visible.
    secTickListener_.reset();
    if (vpUpLayer_)
        std::exchange(vpUpLayer_, nullptr)->removeFromParent();
    powerCaption_->setVisible(true);
}

} // namespace bramfin
