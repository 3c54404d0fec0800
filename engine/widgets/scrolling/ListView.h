#pragma once

#include "engine/widgets/scrolling/ScrollView.h"

namespace rill::ui {

/// A scroll view whose child widgets, the items, form one column or row. After adding or resizing items, ask for
/// `requestDoLayout`.
class ListView : public ScrollView {
public:
    /// Where the items lie across the list.
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    /// The point of the view on which an item comes to rest. `BOTH_END` takes the end that the list is flung to.
    enum class MagneticType { NONE, CENTER, BOTH_END, LEFT, RIGHT, TOP, BOTTOM };

    /// Sent to the custom event callback: a press on an item, and its release where that was no drag.
    enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };

    static ListView* create() { return make<ListView>(); }
    /// What the object factory makes under the class's name.
    static Ref* createInstance();
    bool init() override;
    std::string getDescription() const override { return "ListView"; }

    void setDirection(Direction direction) override;
    void setGravity(Gravity gravity);
    void setItemsMargin(float margin);
    void setMagneticType(MagneticType type);

    /// Whether the list scrolls past its edge so that the first and the last item can reach the magnetic point.
    void setMagneticAllowedOutOfBoundary(bool allowed) { magneticAllowedOutOfBoundary_ = allowed; }

    /// A template for the owner to clone items from. Null is ignored.
    void setItemModel(Widget* model) {
        if (model)
            model_ = model;
    }
    Widget* getItemModel() const { return model_; }

    const Vector<Widget*>& getItems() const { return items_; }
    Widget* getItem(int index) const;

    /// These are -1 for none.
    int getIndex(const Widget* item) const { return item ? static_cast<int>(items_.getIndex(item)) : -1; }
    int getCurSelectedIndex() const { return curSelectedIndex_; }

    /// Brings a point of an item to a point of the view, each given as fractions of its size.
    void scrollToItem(int index, Vec2 positionRatioInView, Vec2 itemAnchorPoint, float seconds = 1);
    Widget* getClosestItemToPositionInCurrentView(Vec2 positionRatioInView, Vec2 itemAnchorPoint) const;
    Widget* getCenterItemInCurrentView() const {
        return getClosestItemToPositionInCurrentView(anchor::kCenter, anchor::kCenter);
    }

    void jumpToBottom() override;
    void jumpToTop() override;
    void jumpToLeft() override;
    void jumpToRight() override;
    void jumpToTopLeft() override;
    void jumpToTopRight() override;
    void jumpToBottomLeft() override;
    void jumpToBottomRight() override;
    void jumpToPercentVertical(float percent) override;
    void jumpToPercentHorizontal(float percent) override;
    void jumpToPercentBothDirection(Vec2 percent) override;

    void addChild(Node* child) override { addChild(child, child->getLocalZOrder(), child->getName()); }
    void addChild(Node* child, int localZOrder) override { addChild(child, localZOrder, child->getName()); }
    /// Ends in the named form, which takes a widget in as an item.
    void addChild(Node* child, int localZOrder, int tag) override { Layout::addChild(child, localZOrder, tag); }
    void addChild(Node* child, int localZOrder, std::string_view name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void requestDoLayout() override { refreshViewDirty_ = true; }
    void doLayout() override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    void onSizeChanged() override;
    Widget* createCloneInstance() override { return create(); }
    void copySpecialProperties(Widget* model) override;
    void copyClonedWidgetChildren(Widget* model) override;
    Vec2 getHowMuchOutOfBoundary(Vec2 addition = {}) override;
    void handleReleaseLogic(Touch* touch) override;
    void startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity) override;

    /// Runs whenever an item comes or goes: the first and the last item decide how far the content may go.
    virtual void onItemListChanged() { outOfBoundaryAmountDirty_ = true; }
    /// Gives an item the gravity and the margin that its place in the list asks for.
    virtual void remedyLayoutParameter(Widget& item);

    static Vec2 getAnchorPointByMagneticType(MagneticType type);
    void startMagneticScroll();
    Vec2 calculateItemDestination(Vec2 positionRatioInView, const Widget& item, Vec2 itemAnchorPoint) const;

private:
    void selectedItemEvent(TouchEventType type);
    Widget* getClosestItemToPosition(Vec2 target, Vec2 itemAnchorPoint) const;
    bool isMagnetic() const { return !items_.empty() && magneticType_ != MagneticType::NONE; }

    RefPtr<Widget> model_;
    Vector<Widget*> items_;
    Gravity gravity_ = Gravity::CENTER_VERTICAL;
    MagneticType magneticType_ = MagneticType::NONE;
    bool magneticAllowedOutOfBoundary_ = true;
    float itemsMargin_ = 0;
    int curSelectedIndex_ = -1;
    bool refreshViewDirty_ = true;
};

} // namespace rill::ui
