#pragma once

#include "engine/events/ScopedListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace rill {
class LayerColor;
}

namespace bramfin {

class HudLayer;
class RankingLoadingPopup;
class WalletLayer;

/// The base of every full screen. It stacks the same layers over the screen's own children, and answers the events
/// by which any code shows a popup or the busy indicator. A screen nested in another leaves those to the outer one.
///
/// A subclass's `init` calls this one first.
class BaseScene : public rill::Layer {
public:
    ~BaseScene() override;
    bool init() override;
    void onEnter() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void onKeyReleased(rill::EventKeyboard::KeyCode key, rill::Event* event) override;

    /// From back to front. The container, at z 500, holds the full-screen layer and over it the wallet.
    virtual rill::Layer* getContainerLayer() const { return container_; }
    virtual rill::Layer* getFullscreenLayer() const { return fullscreenLayer_; }
    virtual rill::Layer* getLayer1000() const { return layer1000_; }
    virtual rill::Layer* getPopupLayer() const { return popupLayer_; }
    virtual rill::Layer* getLayer1700() const { return layer1700_; }
    virtual rill::Layer* getLayer2000() const { return layer2000_; }
    virtual rill::Layer* getHudLayer() const { return hudLayer_; }
    WalletLayer* getWallet() const { return wallet_; }

    /// Keeps the wallet in view; otherwise it comes in only to count up.
    void showWallet();

    /// A message over the whole screen that keeps every touch from it. The first message stands until it is hidden.
    void showHudOverlay(const std::string& message);

protected:
    /// The screen's answer to the back key. No further press is heard until it calls `rearmBackKey`.
    virtual void onBackKey();
    void rearmBackKey() { backKeyInProgress_ = false; }
    /// That the back key cannot be used now.
    static void showBackKeyToast();

    /// For a screen that cannot be left by the key, and says so.
    void setBackKeyToastEnabled(bool enabled) { backKeyToast_ = enabled; }

    /// The part of the design that the window showed when the screen was made.
    const VisibleArea& getVisibleArea() const { return visible_; }

private:
    void listenForRequests();
    void showHud();
    void hideHud();
    void showHudRankingLoader();

    const VisibleArea visible_;
    rill::Layer* container_ = nullptr;
    rill::Layer* fullscreenLayer_ = nullptr;
    rill::Layer* layer1000_ = nullptr;
    rill::Layer* popupLayer_ = nullptr;
    rill::Layer* layer1700_ = nullptr;
    rill::Layer* layer2000_ = nullptr;
    rill::Layer* hudLayer_ = nullptr;
    /// Held: a director reset may free it before the screen goes.
    rill::RefPtr<rill::EventListenerKeyboard> keyboardListener_;
    bool backKeyInProgress_ = false;
    WalletLayer* wallet_ = nullptr;
    bool backKeyToast_ = false;
    /// Every live screen hears these, in the order they were registered; only the one in charge answers.
    std::vector<rill::ScopedListener> listeners_;
    HudLayer* busyIndicator_ = nullptr;
    RankingLoadingPopup* rankingLoader_ = nullptr;
    rill::LayerColor* overlay_ = nullptr;
    bool inCharge_ = false; ///< It is running, not leaving, and not nested.
};

/// An engine scene that holds a new screen, made from the arguments. Null where the screen cannot be made.
template <std::derived_from<Node> Screen, class... Args>
rill::Scene* makeScene(Args&&... args) {
    auto* screen = rill::make<Screen>(std::forward<Args>(args)...);
    if (!screen)
        return nullptr;
    auto* scene = rill::Scene::create();
    scene->addChild(screen);
    return scene;
}

/// Hand a node to the running screen. During a transition it is dropped, like every event.
void addToPopupLayer(Node* node);
void addToFullscreenLayer(Node* node);

/// The same, giving the node back, for a popup that is then shown: `addToPopupLayer(popup)->show()`.
template <std::derived_from<Node> T>
requires(!std::same_as<T, Node>) T* addToPopupLayer(T* node) {
    addToPopupLayer(static_cast<Node*>(node));
    return node;
}

} // namespace bramfin
