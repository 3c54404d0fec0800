#pragma once

#include "engine/events/ScopedListener.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

namespace rill {
class Label;
class Layer;
class Menu;
class Sprite;
} // namespace rill

namespace bramfin {

class HomePowerToolTip;

/// The strip across the top of the pond: the fish's generation, name, level and power, and below it the buttons of
/// the menu, the photo and the breeder. All that changes in it arrives by events.
class HomeStatusHeader : public rill::Node {
public:
    /// How far down the screen its buttons reach.
    static constexpr float kBottom = 862;

    static HomeStatusHeader* create() { return rill::make<HomeStatusHeader>(); }
    HomeStatusHeader();
    bool init() override;

    /// The balloon with the exact power can be opened regardless.
    void setButtonsEnabled(bool enabled);

    /// Counts the power label up by `upDiff` over `duration` seconds, from the power stored now.
    void startLabelAnimation(std::uint64_t upDiff, double duration);
    void refreshPower();

private:
    void buildFishStatus();
    void buildButtons();
    void buildBreederButton();
    void listenForEvents();

    void layoutName();
    void refreshLevel();
    void refreshMenuBadge();
    void toggleToolTip();
    void shareScreenShot();

    void showLevelUp();
    void showConfetti();
    void bounceBackground();

    void showVpUpModeLeftTime();
    void updateVpUpModeLeftTime();
    void hideVpUpModeLeftTime();

    rill::Size visibleSize_;
    rill::Vec2 visibleOrigin_;
    rill::Vec2 visibleCenter_;
    rill::Label* powerLabel_ = nullptr;
    rill::Label* nameLabel_ = nullptr;
    rill::Label* powerCaption_ = nullptr;
    rill::Sprite* background_ = nullptr;
    rill::Sprite* genderMark_ = nullptr;
    Node* levelNode_ = nullptr;
    rill::Menu* buttonMenu_ = nullptr;
    /// Heard from init until the header is destroyed.
    std::vector<rill::ScopedListener> listeners_;
    std::uint64_t displayedPowerBase_ = 0;
    double labelElapsed_ = 0;
    /// Null before the first power-up.
    rill::Layer* vpUpLayer_ = nullptr;
    rill::Label* vpUpTimeLabel_ = nullptr;
    /// Held while the countdown shows.
    rill::ScopedListener secTickListener_;
    HomePowerToolTip* toolTip_ = nullptr;
    bool toolTipShown_ = false;
    Node* menuButton_ = nullptr;
};

} // namespace bramfin
