#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"

#include <string_view>

namespace bramfin {

/// A layer that keeps every touch from what lies behind it.
class ModalLayer : public rill::Layer {
public:
    ~ModalLayer() override;
    bool init() override;

    /// Springs open from nothing.
    virtual void showAnimation();
};

/// The way a window opens: `content` springs up from half size while it and the `dim` behind it fade in.
void playOpeningAnimation(rill::Node* content, rill::Node* dim, std::function<void()> onOpen = {});

/// The plate with a message, and above it a swimming fish or room for one.
rill::Node* makeLoadingPanel(std::string_view message, bool withFish = false);

/// The busy indicator. Code that waits calls `show` and `hide`, and the running screen does the rest. Shows do not
/// nest.
class HudLayer : public ModalLayer {
public:
    static void show();
    static void hide();

    /// An empty message says that the game is connecting.
    static HudLayer* create(std::string_view message) { return rill::make<HudLayer>(message); }
    ~HudLayer() override;
    bool init(std::string_view message);

    void showAnimation() override;

private:
    using ModalLayer::init;

    rill::Layer* content_ = nullptr;
    rill::LayerColor* dim_ = nullptr;
};

/// The indicator shown while the ranking loads.
class RankingLoadingPopup : public ModalLayer {
public:
    static RankingLoadingPopup* create() { return rill::make<RankingLoadingPopup>(); }
    ~RankingLoadingPopup() override;
    bool init() override;

    void showAnimation() override;

private:
    rill::Layer* content_ = nullptr;
    rill::LayerColor* dim_ = nullptr;
};

/// A message over the whole screen, with a swimming fish, for work that takes many frames.
namespace HudOverlay {
void show(const std::string& message);
void hide();
} // namespace HudOverlay

} // namespace bramfin
