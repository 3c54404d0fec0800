/*
 * Plays the announcement of a catch as a chain in which each step starts the next at the end of
 * its actions: fade-in, shadow, catch, title, speaker, balloon and typed remark. From there
 * touches drive it. `tapState_` decides whether a tap completes a remark, brings the second one or
 * finishes, and the label's delegate call moves that state on when a remark is fully shown. The
 * catch, the texts and the last tap are virtual, so a subclass can announce something else through
 * the same chain.
 */
#include "game/fishing/fight/FishingResultCutin.h"

#include "engine/director/Director.h"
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
// The inner rectangle spans the full height of 186, and showTitle() draws this band 186 high, so
// it grows only in width, from 236 to 396.
constexpr Skin kRareBand{"images/fishing_event_result_title_bg_2.png", {0, 0, 236, 186}, {92, 0, 2, 186}};
constexpr Skin kBalloon{"images/fishing_event_result_popup.png", {0, 0, 103, 80}, {31, 31, 2, 2}};

// The balloon shares the speaker's layer. The letterbox and the proceed text go above both, so the
// speaker rises behind the frame.
constexpr int kSpeakerZ = 1;
constexpr int kFrameZ = 2;

rill::ActionEase* springUp(float seconds) {
    return rill::EaseBackOut::create(rill::ScaleTo::create(seconds, 1));
}

} // namespace

// The centre is computed from the two members before it, so it must stay declared after them in
// the class.
FishingResultCutin::FishingResultCutin()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      centerPosition_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

FishingResultCutin::~FishingResultCutin() {
    // Still null if init() gave up before it made the listener.
    if (touchListener_)
        getEventDispatcher()->removeEventListener(touchListener_);
}

bool FishingResultCutin::init(int rarity) {
    if (!Layer::init())
        return false;
    if (TutorialStatus::isFinished())
        GameStateManager::saveState(GameStateManager::State::STATE_FISHING_LOADING);
    rarity_ = rarity;

    place(this, panel(kWater, {852, 890}), {426, 580});
    addRisingBubbles(this, visibleSize_.height);
    addLetterbox(this, kFrameZ);
    // The opacity set on the layer has to reach its children, or they would show before
    // showAnimation() fades the layer in.
    cascadeOpacity(this);
    setOpacity(0);

    touchListener_ = rill::EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](rill::Touch*, rill::Event*) {
        // A touch during typing completes the remark at once, which moves `tapState_` on before
        // the finger lifts. Without the flag the release of that same touch would already count as
        // the next tap: kCommentTyping would become kCommentShown on the press and kBonusTyping on
        // the release, and the first remark would be gone unread.
        if ((tapState_ == kCommentTyping || tapState_ == kBonusTyping) && commentLabel_) {
            skipNextRelease_ = true;
            commentLabel_->showAllText();
        }
        // The touch has to be claimed here, or its release would not be reported.
        return true;
    };
    touchListener_->onTouchEnded = [this](rill::Touch*, rill::Event*) { advance(); };
    getEventDispatcher()->addEventListenerForNode(touchListener_, this);
    return true;
}

void FishingResultCutin::showAnimation(Callback onFinished) {
    SoundManager::playFishingResultBGM();
    onFinished_ = std::move(onFinished);
    // The catch comes one second after the call: half a second of fade and half a second of pause.
    run(this, rill::FadeIn::create(0.5f), delay(0.5f), call([this] { showBramfin(); }));
}

void FishingResultCutin::showBramfin() {
    showCatch(
        []() -> Node* {
            auto* fish = BramfinFishingResultObject::create();
            if (!fish)
                return Node::create(); // A fish that cannot be drawn leaves the rest to go on.
            fish->setAntiAlias(true);
            fish->removeShadow();
            fish->playAnimation("hop", true);
            fish->setFlipped(true);
            return fish;
        },
        [] { SoundManager::playBramfinCrySE(); });
}

// The spring always ends at scale 1, so a scale that `makeCatch` gives its node is lost. The node
// is made only once the shadow is out, and the cry follows 0.15 seconds after the catch has sprung
// up.
void FishingResultCutin::showCatch(std::function<Node*()> makeCatch, Callback cry) {
    Sprite* shadow = place(this, sprite("images/fishing_event_result_shadow.png"), {430, 510});
    shadow->setScaleX(0);
    run(shadow, together(rill::FadeIn::create(0.3f), springUp(0.3f)),
        call([this, makeCatch = std::move(makeCatch), cry = std::move(cry)] {
            Node* caught = place(this, makeCatch(), {430, 566});
            caught->setScale(0);
            run(caught, springUp(0.5f), call([this] {
                    showShines();
                    showTitle();
                }),
                delay(0.15f), call(cry));
        }));
}

void FishingResultCutin::showShines() {
    // A rare catch gets no shines here. Its own appear at the title, after that has dropped into
    // place.
    if (rarity_ == kUncommon)
        addShines(this, {{292, 603}, {564, 603}});
}

void FishingResultCutin::showRareShines() {
    if (rarity_ == kRare)
        addShines(this, {{266, 944}, {596, 945}});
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
    auto* title = rill::Layer::create();
    title->setCascadeOpacityEnabled(true);
    // The whole title layer starts 20 too high and drops by 20, so its children are placed at
    // their final coordinates: the band at 848 is first seen at 868.
    place(this, title, {0, kDrop});
    if (rarity_ == kUncommon || rarity_ == kRare) {
        place(title, rarity_ == kRare ? panel(kRareBand, {396, 186}) : panel(kUncommonBand, {376, 174}), {426, 848});
        place(title, bodyLabel(getTitleText(), 32), {433, 846});
    } else {
        // A common catch has no band behind its title, which leaves room for larger letters.
        place(title, bodyLabel(getTitleText(), 42), {427, 836});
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
    // Starts below zero by half the speaker's height and rises to 197, drifting 25 to the right.
    place(this, speaker_, {598, -speaker_->getContentSize().height / 2}, kSpeakerZ);
    run(speaker_, rill::EaseBackOut::create(rill::MoveTo::create(0.5f, Vec2{623, 197})), delay(0.3f),
        call([this] { showCommentBox(); }));
}

void FishingResultCutin::showCommentBox() {
    // Anchored at its lower right corner, so it grows from scale 0 out of the corner nearest the
    // speaker.
    Node* box = place(this, panel(kBalloon, {354, 186}), {525, 192}, Vec2{1, 0}, kSpeakerZ);
    commentLabel_ = place(box, MyLabel::create("", LanguageUtils::getFontPath(), 24), {178, 100});
    boxed(commentLabel_, {306, 146})->setTextColor(Color4B(palette::kBrown));
    commentLabel_->delegate = this;
    box->setScale(0);
    run(box, springUp(0.7f), delay(0), call([this] {
            // Until now the state was kIdle, in which taps are claimed but do nothing, so the
            // entrance cannot be skipped.
            tapState_ = kCommentTyping;
            commentLabel_->setString(getCommentText());
            commentLabel_->showText();
            speaker_->playAnimation("talk", true);
        }));
}

std::string FishingResultCutin::getCommentText() const {
    return tutorial_ ? text("tutorial_fishing_comment", "これはよくはねそうな\nトロップじゃ！")
                     : FishingManager::create()->getResultText(rarity_);
}

std::string FishingResultCutin::getBonusText() const {
    // A bonus rarity of 2 gives the key fishing_result_text_fish_bonus_2, which is also passed
    // where other calls give the Japanese text.
    const std::string key = format("fishing_result_text_fish_bonus_%d", B::getInstance()->getIndivisualBonusRarity());
    return text(key, key);
}

// Runs after each remark. Normally the first goes from kCommentTyping to kCommentShown, and the
// second from kBonusTyping to kReadyToFinish. In the tutorial the first remark leads straight to
// kReadyToFinish, so no bonus is told.
void FishingResultCutin::onCommentShown() {
    if (!proceedLabel_)
        showProceedText();
    if (tutorial_)
        tapState_ = kReadyToFinish;
    else if (tapState_ == kCommentTyping)
        tapState_ = kCommentShown;
    else if (tapState_ == kBonusTyping)
        tapState_ = kReadyToFinish;
    speaker_->playAnimation("wait", true);
}

void FishingResultCutin::showProceedText() {
    // German needs the fit: "Tippen zum Fortfahren ▶" is 291 wide, and on the narrowest window the screen ends 129 to
    // the right of its middle.
    proceedLabel_ = fit(bodyLabel(text("fishing_result_cutin_proceed", "画面タップで次へ▶"), 22, palette::kWhite), 240);
    place(this, proceedLabel_, {617, 44}, kFrameZ);
}

void FishingResultCutin::advance() {
    // Reading the flag also clears it, so exactly one release is swallowed.
    if (std::exchange(skipNextRelease_, false))
        return;
    if (tapState_ == kReadyToFinish) {
        // Back to kIdle before the call, because the layer stays and a further tap must not finish
        // a second time.
        tapState_ = kIdle;
        handleTap();
    } else if (tapState_ == kCommentShown) {
        // The pointer is cleared along with the label, so that onCommentShown() makes a new one
        // when the second remark is complete.
        std::exchange(proceedLabel_, nullptr)->removeFromParent();
        commentLabel_->setString(getBonusText());
        commentLabel_->showText();
        tapState_ = kBonusTyping;
        speaker_->playAnimation("talk", true);
    }
}

void FishingResultCutin::handleTap() {
    SoundManager::playSelectSE();
    callIfSet(onFinished_);
}

} // namespace bramfin
