#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/ui/Layout.h"

namespace bramfin {

/// A page longer than its window, which is written from the top down and opens at its top.
class Sheet : public rill::extension::ScrollView {
public:
    static Sheet* create(Size viewSize) { return rill::make<Sheet>(viewSize); }
    using rill::extension::ScrollView::init;
    bool init(Size viewSize);

    /// Makes the sheet longer, and gives the new strip, whose origin is its lower left corner.
    Node* addStrip(float height);

    /// Puts a node on a strip of its own, with `gap` left free under it.
    template <std::derived_from<Node> T>
    T* addLine(T* node, float x, float gap, Vec2 anchorPoint = anchor::kCenter) {
        const float height = node->getContentSize().height;
        return place(addStrip(height + gap), node, {x, gap + height / 2}, anchorPoint);
    }

private:
    /// Stays at the sheet's top, and the strips hang from it.
    Node* top_ = nullptr;
    float length_ = 0;
};

} // namespace bramfin
