#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace rill::ui {

/// Keeps its owner placed and sized against the owner's parent: at an edge, at a fraction, or stretched between
/// margins.
class LayoutComponent : public Component {
public:
    static constexpr std::string_view kName = "__ui_layout";

    /// The rules for one direction. Low is the left or the bottom; percentages are fractions of the parent's size.
    struct Axis {
        enum class Edge { None, Low, High, Center };

        Edge edge = Edge::None;
        float lowMargin = 0;
        float highMargin = 0;
        bool usingPositionPercent = false;
        float positionPercent = 0;
        bool usingSizePercent = false;
        float sizePercent = 0;
        bool stretch = false;
    };

    static LayoutComponent* create() { return make<LayoutComponent>(); }
    /// Null where the node has none.
    static LayoutComponent* find(const Node& node);

    LayoutComponent() { name_ = kName; }

    Axis& horizontal() { return horizontal_; }
    Axis& vertical() { return vertical_; }
    void setActive(bool active) { active_ = active; }
    /// Leaves only the percentages of an axis without an edge in force.
    void setPercentOnly(bool percentOnly) { percentOnly_ = percentOnly; }

    void setUsingPercentContentSize(bool use) { horizontal_.usingSizePercent = vertical_.usingSizePercent = use; }
    /// Where the percentage is in use, these resize the owner at once and measure its margins anew.
    void setPercentContentSize(const Vec2& percent);
    void setPercentWidth(float percent);
    void setPercentHeight(float percent);

    /// Take the margins from where the owner is now.
    void refreshHorizontalMargin();
    void refreshVerticalMargin();

    /// Applies the rules to the owner, then those of its descendants.
    void refreshLayout();

private:
    Node* getOwnerParent() const;

    Axis horizontal_;
    Axis vertical_;
    bool active_ = true;
    bool percentOnly_ = false;
};

} // namespace rill::ui
