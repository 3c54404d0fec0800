#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "engine/math/Size.h"

#include <span>
#include <vector>

namespace rill {
class Node;
} // namespace rill

namespace rill::ui {

class Widget;
class LayoutManager;
class RelativeLayoutParameter;

/// What a layout manager sees of the container whose children it places.
class LayoutProtocol {
public:
    virtual ~LayoutProtocol() = default;
    /// Null where the children stay where they are put.
    virtual LayoutManager* createLayoutManager() = 0;
    virtual Size getLayoutContentSize() const = 0;
    virtual const Vector<Node*>& getLayoutElements() const = 0;
    virtual void doLayout() = 0;
};

/// Places the elements of a container once. A new one is made for each pass.
class LayoutManager : public Ref {
public:
    virtual void doLayout(LayoutProtocol* layout) = 0;
};

class LinearVerticalLayoutManager final : public LayoutManager {
public:
    static LinearVerticalLayoutManager* create() { return make<LinearVerticalLayoutManager>(); }
    void doLayout(LayoutProtocol* layout) override;
};

class LinearHorizontalLayoutManager final : public LayoutManager {
public:
    static LinearHorizontalLayoutManager* create() { return make<LinearHorizontalLayoutManager>(); }
    void doLayout(LayoutProtocol* layout) override;
};

/// Places each widget against its parent or against a named sibling, in as many passes as there are widgets, so a
/// widget waits for its sibling to be placed first. Widgets that refer to each other in a circle stay where they
/// are; one whose sibling is missing goes to the origin.
class RelativeLayoutManager final : public LayoutManager {
public:
    static RelativeLayoutManager* create() { return make<RelativeLayoutManager>(); }
    RelativeLayoutManager();
    ~RelativeLayoutManager() override;
    void doLayout(LayoutProtocol* layout) override;

private:
    void getAllWidgets(LayoutProtocol* layout);
    Widget* getRelativeWidget(Widget* widget);
    /// False while the sibling has still to be placed.
    bool calculateFinalPositionWithRelativeWidget(LayoutProtocol* layout);
    void calculateFinalPositionWithRelativeAlign();

    int unlayoutChildCount_ = 0;
    std::vector<RefPtr<Widget>> widgetChildren_;
    Widget* widget_ = nullptr;
    float finalPositionX_ = 0;
    float finalPositionY_ = 0;
    RelativeLayoutParameter* relativeWidgetLP_ = nullptr;
};

/// The ways to place widgets in an area. Each leaves alone a widget that has no layout parameter of its kind.
namespace LayoutRules {

/// From the top down.
void layOutVertically(std::span<Widget* const> widgets, Size area);
/// From left to right.
void layOutHorizontally(std::span<Widget* const> widgets, Size area);

} // namespace LayoutRules
} // namespace rill::ui
