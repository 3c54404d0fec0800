/*
 * Celebrates a new pattern as a chain of animations that showWithCallback() sets off. The bands
 * come first, then the fish, the window, the name, the description and the button, and each step
 * starts the next from the end of its own animation. The chain then rests until the player taps
 * OK, which brings the dia bonus and closes the popup. Closing restores the earlier music before
 * the caller's callback runs. Meanwhile update() keeps the two bands scrolling.
 */
#include "game/fishing/NewPatternPopup.h"

#include "engine/director/Director.h"
#include "game/base/TextTags.h"
#include "game/characters/BramfinBase.h"
#include "game/data/fish/B.h"
#include "game/data/fishing/FishingManager.h"
#include "game/data/system/OtherParameter.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/effects/Entrances.h"
#include "game/ui/effects/Shine.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/scene/BackkeyManager.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/share/CommonShareButton.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareTextManager.h"
#include "game/ui/wallet/WalletAnimation.h"

namespace bramfin {
namespace {

constexpr Skin kBackground{"images/fullscreen_newpattern_bg.png", {0, 0, 813, 328}, {511, 185, 2, 2}};
constexpr Skin kLine{"images/fullscreen_newpattern_line.png", {0, 0, 12, 8}, {5, 0, 2, 8}};
constexpr Skin kButton{"images/fullscreen_newpattern_btn.png", {0, 0, 70, 98}, {34, 0, 2, 98}};

constexpr int kTileCount = 10;
constexpr float kTileStep = 138;
// The length of the whole row, 10 steps of 138, is 1380. A tile that leaves at one end is moved by
// exactly this much, which puts it one step behind the last tile at the other end.
constexpr float kBandLength = kTileCount * kTileStep;
constexpr float kBandSpeed = 100;
constexpr float kBandDrop = 100;

std::string title() {
    return text("new_pattern_popup_title", "新もよう発見！");
}

std::string patternName() {
    return FishingManager::create()->getPatternData(B::getInstance()->getPatternId()).name;
}

const Size& windowSize() {
    return rill::Director::getInstance()->getWinSize();
}

/// Lays a text out in a box, centred both ways.
Label* centredIn(Label* label, Size box) {
    label->setDimensions(box.width, box.height);
    label->setAlignment(rill::TextHAlignment::CENTER, rill::TextVAlignment::CENTER);
    return label;
}

} // namespace

bool NewPatternPopup::init() {
    if (!Layer::init())
        return false;
    // The id has to be read before the next line changes the tune, since close() uses it to bring
    // the old one back.
    savedBgmId_ = static_cast<int>(SoundManager::getInstance()->getBGMId());
    SoundManager::playBreederLevelUpBGM();
    swallowTouches(this);
    // Nor does the back key reach the pond behind it.
    takeBackKey(this);

    place(this, panel(kBackground, windowSize()), visible_.visibleCenter);
    topBand_ = addBand(1047, true);
    bottomBand_ = addBand(610, false);
    // The bands start 100 away from their places, the top one above and the bottom one below.
    // showBramfins() moves them back by the same amount, so both come to rest at 0.
    topBand_->setPositionY(kBandDrop);
    bottomBand_->setPositionY(-kBandDrop);
    // update() uses both bands without a check, so it is scheduled only after they have been made.
    scheduleUpdate();
    return true;
}

rill::Layer* NewPatternPopup::addBand(float y, bool flipped) {
    auto* band = place(this, rill::Layer::create(), {});
    for (int i = 0; i < kTileCount; ++i)
        place(band, sprite("images/fullscreen_rankup_pattern.png"), {static_cast<float>(i) * kTileStep, y})
            ->setFlippedX(flipped);
    // The fade in showBramfins() acts on the band alone, so the band's opacity has to pass down to
    // its tiles.
    cascadeOpacity(band);
    band->setOpacity(0);
    return band;
}

// The top band runs to the left and the bottom band to the right, at 100 units a second whatever
// the frame rate.
void NewPatternPopup::update(float seconds) {
    const float step = kBandSpeed * seconds;
    for (Node* tile : topBand_->getChildren()) {
        const float x = tile->getPositionX() - step;
        // A tile wraps once it is wholly past the left edge. Adding the band's length, rather than
        // setting a fixed place, keeps the overshoot and so the even spacing: a tile 150 wide at
        // -151 goes to 1229.
        tile->setPositionX(x < -tile->getContentSize().width ? x + kBandLength : x);
    }
    for (Node* tile : bottomBand_->getChildren()) {
        const float x = tile->getPositionX() + step;
        // The mirror image of the top band: the limit is one tile's width beyond the window's
        // right edge.
        tile->setPositionX(x > windowSize().width + tile->getContentSize().width ? x - kBandLength : x);
    }
}

void NewPatternPopup::showWithCallback(Callback onClosed) {
    // Stored before the animations start and run only in close(). It may be empty.
    onClosed_ = std::move(onClosed);
    showBramfins();
}

void NewPatternPopup::showBramfins() {
    const auto arrive = [](float by) {
        return together(rill::EaseExponentialOut::create(rill::MoveBy::create(0.7f, Vec2{0, by})),
                        rill::FadeIn::create(0.7f));
    };
    // Both bands move for the same 0.7 s, but only the top one carries the call, so that the next
    // step starts once.
    run(topBand_, arrive(-kBandDrop), call([this] { showSkelton(); }));
    bottomBand_->runAction(arrive(kBandDrop));
}

void NewPatternPopup::showSkelton() {
    constexpr Vec2 kStage{418, 829};
    constexpr float kSuspense = 1.5f;
    Sprite* silhouette = place(this, sprite("images/fullscreen_newpattern_bramfin_pre.png"), kStage);
    silhouette->setOpacity(0);
    // The silhouette begins to fade out at 1.5 s, the moment the fish begins to fade in on the
    // same spot, so one dissolves into the other.
    run(silhouette, rill::FadeIn::create(kSuspense), rill::FadeOut::create(0.5f));

    BramfinBase* fish = place(this, BramfinBase::createCurrent(), kStage);
    fish->removeShadow();
    fish->setOpacity(0);
    fish->setScale(3);
    // After 1.5 s the sound plays and the fish shrinks from three times its size to 1 while it
    // fades in. With 0.5 s for that and a rest of 0.3 s, the window follows at 2.3 s.
    run(fish, delay(kSuspense), call([] { SoundManager::playCandyRankupSE(false, 0.75f); }),
        together(rill::FadeIn::create(0.5f), rill::EaseBackOut::create(rill::ScaleTo::create(0.5f, 1))), delay(0.3f),
        call([this] { showBottomBG(); }));

    for (const Vec2 position : {Vec2{240, 958}, Vec2{619, 958}, Vec2{241, 706}, Vec2{618, 706}}) {
        Shine* shine = Shine::create();
        if (!shine)
            continue; // without its picture there is nothing to pulse
        place(this, shine, position);
        shine->setOpacity(0);
        // Timed to fade in together with the fish. The pulse starts only when the fade is over, at
        // 2 s.
        run(shine, delay(kSuspense), rill::FadeIn::create(0.5f), call([shine] { shine->startAnimation(); }));
    }
}

void NewPatternPopup::showBottomBG() {
    Sprite* window = place(this, sprite("images/fullscreen_newpattern_window.png"), {426, 272});
    place(window, centredIn(bodyLabel(title(), 32), {490, 56}), {420, 502});
    run(window, slideIn(window, -20), delay(0.7f), call([this] { showPatternName(); }));
}

void NewPatternPopup::showPatternName() {
    Label* name = bodyLabel(patternName(), 40);
    // A name that runs to more than one line is placed 15 higher, to stay clear of the line drawn
    // at 334. The line count can be asked only once the label exists.
    place(this, name, {426, name->getStringNumLines() > 1 ? 399.0f : 384.0f});
    name->runAction(slideIn<rill::EaseQuadraticActionInOut>(name, 20));

    Node* line = place(this, panel(kLine, {460, 8}), {426, 334});
    // Only the width starts at 0. The height is at scale 1 already, so scaling to 1 makes the line
    // grow sideways from nothing.
    line->setScaleX(0);
    run(line, rill::EaseQuadraticActionInOut::create(rill::ScaleTo::create(0.5f, 1)), delay(0.3f),
        call([this] { showDesc(); }));
}

void NewPatternPopup::showDesc() {
    auto* row = place(this, rill::Layer::create(), {});
    place(row,
          centredIn(bodyLabel(text("new_pattern_popup_desc", "新しい もようを\nずかんに\nきろくしました"), 25),
                    {306, 146}),
          {327, 235});
    auto* button = CommonShareButton::create("images/fullscreen_newpattern_btn_share", true, [this] { share(); });
    // Italian needs it: "Condividi" is 108 wide, where 90 lie clear of the share mark (French "Partager", 104).
    place(row, button->setLabel({92, 29}, 22)->keepCaptionClearOf(39), {583, 234});
    SNSManager::getInstance()->markShareStart();
    run(row, slideIn(row, 20), call([this] { showButton(); }));
}

// The last step of the chain. Nothing is scheduled after the slide, so the popup stays until the
// button is tapped.
void NewPatternPopup::showButton() {
    auto* row = place(this, rill::Layer::create(), {});
    auto* ok = place(row, MenuItemFile::createScale9(kButton, {504, 98}, [this] { getBonus(); }), {426, 92});
    place(ok,
          LabelUtil::addOutlineBehind(outlinedLabel(text("new_pattern_popup_ok", "OK"), 32, palette::kGreenOutline)),
          {253, 51});
    row->runAction(slideIn(row, 20));
}

void NewPatternPopup::share() const {
    SNSManager::getInstance()->postBramfinImage(
        replacePatternNameTag(ShareTextManager::getInstance()->getPatternReportText(), patternName()), "new_pattern");
}

void NewPatternPopup::getBonus() {
    // Read once and captured, so that the bonus popup and the wallet animation work with the same
    // amount.
    const int dia = OtherParameter::getInstance()->getNewPatternBonusDia().get();
    addToPopupLayer(CommonBonusPopup::createForDia(title(), dia))->show([this, dia](CommonBonusPopup* bonus) {
        WalletAnimation::postDiaAnimationWithDBChange(dia);
        bonus->close();
        close();
    });
}

void NewPatternPopup::close() {
    cascadeOpacity(this);
    // The music returns before the callback, so a tune that the caller starts there is not
    // replaced. The removal comes last, which keeps the popup alive while its callback runs.
    run(this, rill::ScaleTo::create(0.15f, 0.8f), call([this] {
            SoundManager::getInstance()->playBGMWithId(static_cast<Bgm>(savedBgmId_));
            callIfSet(onClosed_);
        }),
        rill::RemoveSelf::create());
}

} // namespace bramfin
