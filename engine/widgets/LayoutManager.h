#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/math/Size.h"

#include <span>

namespace rill {
class Node;
} // namespace rill

namespace rill::ui {

class Widget;
class LayoutManager;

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

class RelativeLayoutManager final : public LayoutManager {
public:
    static RelativeLayoutManager* create() { return make<RelativeLayoutManager>(); }
    void doLayout(LayoutProtocol* layout) override;
};

/// The ways to place widgets in an area. Each leaves alone a widget that has no layout parameter of its kind.
namespace LayoutRules {

/// From the top down.
void layOutVertically(std::span<Widget* const> widgets, Size area);
/// From left to right.
void layOutHorizontally(std::span<Widget* const> widgets, Size area);
/// Widgets that refer to each other in a circle stay where they are. One whose sibling is missing goes to the origin.
void layOutRelatively(std::span<Widget* const> widgets, Size area);

} // namespace LayoutRules
} // namespace rill::ui
