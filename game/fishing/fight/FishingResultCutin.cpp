#include "game/fishing/fight/FishingResultCutin.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventTouch.h"
#include "game/base/LanguageUtils.h"
#include "game/characters/People.h"
#include "game/data/fish/B.h"
#include "game/data/fishing/FishingManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/GameStateManager.h"
#include "game/fishing/BramfinFishingResultObject.h"
#include "game/fishing/FishingLayout.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/effects/Shine.h"

namespace bramfin {
namespace {

constexpr Skin kWater{"images/fishing_event_result_bg.png", {0, 0, 813, 411}, {511, 236, 2, 2}};
constexpr Skin kUncommonBand{"images/fishing_event_result_title_bg_1.png", {0, 0, 128, 136}, {98, 106, 2, 2}};
constexpr Skin kRareBand{"images/fishing_event_result_title_bg_2.png", {0, 0, 236, 186}, {92, 0, 2, 186}};
constexpr Skin kBalloon{"images/fishing_event_result_popup.png", {0, 0, 103, 80}, {31, 31, 2, 2}};

constexpr int kSpeakerZ = 1;
constexpr int kFrameZ = 2;

rill::ActionEase* springUp(float seconds) {
    return rill::EaseBackOut::create(rill::ScaleTo::create(seconds, 1));
}

void addShines(Node* parent, Vec2 left, Vec2 right) {
    for (const Vec2 position : {left, right})
        place(parent, Shine::create(), position)->startAnimation();
}

} // namespace

bool FishingResultCutin::init(int rarity) {
    if (!Layer::init())
        return false;
    if (TutorialStatus::isFinished())
        GameStateManager::saveState(GameStateManager::State::STATE_FISHING_LOADING);
    rarity_ = rarity;

    place(this, panel(kWater, {852, 890}), {426, 580});
    // The weeds and the light are pictures of their own, as the water behind them is stretched to fit.
    place(this, sprite("images/fishing_event_result_weeds.png"), {426, 135}, anchor::kBottom);
    place(this, sprite("images/fishing_result_light.png"), {430, 596});
    addRisingBubbles(this, visibleRect().size.height);
    addLetterbox(this, kFrameZ);
    cascadeOpacity(this);
    setOpacity(0);

    // Narrowed where a translation is long: on the narrowest window the screen ends 129 to the right of it.
    proceedHint_ = fit(bodyLabel(text("fishing_result_cutin_proceed", "画面タップで次へ▶"), 22, palette::kWhite), 240);
    place(this, proceedHint_, {617, 44}, kFrameZ)->setVisible(false);
    listenForTaps();
    return true;
}

void FishingResultCutin::listenForTaps() {
    auto* touches = rill::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](rill::Touch*, rill::Event*) {
        skipNextRelease_ = tapState_ != TapState::Typed;
        if (tapState_ == TapState::Typing)
            comment_->showAllText();
        return true;
    };
    touches->onTouchEnded = [this](rill::Touch*, rill::Event*) { advance(); };
    getEventDispatcher()->addEventListenerForNode(touches, this);
}

void FishingResultCutin::showAnimation(Callback onFinished) {
    SoundManager::playFishingResultBGM();
    onFinished_ = std::move(onFinished);
    run(this, rill::FadeIn::create(0.5f), delay(0.5f), call([this] { showBramfin(); }));
}

Node* FishingResultCutin::makeCatch() const {
    auto* fish = BramfinFishingResultObject::create();
    if (!fish)
        return Node::create();
    fish->setAntiAlias(true);
    fish->removeShadow();
    fish->playAnimation("hop", true);
    fish->setFlipped(true);
    return fish;
}

void FishingResultCutin::playCatchSound() const {
    SoundManager::playBramfinCrySE();
}

void FishingResultCutin::showBramfin() {
    const auto popUp = [this] {
        Node* caught = place(this, makeCatch(), {430, 566});
        caught->setScale(0);
        run(caught, springUp(0.5f), call([this] { showTitle(); }), delay(0.15f), call([this] { playCatchSound(); }));
    };
    Sprite* shadow = place(this, sprite("images/fishing_event_result_shadow.png"), {430, 510});
    shadow->setScaleX(0);
    run(shadow, together(rill::FadeIn::create(0.3f), springUp(0.3f)), call(popUp));
}

void FishingResultCutin::showShines() {
    if (rarity_ == kUncommon)
        addShines(this, {292, 603}, {564, 603});
}

void FishingResultCutin::showRareShines() {
    if (rarity_ == kRare)
        addShines(this, {266, 944}, {596, 945});
}

std::string FishingResultCutin::getTitleText() const {
    switch (rarity_) {
    case kRare:
        return text("fishing_result_cutin_rare", "すごく めずらしい\nトロップが\nつれた！");
    case kUncommon:
        return text("fishing_result_cutin_uncommon", "めずらしい\nトロップが\nつれた！");
    default:
        return text("fishing_result_cutin_normal", "トロップが\nつれた！");
    }
}

void FishingResultCutin::showTitle() {
    constexpr float kDrop = 20;
    showShines();

    Node* title = place(this, Node::create(), {0, kDrop});
    if (rarity_ == kUncommon || rarity_ == kRare) {
        place(title, rarity_ == kRare ? panel(kRareBand, {396, 186}) : panel(kUncommonBand, {376, 174}), {426, 848});
        // Shrunk where a translation would stand out of the band, or out of the screen.
        place(title, fit(bodyLabel(getTitleText(), 32), Size{310, 132}), {433, 846});
    } else {
        place(title, fit(bodyLabel(getTitleText(), 42), 580), {427, 836});
    }
    cascadeOpacity(title);
    title->setOpacity(0);

    run(title,
        together(rill::EaseQuadraticActionInOut::create(rill::MoveBy::create(0.7f, Vec2{0, -kDrop})),
                 rill::FadeIn::create(0.7f)),
        call([this] { showRareShines(); }), delay(1), call([this] { showComment(); }));
}

void FishingResultCutin::showComment() {
    if (tutorial_) {
        speaker_ = Mayor::create();
    } else {
        speaker_ = Character::create(kFishermanId);
        speaker_->playAnimation("wait", true);
        speaker_->setScale(0.8f);
    }
    speaker_->setFlipped(true);
    place(this, speaker_, {598, -speaker_->getContentSize().height / 2}, kSpeakerZ);
    run(speaker_, rill::EaseBackOut::create(rill::MoveTo::create(0.5f, Vec2{623, 197})), delay(0.3f),
        call([this] { showCommentBox(); }));
}

void FishingResultCutin::showCommentBox() {
    Node* box = place(this, panel(kBalloon, {354, 186}), {525, 192}, Vec2{1, 0}, kSpeakerZ);
    comment_ = place(box, MyLabel::create("", LanguageUtils::getFontPath(), 24), {178, 100});
    boxed(comment_, {306, 146})->setTextColor(Color4B(palette::kBrown));
    comment_->delegate = this;
    box->setScale(0);
    run(box, springUp(0.7f), delay(0), call([this] {
            nextRemark_ = getBonusText();
            say(getCommentText());
        }));
}

std::string FishingResultCutin::getCommentText() const {
    return tutorial_ ? text("tutorial_fishing_comment", "これはよくはねそうな\nトロップじゃ！")
                     : FishingManager::create()->getResultText(rarity_);
}

std::string FishingResultCutin::getBonusText() const {
    if (tutorial_)
        return {};
    const std::string key = format("fishing_result_text_fish_bonus_%d", B::getInstance()->getIndivisualBonusRarity());
    return text(key, key);
}

void FishingResultCutin::say(std::string_view remark) {
    tapState_ = TapState::Typing;
    proceedHint_->setVisible(false);
    comment_->setString(remark);
    comment_->showText();
    speaker_->playAnimation("talk", true);
}

void FishingResultCutin::onTextShown() {
    tapState_ = TapState::Typed;
    proceedHint_->setVisible(true);
    speaker_->playAnimation("wait", true);
}

void FishingResultCutin::advance() {
    if (std::exchange(skipNextRelease_, false) || tapState_ != TapState::Typed)
        return;
    if (!nextRemark_.empty()) {
        say(std::exchange(nextRemark_, {}));
        return;
    }
    tapState_ = TapState::Ignored;
    handleTap();
}

void FishingResultCutin::handleTap() {
    SoundManager::playSelectSE();
    callIfSet(onFinished_);
}

} // namespace bramfin
