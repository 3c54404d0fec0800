#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace rill::ui {

class LayoutParameter;

/// What a layout reads of the things that it places.
class LayoutParameterProtocol {
public:
    virtual ~LayoutParameterProtocol() = default;
    virtual LayoutParameter* getLayoutParameter() const = 0;
};

/// The room kept around a widget, in points.
struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A widget's wishes to the layout that places it.
class LayoutParameter : public Ref {
public:
    enum class Type { NONE, LINEAR, RELATIVE };

    /// A new autoreleased parameter of the same kind, as it is made.
    virtual LayoutParameter* createCloneInstance() = 0;
    /// Takes the margin of any parameter, and what else it shares with this kind.
    virtual void copyProperties(LayoutParameter* model) { margin_ = model->margin_; }

    /// An autoreleased copy.
    LayoutParameter* clone();
    Type getLayoutType() const { return layoutParameterType_; }
    void setMargin(const Margin& margin) { margin_ = margin; }
    const Margin& getMargin() const { return margin_; }

protected:
    explicit LayoutParameter(Type type) : layoutParameterType_(type) {}

private:
    Margin margin_;
    Type layoutParameterType_;
};

/// For a widget in a row or a column.
class LinearLayoutParameter final : public LayoutParameter {
public:
    /// The side of the row or column to keep to. Without one that applies, it is the top or the left.
    enum class LinearGravity { NONE, LEFT, TOP, RIGHT, BOTTOM, CENTER_VERTICAL, CENTER_HORIZONTAL };

    static LinearLayoutParameter* create() { return make<LinearLayoutParameter>(); }

    LinearLayoutParameter() : LayoutParameter(Type::LINEAR) {}
    LayoutParameter* createCloneInstance() override { return create(); }
    void copyProperties(LayoutParameter* model) override;

    void setGravity(LinearGravity gravity) { gravity_ = gravity; }
    LinearGravity getGravity() const { return gravity_; }

private:
    LinearGravity gravity_ = LinearGravity::NONE;
};

/// For a widget that is placed within its parent, or next to a named sibling.
class RelativeLayoutParameter final : public LayoutParameter {
public:
    enum class RelativeAlign {
        NONE,
        PARENT_TOP_LEFT,
        PARENT_TOP_CENTER_HORIZONTAL,
        PARENT_TOP_RIGHT,
        PARENT_LEFT_CENTER_VERTICAL,
        CENTER_IN_PARENT,
        PARENT_RIGHT_CENTER_VERTICAL,
        PARENT_LEFT_BOTTOM,
        PARENT_BOTTOM_CENTER_HORIZONTAL,
        PARENT_RIGHT_BOTTOM,
        LOCATION_ABOVE_LEFTALIGN,
        LOCATION_ABOVE_CENTER,
        LOCATION_ABOVE_RIGHTALIGN,
        LOCATION_LEFT_OF_TOPALIGN,
        LOCATION_LEFT_OF_CENTER,
        LOCATION_LEFT_OF_BOTTOMALIGN,
        LOCATION_RIGHT_OF_TOPALIGN,
        LOCATION_RIGHT_OF_CENTER,
        LOCATION_RIGHT_OF_BOTTOMALIGN,
        LOCATION_BELOW_LEFTALIGN,
        LOCATION_BELOW_CENTER,
        LOCATION_BELOW_RIGHTALIGN,
    };

    static RelativeLayoutParameter* create() { return make<RelativeLayoutParameter>(); }

    RelativeLayoutParameter() : LayoutParameter(Type::RELATIVE) {}
    LayoutParameter* createCloneInstance() override { return create(); }
    void copyProperties(LayoutParameter* model) override;

    void setAlign(RelativeAlign align) { align_ = align; }
    RelativeAlign getAlign() const { return align_; }
    /// The name by which siblings refer to this widget.
    void setRelativeName(std::string_view name) { name_ = name; }
    const std::string& getRelativeName() const { return name_; }
    void setRelativeToWidgetName(std::string_view name) { siblingName_ = name; }
    const std::string& getRelativeToWidgetName() const { return siblingName_; }
    /// Whether the widget has been placed in the pass under way.
    void setPut(bool put) { put_ = put; }
    bool isPut() const { return put_; }

private:
    RelativeAlign align_ = RelativeAlign::NONE;
    std::string siblingName_;
    std::string name_;
    bool put_ = false;
};

} // namespace rill::ui
