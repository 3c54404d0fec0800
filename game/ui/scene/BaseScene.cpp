/*
 * Builds a screen's fixed stack of layers and serves the requests that reach it as custom events:
 * nodes to adopt, and indicators to show or take away. `init` makes the layers before it registers
 * the handlers, which put nodes into them. A handler acts only while `inCharge_` is set; `onEnter`
 * decides it and both exit steps clear it. The pointers to the indicators also record what is up:
 * null means nothing, so a repeated show or hide changes nothing. The back key has its own latch,
 * closed by an accepted press and opened by `rearmBackKey`.
 */
#include "game/ui/scene/BaseScene.h"

#include "engine/scene/LayerColor.h"
#include "game/platform/NativeUtils.h"
#include "game/ui/scene/BackkeyManager.h"
#include "game/ui/scene/HudLayer.h"
#include "game/ui/wallet/WalletLayer.h"

namespace bramfin {

namespace {

rill::Layer* addLayer(Node* parent, int z) {
    return place(parent, rill::Layer::create(), {}, z);
}

void moveInto(Node* layer, const rill::EventCustom* event) {
    // Held for the length of the move: the old parent may own the last reference, and removal
    // would then free the node before `addChild` takes it.
    const RefPtr node = static_cast<Node*>(event->getUserData());
    if (!node)
        return;
    // Without cleanup, so that actions and timers the node already has survive the change of
    // parent.
    node->removeFromParentAndCleanup(false);
    layer->addChild(node);
}

// Nulls the field before the node is removed, so the field never points at a removed node and a
// second call does nothing.
template <class T>
void dismiss(T*& node) {
    if (node)
        std::exchange(node, nullptr)->removeFromParent();
}

// Climbs from the parent, never testing the node itself: a screen placed straight in an engine
// scene gives false, one anywhere below another screen gives true.
bool isInsideScreen(const Node* node) {
    const Node* parent = node->getParent();
    return parent && (dynamic_cast<const BaseScene*>(parent) || isInsideScreen(parent));
}

} // namespace

void addToPopupLayer(Node* node) {
    post(notif::kAddChildToPopupLayer, node);
}

void addToFullscreenLayer(Node* node) {
    post(notif::kAddChildToFullscreenLayer, node);
}

bool BaseScene::init() {
    if (!Layer::init())
        return false;
    container_ = addLayer(this, 500);
    fullscreenLayer_ = addLayer(container_, 0);
    wallet_ = place(container_, WalletLayer::create(), {});
    layer1000_ = addLayer(this, 1000);
    popupLayer_ = addLayer(this, 1200);
    layer2000_ = addLayer(this, 2000);
    // Drawing goes by z, so this layer lies beneath the one at 2000 although it is added later.
    layer1700_ = addLayer(this, 1700);
    hudLayer_ = addLayer(this, 4000);
    listenForRequests();
    auto* keys = rill::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](rill::EventKeyboard::KeyCode key, rill::Event* event) { onKeyReleased(key, event); };
    eventDispatcher_->addEventListenerForNode(keys, this);
    keyboardListener_ = keys;
    return true;
}

BaseScene::~BaseScene() {
    // The handlers capture `this`, so they go before anything they use.
    listeners_.clear();
    if (keyboardListener_)
        eventDispatcher_->removeEventListener(keyboardListener_);
}

void BaseScene::listenForRequests() {
    using Event = rill::EventCustom;
    // Wraps each handler so that `inCharge_` is read when the event arrives, not at registration;
    // one registration then serves however often the screen enters and leaves.
    const auto answer = [this](std::string_view name, std::function<void(Event*)> handler) {
        listeners_.emplace_back(name, [this, handler = std::move(handler)](Event* event) {
            if (inCharge_)
                handler(event);
        });
    };
    answer(notif::kAddChildToPopupLayer, [this](Event* event) { moveInto(popupLayer_, event); });
    answer(notif::kAddChildToFullscreenLayer, [this](Event* event) { moveInto(fullscreenLayer_, event); });
    answer(notif::kShowHud, [this](Event*) { showHud(); });
    answer(notif::kHideHud, [this](Event*) { hideHud(); });
    answer(notif::kShowHudRankingLoader, [this](Event*) { showHudRankingLoader(); });
    answer(notif::kHideHudRankingLoader, [this](Event*) { dismiss(rankingLoader_); });
    answer(notif::kShowHudOverlay,
           [this](Event* event) { showHudOverlay(rill::valueAt(payloadOf(event), "message").asString()); });
    answer(notif::kHideHudOverlay, [this](Event*) { dismiss(overlay_); });
}

void BaseScene::onEnter() {
    Layer::onEnter();
    // A screen inside another would draw the popups, the busy indicator and a second wallet's count-ups within
    // itself, beneath the outer screen's layers, so the outer one answers for both.
    inCharge_ = !isInsideScreen(this);
    if (!inCharge_)
        wallet_->pause();
}

void BaseScene::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    inCharge_ = false;
}

void BaseScene::onExit() {
    // The hide that is still to come is dropped during the transition, and a screen kept below a pushed one would
    // come back with a loader that takes every touch and the back key still held.
    hideHud();
    dismiss(rankingLoader_);
    Layer::onExit();
    inCharge_ = false;
}

void BaseScene::showWallet() {
    wallet_->showWallet();
}

// The exchange stands last so that only an accepted press closes the latch. The first press finds
// false, sets true and reaches `onBackKey`; a second finds true and is dropped.
void BaseScene::onKeyReleased(rill::EventKeyboard::KeyCode key, rill::Event*) {
    if (key == rill::EventKeyboard::KeyCode::Back && inCharge_ &&
        BackkeyManager::getInstance()->canSceneHandleBackkey() && !std::exchange(backKeyInProgress_, true))
        onBackKey();
}

void BaseScene::onBackKey() {
    if (!backKeyToast_)
        return;
    showBackKeyToast();
    rearmBackKey();
}

void BaseScene::showBackKeyToast() {
    NativeUtils::showToast(text("backkey_disabled_toast_text_home", "今はバックキーを使用できません"));
}

void BaseScene::showHud() {
    if (busyIndicator_)
        return;
    auto* indicator = place(hudLayer_, HudLayer::create(""), {});
    indicator->showAnimation();
    busyIndicator_ = indicator;
    BackkeyManager::getInstance()->setBusy(true);
}

void BaseScene::hideHud() {
    // Tested before `dismiss` nulls the pointer. `onExit` calls this whether or not an indicator
    // is up, and the busy mark is cleared only where this screen set it.
    if (busyIndicator_)
        BackkeyManager::getInstance()->setBusy(false);
    dismiss(busyIndicator_);
}

// Unlike `showHud`, this neither plays the opening animation nor calls `setBusy`.
void BaseScene::showHudRankingLoader() {
    if (!rankingLoader_)
        rankingLoader_ = place(hudLayer_, RankingLoadingPopup::create(), {});
}

void BaseScene::showHudOverlay(const std::string& message) {
    if (overlay_)
        return;
    overlay_ = place(hudLayer_, rill::LayerColor::create(palette::kDim), {});
    // The panel is a child of the dim, so dismissing `overlay_` takes both away.
    place(overlay_, makeLoadingPanel(message), kScreenCenter);
    swallowTouches(overlay_);
}

} // namespace bramfin
