/*
 * Plays the celebration as a chain in which each step, once its animation ends, calls the next:
 * title, rank plate, fish strips, window, and then the details with the OK button. init only
 * builds the first parts, unseen where they are to appear later, and changes the music;
 * startWithCallback sets the chain going. OK leads, at the last rank by way of an extra notice, to
 * the popup about the level cap, and closing that one fades this layer out. The earlier music
 * returns and the callback runs before the layer removes itself.
 */
#include "game/training/breeder/PlayerRankUpPopup.h"

#include "engine/director/Director.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/characters/Hero.h"
#include "game/data/player/E.h"
#include "game/data/system/OtherParameter.h"
#include "game/training/breeder/BramfinMaxLevelUpPopup.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/effects/Entrances.h"
#include "game/ui/effects/Shine.h"
#include "game/ui/scene/BackkeyManager.h"
#include "game/ui/share/CommonShareButton.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareTextManager.h"
#include "game/ui/tutorial/TutorialPopup.h"
#include "game/ui/wallet/WalletAnimation.h"

namespace bramfin {

using namespace rill;

namespace {

constexpr Skin kBackground{"images/fullscreen_rankup_bg.png", {0, 0, 5, 5}, {1, 1, 2, 2}};
// The middle is 2 points wide and as high as the image, with 57 points kept on either side: 57 + 2
// + 57 = 116. The plate can thus grow in width, while its height should stay at 116.
constexpr Skin kRankPlate{"images/fullscreen_rankup_rank_bg.png", {0, 0, 116, 116}, {57, 0, 2, 116}};
constexpr Skin kOkButton{"images/fullscreen_rankup_btn.png", {0, 0, 70, 98}, {34, 0, 2, 98}};

// Ten fish 138 apart make a loop of 1380 points. A fish's jump from one end to the other stays out
// of sight only while the loop is longer than the window with a fish's width beyond its edges.
constexpr int kStripFish = 10;
constexpr float kStripStep = 138;
constexpr float kStripSpeed = 100; ///< In points a second.
// Used both for the strips' starting offset and for the way they slide in, so that they come to
// rest exactly at their own heights.
constexpr float kStripSlide = 100;

/// How far the parts drop into place.
constexpr float kDrop = 20;

// One source for the amount in the bonus row and in the wallet's animation, so that the two agree.
int rewardDia() {
    return OtherParameter::getInstance()->getBreederRankUpDiaNum().get();
}

/// The icon and the amount, in one row that stands on `bottom`. The amount comes first where it is read so.
void addDiaRow(Node* parent, Vec2 bottom) {
    Node* icon = sprite("images/common_icon_diamond.png");
    Node* amount = bodyLabel(format(text("player_rank_up_popup_bonus_dia", "ダイヤ %d 個"), rewardDia()), 24);
    // The 5 is the gap between the two: an amount 90 wide and an icon of 40 make a row of 135,
    // which the bottom anchor then centres on the given point.
    const float width = amount->getContentSize().width + icon->getContentSize().width + 5;
    Node* row = Node::create();
    row->setContentSize({width, 100});
    place(parent, row, bottom, anchor::kBottom);
    const bool amountFirst = LanguageUtils::isNonJapaneseLanguage();
    place(row, amountFirst ? amount : icon, {0, 0}, anchor::kLeft);
    place(row, amountFirst ? icon : amount, {width, 0}, anchor::kRight);
}

} // namespace

bool PlayerRankUpPopup::init(int rank) {
    if (!Layer::init())
        return false;
    rank_ = rank;
    // Has to be read before the new music starts, or the celebration's own music would be what
    // comes back at the end.
    earlierMusic_ = SoundManager::getInstance()->getBGMId();
    SoundManager::playBreederLevelUpBGM();
    swallowTouches(this);
    // The back key, like a touch, must not reach the screen below; once the OK button is there it answers for it.
    takeBackKey(this, [this] {
        if (okButton_)
            okButton_->activate();
    });

    place(this, panel(kBackground, kDesignSize), kScreenCenter);
    hero_ = place(this, Hero::create(), {268, 841});
    hero_->setScale(0.85f);
    // Starts 20 points too high and transparent; showTitle brings it down to 922 while it fades
    // in.
    title_ = place(this, boxed(bodyLabel(text("player_rank_up_popup_title", "ブリーダーランク"), 30), {288, 62}),
                   {521, 922 + kDrop});
    title_->setOpacity(0);

    rankPlate_ = place(this, panel(kRankPlate, {282, 116}), {524, 801});
    place(rankPlate_, boxed(bodyLabel(format(text("player_rank_up_popup_rank", "ランク %d"), rank), 36), {208, 62}),
          {142, 57});
    cascadeOpacity(rankPlate_);
    // Twice its size and transparent until showRank lets it bounce down to full size.
    rankPlate_->setScale(2);
    rankPlate_->setOpacity(0);

    upperStrip_ = addStrip(1047, true);
    lowerStrip_ = addStrip(610, false);
    // The strips travel from now on, even while they are still transparent.
    scheduleUpdate();
    return true;
}

// The fish carry the height within the strip, and the strip itself carries only the offset: 100 up
// for the mirrored one, 100 down for the other. showBramfin can therefore slide a whole strip
// while update moves its fish sideways.
Node* PlayerRankUpPopup::addStrip(float y, bool mirrored) {
    // Off by as far as it slides in.
    Node* strip = place(this, Node::create(), {0, mirrored ? kStripSlide : -kStripSlide});
    for (int i = 0; i < kStripFish; ++i)
        place(strip, sprite("images/fullscreen_rankup_pattern.png"), {kStripStep * static_cast<float>(i), y})
            ->setFlippedX(mirrored);
    strip->setCascadeOpacityEnabled(true);
    strip->setOpacity(0);
    return strip;
}

// The upper fish travel left and the lower ones right, by time passed and not by frames: 0.02 s
// moves them 2 points.
void PlayerRankUpPopup::update(float seconds) {
    const float loop = kStripStep * kStripFish;
    const float shift = kStripSpeed * seconds;
    for (Node* fish : upperStrip_->getChildren()) {
        fish->setPositionX(fish->getPositionX() - shift);
        // A fish that has left is moved by the whole loop, not set to a fixed place, so the
        // spacing of 138 survives uneven frames. With a width of 100, one at -101 goes to 1279.
        if (fish->getPositionX() < -fish->getContentSize().width)
            fish->setPositionX(fish->getPositionX() + loop);
    }
    const float windowWidth = Director::getInstance()->getWinSize().width;
    for (Node* fish : lowerStrip_->getChildren()) {
        fish->setPositionX(fish->getPositionX() + shift);
        if (fish->getPositionX() > windowWidth + fish->getContentSize().width)
            fish->setPositionX(fish->getPositionX() - loop);
    }
}

void PlayerRankUpPopup::startWithCallback(Callback onClosed) {
    onClosed_ = std::move(onClosed);
    showTitle();
}

void PlayerRankUpPopup::showTitle() {
    run(title_, delay(0.3f), together(FadeIn::create(0.5f), MoveBy::create(0.5f, {0, -kDrop})),
        call([this] { showRank(); }));
}

void PlayerRankUpPopup::showRank() {
    // The strips and the shines start together once the plate has settled; only the strips carry
    // the chain on.
    run(rankPlate_, together(EaseBounceOut::create(ScaleTo::create(0.5f, 1)), FadeIn::create(0.5f)), call([this] {
            showBramfin();
            showShines();
        }));
}

void PlayerRankUpPopup::showShines() {
    addShines(this, {{378, 870}, {669, 870}, {377, 728}, {674, 728}});
}

void PlayerRankUpPopup::showBramfin() {
    const auto slide = [](float by) {
        return together(EaseExponentialOut::create(MoveBy::create(0.7f, {0, by})), FadeIn::create(0.7f));
    };
    // Both strips take 0.7 s, but only the upper one calls the next step, or the window would be
    // opened twice.
    run(upperStrip_, slide(-kStripSlide), call([this] { showWindow(); }));
    lowerStrip_->runAction(slide(kStripSlide));
}

void PlayerRankUpPopup::showWindow() {
    hero_->playAnimation("cheer", [this] { hero_->playAnimation("wait", true); });
    Sprite* window = place(this, sprite("images/fullscreen_rankup_window.png"), {426, 271});
    place(window, boxed(bodyLabel(text("player_rank_up_popup_title_2", "ブリーダーランクアップ"), 32), {430, 66}),
          {426, 502});
    run(window, slideIn(window, -kDrop), call([this] { showDetail(); }));
}

void PlayerRankUpPopup::showDetail() {
    const std::string refilled = text("player_rank_up_popup_desc_stamina", "・とっくんポイントが全回復した！");
    Label* description = place(this, boxed(bodyLabel(refilled, 26), {510, 66}), {426, 386});
    description->runAction(slideIn(description, kDrop));

    Node* bonus = place(this, makeBonus(), {});
    // Description, bonus and button come in one after another, at 0, 0.5 and 1 s. The wallet's
    // animation waits until the bonus is in place.
    run(bonus, delay(0.5f), slideIn(bonus, kDrop),
        call([] { WalletAnimation::postDiaAnimationWithoutDBChange(rewardDia()); }));

    // The button's holder is what slides and fades, so the button keeps its own position within
    // it. The holder lies at the origin, so the coordinates inside it are the layer's.
    Node* foot = place(this, Node::create(), {});
    okButton_ = MenuItemFile::createScale9(kOkButton, {504, 98}, [this] { ok(); });
    Label* caption = outlinedLabel(text("player_rank_up_popup_ok", "OK"), 32, palette::kGreenOutline);
    LabelUtil::addOutlineBehind(place(okButton_, caption, {253, 51}));
    place(foot, okButton_, {426, 92});
    run(foot, delay(1), slideIn(foot, kDrop));
}

Node* PlayerRankUpPopup::makeBonus() {
    Node* bonus = Node::create();
    place(bonus, sprite("images/fullscreen_rankup_bonus_bg.png"), {329, 238});
    Label* caption = outlinedLabel(text("player_rank_up_popup_bonus_title", "ボーナス報酬"), 18, palette::kBrown, 4);
    LabelUtil::addOutlineBehind(place(bonus, caption, {330, 275}));
    addDiaRow(bonus, {329, 236});
    auto* button = CommonShareButton::create("images/fullscreen_rankup_btn_share", true, [this] { share(); });
    // Spanish, French and Italian need it: "Compartir" is 119 wide, "Partager" 104, and the mark leaves the caption 86.
    place(bonus, button->setLabel({92, 29}, 22)->keepCaptionClearOf(41), {587, 236});
    return bonus;
}

void PlayerRankUpPopup::share() const {
    SNSManager::getInstance()->postScreenShot(
        replaceBreederRankTag(ShareTextManager::getInstance()->getUserRankUpText(), rank_), "player_rankup");
}

// Both ways end in close; the last rank merely shows its notice first.
void PlayerRankUpPopup::ok() {
    if (E::getInstance()->isLastBreederRank(rank_))
        showMaxRankPopup();
    else
        close();
}

void PlayerRankUpPopup::showMaxRankPopup() {
    TutorialPopup::create(TutorialPopupType::MaxBreederRank)->open([this] { close(); });
}

// Does not take the layer away yet: the popup about the level cap opens above it, and the fade
// waits until that one is closed.
void PlayerRankUpPopup::close() {
    auto* perk = BramfinMaxLevelUpPopup::create(rank_);
    addChild(perk, 1);
    perk->open([this] { fadeAway(); });
}

// Removal comes last in the sequence, so the layer is still in place while its members are used to
// restore the music and call back.
void PlayerRankUpPopup::fadeAway() {
    cascadeOpacity(this);
    run(this, FadeOut::create(0.15f), call([this] {
            SoundManager::getInstance()->playBGMWithId(earlierMusic_);
            callIfSet(onClosed_);
        }),
        RemoveSelf::create());
}

} // namespace bramfin
