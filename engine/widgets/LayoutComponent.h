#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace rill::ui {

/// Keeps its owner placed and sized against the owner's parent: at an edge, at a fraction, or stretched between
/// margins.
class LayoutComponent : public Component {
public:
    static constexpr std::string_view kName = "__ui_layout";

    enum class HorizontalEdge { NONE, LEFT, RIGHT, CENTER };
    enum class VerticalEdge { NONE, BOTTOM, TOP, CENTER };

    /// The rules for one direction, as given to and read from the component. Low is the left or the bottom;
    /// percentages are fractions of the parent's size.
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

    void setHorizontal(const Axis& rules);
    Axis getHorizontal() const;
    void setVertical(const Axis& rules);
    Axis getVertical() const;
    void setHorizontalEdge(HorizontalEdge edge) { horizontalEdge_ = edge; }
    void setVerticalEdge(VerticalEdge edge) { verticalEdge_ = edge; }
    void setActive(bool active) { actived_ = active; }
    /// Leaves only the percentages of an axis without an edge in force.
    void setPercentOnly(bool percentOnly) { isPercentOnly_ = percentOnly; }

    void setUsingPercentContentSize(bool use) { usingPercentWidth_ = usingPercentHeight_ = use; }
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

    HorizontalEdge horizontalEdge_ = HorizontalEdge::NONE;
    VerticalEdge verticalEdge_ = VerticalEdge::NONE;
    float leftMargin_ = 0;
    float rightMargin_ = 0;
    float bottomMargin_ = 0;
    float topMargin_ = 0;
    bool usingPositionPercentX_ = false;
    float positionPercentX_ = 0;
    bool usingPositionPercentY_ = false;
    float positionPercentY_ = 0;
    bool usingStretchWidth_ = false;
    bool usingStretchHeight_ = false;
    float percentWidth_ = 0;
    bool usingPercentWidth_ = false;
    float percentHeight_ = 0;
    bool usingPercentHeight_ = false;
    bool actived_ = true;
    bool isPercentOnly_ = false;
};

} // namespace rill::ui
