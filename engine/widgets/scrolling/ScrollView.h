#pragma once

#include "engine/widgets/Layout.h"

#include <cstdint>
#include <list>

namespace rill::ui {

class ScrollViewBar;

/// A clipping layout whose children live in an inner container that the user drags, flings or turns with the wheel.
/// A drag that begins on a child widget is taken over once it has gone a little way.
///
/// The container's position is the scroll offset. It starts with its top at the view's top.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class MoveDirection { TOP, BOTTOM, LEFT, RIGHT };
    /// The events of an edge come in the order of `MoveDirection`.
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
        CONTAINER_MOVED,
        AUTOSCROLL_ENDED,
    };
    using EventCallback = std::function<void(Ref* sender, EventType)>;

    ScrollView();
    static ScrollView* create() { return make<ScrollView>(); }
    /// What the object factory makes under the class's name.
    static Ref* createInstance();
    bool init() override;
    std::string getDescription() const override { return "ScrollView"; }

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

    /// Whether the content may be pulled past an edge, to spring back.
    void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
    void setInertiaScrollEnabled(bool enabled) { inertiaScrollEnabled_ = enabled; }

    Layout* getInnerContainer() const { return innerContainer_; }
    const Vec2& getInnerContainerPosition() const { return innerContainer_->getPosition(); }
    void setInnerContainerPosition(const Vec2& position);

    /// It is never smaller than the view, and goes back to the top left.
    void setInnerContainerSize(const Size& size);

    virtual void stopAutoScroll() {
        autoScrolling_ = false;
        autoScrollAttenuate_ = true;
        autoScrollTotalTime_ = 0;
    }

    // Scrolling by program, over `seconds` and eased out where `attenuated`. Percentages run from the top left.
    // What names both axes works only where the direction is `BOTH`.

    virtual void scrollToBottom(float seconds, bool attenuated);
    virtual void scrollToTop(float seconds, bool attenuated);
    virtual void scrollToLeft(float seconds, bool attenuated);
    virtual void scrollToRight(float seconds, bool attenuated);
    virtual void scrollToTopLeft(float seconds, bool attenuated);
    virtual void scrollToTopRight(float seconds, bool attenuated);
    virtual void scrollToBottomLeft(float seconds, bool attenuated);
    virtual void scrollToBottomRight(float seconds, bool attenuated);
    virtual void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    virtual void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    virtual void scrollToPercentBothDirection(Vec2 percents, float seconds, bool attenuated);

    virtual void jumpToBottom();
    virtual void jumpToTop();
    virtual void jumpToLeft();
    virtual void jumpToRight();
    virtual void jumpToTopLeft();
    virtual void jumpToTopRight();
    virtual void jumpToBottomLeft();
    virtual void jumpToBottomRight();
    virtual void jumpToPercentVertical(float percent);
    virtual void jumpToPercentHorizontal(float percent);
    virtual void jumpToPercentBothDirection(Vec2 percents);

    virtual void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void setScrollBarEnabled(bool enabled);
    void setScrollBarWidth(float width);
    float getScrollBarWidth() const;
    void setScrollBarAutoHideEnabled(bool enabled);

    /// Null where the direction or a disabled bar leaves none.
    ScrollViewBar* getVerticalScrollBar() const { return verticalScrollBar_; }
    ScrollViewBar* getHorizontalScrollBar() const { return horizontalScrollBar_; }

    // All of these concern the inner container.

    using Node::getChildByName;
    using Node::getChildByTag;
    void addChild(Node* child) override { addChild(child, child->getLocalZOrder(), child->getTag()); }
    void addChild(Node* child, int localZOrder) override { addChild(child, localZOrder, child->getTag()); }
    void addChild(Node* child, int localZOrder, int tag) override {
        innerContainer_->addChild(child, localZOrder, tag);
    }
    void addChild(Node* child, int localZOrder, std::string_view name) override {
        innerContainer_->addChild(child, localZOrder, name);
    }
    void removeChild(Node* child, bool cleanup = true) override { innerContainer_->removeChild(child, cleanup); }
    void removeAllChildren() override { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup) override { innerContainer_->removeAllChildrenWithCleanup(cleanup); }
    const Vector<Node*>& getChildren() override { return innerContainer_->getChildren(); }
    const Vector<Node*>& getChildren() const override { return innerContainer_->getChildren(); }
    std::size_t getChildrenCount() const override { return innerContainer_->getChildrenCount(); }
    Node* getChildByTag(int tag) const override { return innerContainer_->getChildByTag(tag); }
    Node* getChildByName(std::string_view name) const override { return innerContainer_->getChildByName(name); }
    void setLayoutType(Type type) override { innerContainer_->setLayoutType(type); }
    Type getLayoutType() const override { return innerContainer_->getLayoutType(); }
    /// The inner container lays itself out; the view only takes the request.
    void doLayout() override { layoutDirty_ = false; }
    Widget* findNextFocusedWidget(FocusDirection direction, Widget* current) override;

    void onEnter() override;
    void update(float delta) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    virtual void initScrollBar();
    virtual void removeScrollBar();

    /// The correction that the container would need after moving by `addition`. The amount where it stands is kept
    /// until the container moves again.
    virtual Vec2 getHowMuchOutOfBoundary(Vec2 addition = {});
    virtual void moveInnerContainer(Vec2 delta, bool canStartBounceBack);
    virtual void startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity);
    virtual void scrollChildren(Vec2 delta);
    virtual void handlePressLogic(Touch* touch);
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch* touch);
    virtual float getAutoScrollStopEpsilon() const { return kEpsilon; }
    /// The mouse wheel, which the desktop has in place of a swipe: `notches` turned, down and to the right positive.
    virtual void scrollByWheel(Vec2 notches);

    void initRenderer() override;
    void onSizeChanged() override;
    Widget* createCloneInstance() override { return create(); }
    void copySpecialProperties(Widget* model) override;
    void copyClonedWidgetChildren(Widget* model) override { Layout::copyClonedWidgetChildren(model); }

    /// The box, in the view's space, that the container has to cover.
    Rect getBoundaries() const {
        return {leftBoundary_, bottomBoundary_, rightBoundary_ - leftBoundary_, topBoundary_ - bottomBoundary_};
    }
    /// `getHowMuchOutOfBoundary` against other edges, in the view's space, through the same kept amount.
    Vec2 outOfBoundaryAgainst(const Rect& edges, Vec2 addition);

    /// Whether the content has been pulled past that edge.
    bool isOutOfBoundary(MoveDirection edge);
    /// Drops the component across the direction of scrolling.
    Vec2 flatten(Vec2 vector) const;

    void startAutoScrollToDestination(Vec2 destination, float seconds, bool attenuated);
    bool isAutoScrolling() const { return autoScrolling_; }

    /// In points a second, over the last few moves; zero where they were slow.
    Vec2 calculateTouchMoveVelocity() const;

private:
    void jumpToDestination(Vec2 destination);
    void dispatchEvent(EventType type);
    void processScrollEvent(MoveDirection edge, bool bounce);
    void listenToWheel();
    ScrollViewBar* firstScrollBar() const { return verticalScrollBar_ ? verticalScrollBar_ : horizontalScrollBar_; }

    /// The touch's location now and before, in the view's space; false where either misses the view.
    bool calculateCurrPrevTouchPoints(Touch* touch, Vec3* current, Vec3* previous) const;
    void gatherTouchMove(Vec2 delta);
    void startAutoScroll(Vec2 delta, float seconds, bool attenuated);
    bool startBounceBackIfNeeded();
    bool isNecessaryAutoScrollBrake();
    void processAutoScrolling(float delta);

    Layout* innerContainer_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    /// The view's own edges, in its space: its height, 0, 0 and its width.
    float topBoundary_ = 0;
    float bottomBoundary_ = 0;
    float leftBoundary_ = 0;
    float rightBoundary_ = 0;
    bool bePressed_ = false;
    /// Inches a touched child may be dragged before the view takes the touch.
    float childFocusCancelOffsetInInch_ = 7.0f / 160;
    /// The last few moves, oldest first, and the seconds before each.
    std::list<Vec2> touchMoveDisplacements_;
    std::list<float> touchMoveTimeDeltas_;
    std::int64_t touchMovePreviousTimestamp_ = 0;
    /// Moves spread over this time or longer give no fling.
    float touchTotalTimeThreshold_ = 0.5f;
    bool autoScrolling_ = false;
    bool autoScrollAttenuate_ = true;
    Vec2 autoScrollStartPosition_;
    Vec2 autoScrollTargetDelta_;
    float autoScrollTotalTime_ = 0;
    /// Runs 20 times faster while braking.
    float autoScrollAccumulatedTime_ = 0;
    bool autoScrollCurrentlyOutOfBoundary_ = false;
    bool autoScrollBraking_ = false;
    Vec2 autoScrollBrakingStartPosition_;
    bool inertiaScrollEnabled_ = true;
    bool bounceEnabled_ = false;

protected:
    /// What `getHowMuchOutOfBoundary` gives where the container stands, while it is not dirty.
    Vec2 outOfBoundaryAmount_;
    bool outOfBoundaryAmountDirty_ = true;

private:
    bool scrollBarEnabled_ = true;
    /// Protected children of the view.
    ScrollViewBar* verticalScrollBar_ = nullptr;
    ScrollViewBar* horizontalScrollBar_ = nullptr;
    EventCallback eventCallback_;
};

} // namespace rill::ui
