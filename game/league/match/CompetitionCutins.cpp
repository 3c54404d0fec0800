/*
 * Plays a banner as a chain of steps, each started by the end of the one before: start() opens it,
 * showIcon() pops the icon, showText() types the line, and onTextShown() hides it and calls back.
 * The base builds the parts with empty pictures and an empty line. The kinds fill them in their
 * init() and change the portrait in showText().
 */
#include "game/league/match/CompetitionCutins.h"

#include "game/base/LanguageUtils.h"
#include "game/data/fish/B.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/services/sound/SoundManager.h"

namespace bramfin {

namespace {
// The bands lie at y 931 and 503, so this is 213 below the upper and 215 above the lower.
constexpr Vec2 kMiddle{426, 718};
} // namespace

bool CompetitionCutinBase::init() {
    if (!Layer::init())
        return false;
    // It opens and closes around the middle of the banner.
    container_ = place(this, Layer::create(), {}, Vec2{0.5f, kMiddle.y / kDesignSize.height});

    background_ = place(container_, rill::Sprite::create(), kMiddle);
    character_ = place(container_, rill::Sprite::create(), kMiddle);
    topBand_ = place(container_, sprite("images/league_event_cutin_black.png"), {426, 931});
    bottomBand_ = place(container_, sprite("images/league_event_cutin_black.png"), {426, 503});
    icon_ = place(container_, sprite("images/league_event_cutin_notification.png"), {619, 745});
    icon_->setOpacity(0);

    label_ = place(bottomBand_, MyLabel::create("", LanguageUtils::getFontPath(), 32), {426, 48});
    label_->setAdditionalKerning(-1.6f);
    // Hidden until showText(), so the line does not show while the banner opens.
    label_->setVisible(false);
    label_->delegate = this;

    // Only the height starts at nothing; the width is already full, so the scaling to 1 in start()
    // opens the banner vertically.
    container_->setScaleY(0);
    return true;
}

void CompetitionCutinBase::start(Callback onFinished) {
    onFinished_ = std::move(onFinished);
    // The icon starts at 0.15 + 0.2 = 0.35 seconds and the text 0.3 later, at 0.65.
    run(container_, rill::EaseExponentialInOut::create(rill::ScaleTo::create(0.15f, 1)), delay(0.2f),
        call([this] { showIcon(); }));
}

void CompetitionCutinBase::showIcon() {
    icon_->setScale(2);
    run(icon_, together(rill::FadeIn::create(0.3f), rill::EaseBounceOut::create(rill::ScaleTo::create(0.3f, 1))),
        call([this] { showText(); }));
}

// An override has to call this one, since typing starts here and its end is what closes the
// banner.
void CompetitionCutinBase::showText() {
    SoundManager::playFeverSE();
    label_->setVisible(true);
    label_->showText();
}

void CompetitionCutinBase::onTextShown() {
    scheduleOnce(
        [this](float) {
            // The banner is hidden, not removed from its parent. The callback comes last and is
            // moved out of the member first, so it runs once.
            setVisible(false);
            callIfSet(std::exchange(onFinished_, {}));
        },
        0.3f, "finish");
}

bool CompetitionBreederCutin::init() {
    // The base goes first, because the label and sprites used below are null until it has created
    // them.
    if (!CompetitionCutinBase::init())
        return false;
    label_->setString(format(text("competition_breeder_cutin", "とべ！%s！"), B::getInstance()->getName()));
    background_->setTexture("images/league_event_cutin_bg_hero.png");
    character_->setTexture("images/league_event_cutin_hero-1.png");
    return true;
}

void CompetitionBreederCutin::showText() {
    CompetitionCutinBase::showText();
    character_->setTexture("images/league_event_cutin_hero-2.png");
}

bool CompetitionZelkieCutin::init(int supporterId) {
    const SupportZelkie* creature = SupportZelkieManager::getInstance()->getSupportZelkie(supporterId);
    // An unknown supporter fails here, before any part of the banner is built.
    if (!creature || !CompetitionCutinBase::init())
        return false;
    // Kept for showText(), which needs it for the second picture: supporter 3 goes from "3-1.png"
    // to "3-2.png".
    supporterId_ = supporterId;
    label_->setString(format(text("competition_zelkie_cutin", "%sの応援！"), creature->getName()));
    background_->setTexture("images/league_event_cutin_bg_zelkie.png");
    character_->setTexture(format("images/illust_zelkie_cutin_%d-1.png", supporterId));
    character_->setPosition({426, 711});
    icon_->setTexture("images/league_event_cutin_note.png");
    return true;
}

void CompetitionZelkieCutin::showText() {
    CompetitionCutinBase::showText();
    character_->setTexture(format("images/illust_zelkie_cutin_%d-2.png", supporterId_));
}

} // namespace bramfin
