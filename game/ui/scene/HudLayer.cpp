#include "game/ui/scene/HudLayer.h"

#include "engine/scene/LayerColor.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/controls/LoadingAnimation.h"

namespace bramfin {

namespace {
constexpr float kOpeningSeconds = 0.3f;

rill::ActionInterval* springOpen() {
    return rill::EaseBackOut::create(rill::ScaleTo::create(kOpeningSeconds, 1));
}
} // namespace

bool ModalLayer::init() {
    swallowTouches(this);
    return Layer::init();
}

void ModalLayer::showAnimation() {
    setScale(0);
    runAction(springOpen());
}

void playOpeningAnimation(Node* content, Node* dim, Callback onOpen) {
    content->stopAllActions();
    content->setScale(0.5f);
    content->setOpacity(0);
    run(content, together(springOpen(), rill::FadeIn::create(kOpeningSeconds)), call(std::move(onOpen)));

    // Opened twice over, the dim is on its way already, and its opacity no longer says where to.
    if (dim->getNumberOfRunningActions() > 0)
        return;
    dim->runAction(rill::FadeTo::create(kOpeningSeconds, dim->getOpacity()));
    dim->setOpacity(0);
}

void HudLayer::show() {
    post(notif::kShowHud);
}

void HudLayer::hide() {
    post(notif::kHideHud);
}

bool HudLayer::init(std::string_view message) {
    if (!ModalLayer::init())
        return false;
    content_ = place(this, Layer::create(), {}, 1000);
    dim_ = place(this, rill::LayerColor::create(palette::kDim), {});
    place(content_, makePanel(message.empty() ? text("common_connecting", "通信中…") : message, true), kScreenCenter);
    return true;
}

Node* HudLayer::makePanel(std::string_view message, bool withFish) {
    Sprite* plate = sprite("images/menu_ranking_loading_bg.png");
    if (withFish)
        place(plate, LoadingAnimation::swimmingFish(GrowthType::Mini), {210, 285});
    Label* words = place(plate, bodyLabel(message, 28, palette::kWhite), {221, 149});
    words->setColor(palette::kBrown);
    return plate;
}

bool RankingLoadingPopup::init() {
    return HudLayer::init(text("common_loading", "読み込み中"));
}

void HudOverlay::show(const std::string& message) {
    post(notif::kShowHudOverlay, {{"message", rill::Value(message)}});
    LoadingAnimation::showFish();
}

void HudOverlay::hide() {
    post(notif::kHideHudOverlay);
    LoadingAnimation::hideFish();
}

} // namespace bramfin
