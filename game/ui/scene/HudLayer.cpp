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

/// The dim and the plate of a busy indicator, with the message on the plate under the swimming fish.
bool buildIndicator(rill::Layer* indicator, rill::Layer*& content, rill::LayerColor*& dim, std::string_view message) {
    content = place(indicator, rill::Layer::create(), {}, 1000);
    dim = place(indicator, rill::LayerColor::create(palette::kDim), {});
    place(content, makeLoadingPanel(message, true), kScreenCenter);
    return true;
}

} // namespace

ModalLayer::~ModalLayer() = default;

bool ModalLayer::init() {
    if (!Layer::init())
        return false;
    swallowTouches(this);
    return true;
}

void ModalLayer::showAnimation() {
    setScale(0);
    runAction(springOpen());
}

void playOpeningAnimation(Node* content, Node* dim, Callback onOpen) {
    content->stopAllActions();
    content->setScale(0.5f);
    content->setOpacity(0);
    auto* opening = together(springOpen(), rill::FadeIn::create(kOpeningSeconds));
    if (onOpen)
        run(content, opening, call(std::move(onOpen)));
    else
        run(content, opening);

    // Opened twice over, the dim is on its way already, and its opacity no longer says where to.
    if (dim->getNumberOfRunningActions() > 0)
        return;
    // The fade starts from the opacity the dim has when it starts, so the dim is cleared first.
    const std::uint8_t opacity = dim->getOpacity();
    dim->setOpacity(0);
    dim->runAction(rill::FadeTo::create(kOpeningSeconds, opacity));
}

Node* makeLoadingPanel(std::string_view message, bool withFish) {
    Sprite* plate = sprite("images/menu_ranking_loading_bg.png");
    if (withFish)
        place(plate, LoadingAnimation::swimmingFish(GrowthType::Mini), {210, 285});
    place(plate, bodyLabel(message, 28), {221, 149});
    return plate;
}

void HudLayer::show() {
    post(notif::kShowHud);
}

void HudLayer::hide() {
    post(notif::kHideHud);
}

HudLayer::~HudLayer() = default;

bool HudLayer::init(std::string_view message) {
    if (!ModalLayer::init())
        return false;
    return buildIndicator(this, content_, dim_,
                          message.empty() ? text("common_connecting", "通信中…") : std::string(message));
}

void HudLayer::showAnimation() {
    playOpeningAnimation(content_, dim_);
}

RankingLoadingPopup::~RankingLoadingPopup() = default;

bool RankingLoadingPopup::init() {
    if (!ModalLayer::init())
        return false;
    return buildIndicator(this, content_, dim_, text("common_loading", "読み込み中"));
}

void RankingLoadingPopup::showAnimation() {
    playOpeningAnimation(content_, dim_);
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
