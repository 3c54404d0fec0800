#pragma once

#include "engine/scene/Node.h"

namespace rill {
class Label;
class Sprite;
} // namespace rill

namespace bramfin {

/// The strip across the top of the pond: the fish's generation, name, level and power, and below it the buttons of
/// the menu, the photo and the breeder. All that changes in it arrives by events.
class HomeStatusHeader : public rill::Node {
public:
    /// How far down the screen its buttons reach.
    static constexpr float kBottom = 862;

    static HomeStatusHeader* create() { return rill::make<HomeStatusHeader>(); }
    bool init() override;

    /// The balloon with the exact power can be opened regardless.
    void setButtonsEnabled(bool enabled);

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

    rill::Sprite* background_ = nullptr;
    rill::Label* nameLabel_ = nullptr;
    Node* genderMark_ = nullptr;
    Node* levelNode_ = nullptr;
    Node* powerCaption_ = nullptr;
    Node* buttonMenu_ = nullptr;
    Node* menuButton_ = nullptr;
    Node* toolTip_ = nullptr;
    bool toolTipShown_ = false;
    /// Null while no power-up runs.
    Node* vpUpLayer_ = nullptr;
    rill::Label* vpUpTimeLabel_ = nullptr;
};

} // namespace bramfin
