#include "game/league/match/CompetitionCutins.h"

#include "game/base/LanguageUtils.h"
#include "game/data/fish/B.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/services/sound/SoundManager.h"

namespace bramfin {

namespace {
constexpr Vec2 kMiddle{426, 718};
} // namespace

bool CompetitionCutinBase::initWithLook(const Look& look, std::string_view words) {
    if (!Layer::init())
        return false;
    container_ = place(this, Layer::create(), {}, Vec2{0.5f, kMiddle.y / kDesignSize.height});
    container_->setScaleY(0);

    place(container_, sprite(look.background), kMiddle);
    portrait_ = place(container_, sprite(look.portrait), look.portraitPosition);
    speakingPortrait_ = place(container_, sprite(look.speakingPortrait), look.portraitPosition);
    speakingPortrait_->setVisible(false);
    place(container_, sprite("images/league_event_cutin_black.png"), {426, 931});
    Node* band = place(container_, sprite("images/league_event_cutin_black.png"), {426, 503});
    icon_ = place(container_, sprite(look.icon), {619, 745});
    icon_->setOpacity(0);

    label_ = place(band, MyLabel::create(words, LanguageUtils::getFontPath(), 32), {426, 48});
    label_->setAdditionalKerning(-1.6f);
    fit(label_, 600)->setVisible(false);
    label_->delegate = this;
    return true;
}

void CompetitionCutinBase::start(Callback onFinished) {
    onFinished_ = std::move(onFinished);
    run(container_, rill::EaseExponentialInOut::create(rill::ScaleTo::create(0.15f, 1)), delay(0.2f),
        call([this] { showIcon(); }));
}

void CompetitionCutinBase::showIcon() {
    icon_->setScale(2);
    run(icon_, together(rill::FadeIn::create(0.3f), rill::EaseBounceOut::create(rill::ScaleTo::create(0.3f, 1))),
        call([this] { showText(); }));
}

void CompetitionCutinBase::showText() {
    SoundManager::playFeverSE();
    portrait_->setVisible(false);
    speakingPortrait_->setVisible(true);
    label_->showText();
}

void CompetitionCutinBase::onTextShown() {
    after(this, 0.3f, [this] {
        setVisible(false);
        callIfSet(std::exchange(onFinished_, {}));
    });
}

bool CompetitionBreederCutin::init() {
    return initWithLook({.background = "images/league_event_cutin_bg_hero.png",
                         .icon = "images/league_event_cutin_notification.png",
                         .portrait = "images/league_event_cutin_hero-1.png",
                         .speakingPortrait = "images/league_event_cutin_hero-2.png",
                         .portraitPosition = kMiddle},
                        format(text("competition_breeder_cutin", "とべ！%s！"), B::getInstance()->getName()));
}

bool CompetitionZelkieCutin::init(int supporterId) {
    const SupportZelkie* creature = SupportZelkieManager::getInstance()->getSupportZelkie(supporterId);
    return creature && initWithLook({.background = "images/league_event_cutin_bg_zelkie.png",
                                     .icon = "images/league_event_cutin_note.png",
                                     .portrait = format("images/illust_zelkie_cutin_%d-1.png", supporterId),
                                     .speakingPortrait = format("images/illust_zelkie_cutin_%d-2.png", supporterId),
                                     .portraitPosition = {426, 711}},
                                    format(text("competition_zelkie_cutin", "%sの応援！"), creature->getName()));
}

} // namespace bramfin
