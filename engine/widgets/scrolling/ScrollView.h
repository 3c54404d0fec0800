#pragma once

#include "engine/widgets/Layout.h"

#include <deque>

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
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    Layout* getInnerContainer() const { return inner_; }
    const Vec2& getInnerContainerPosition() const { return inner_->getPosition(); }
    void setInnerContainerPosition(const Vec2& position);

    /// It is never smaller than the view, and goes back to the top left.
    void setInnerContainerSize(const Size& size);

    // Scrolling by program, over `seconds` and eased out where `attenuated`. Percentages run from the top left.
    // What names both axes works only where the direction is `BOTH`.

    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated);
    void scrollToTop(float seconds, bool attenuated) { scrollToPercentVertical(0, seconds, attenuated); }
    void scrollToBottom(float seconds, bool attenuated) { scrollToPercentVertical(100, seconds, attenuated); }
    void scrollToLeft(float seconds, bool attenuated) { scrollToPercentHorizontal(0, seconds, attenuated); }
    void scrollToRight(float seconds, bool attenuated) { scrollToPercentHorizontal(100, seconds, attenuated); }
    void scrollToTopLeft(float seconds, bool eased) { scrollToPercentBothDirection({0, 0}, seconds, eased); }
    void scrollToTopRight(float seconds, bool eased) { scrollToPercentBothDirection({100, 0}, seconds, eased); }
    void scrollToBottomLeft(float seconds, bool eased) { scrollToPercentBothDirection({0, 100}, seconds, eased); }
    void scrollToBottomRight(float seconds, bool eased) { scrollToPercentBothDirection({100, 100}, seconds, eased); }
    void stopAutoScroll() {
        autoScrolling_ = false;
        autoScrollAttenuate_ = true;
        autoScrollTotalTime_ = 0;
    }

    virtual void jumpToPercentVertical(float percent);
    virtual void jumpToPercentHorizontal(float percent);
    virtual void jumpToPercentBothDirection(Vec2 percent);
    virtual void jumpToTop() { jumpToPercentVertical(0); }
    virtual void jumpToBottom() { jumpToPercentVertical(100); }
    virtual void jumpToLeft() { jumpToPercentHorizontal(0); }
    virtual void jumpToRight() { jumpToPercentHorizontal(100); }
    virtual void jumpToTopLeft() { jumpToPercentBothDirection({0, 0}); }
    virtual void jumpToTopRight() { jumpToPercentBothDirection({100, 0}); }
    virtual void jumpToBottomLeft() { jumpToPercentBothDirection({0, 100}); }
    virtual void jumpToBottomRight() { jumpToPercentBothDirection({100, 100}); }

    void setScrollBarEnabled(bool enabled);
    void setScrollBarWidth(float width);
    float getScrollBarWidth() const;
    void setScrollBarAutoHideEnabled(bool enabled);

    /// The vertical one first, where there is one.
    const std::vector<ScrollViewBar*>& getScrollBars() const { return bars_; }

    // All of these concern the inner container.

    using Node::addChild;
    using Node::getChildByName;
    using Node::getChildByTag;
    void addChild(Node* child, int localZOrder, std::string_view name) override;
    void removeChild(Node* child, bool cleanup = true) override { inner_->removeChild(child, cleanup); }
    void removeAllChildrenWithCleanup(bool cleanup) override { inner_->removeAllChildrenWithCleanup(cleanup); }
    const Vector<Node*>& getChildren() const override { return inner_->getChildren(); }
    std::size_t getChildrenCount() const override { return inner_->getChildrenCount(); }
    Node* getChildByTag(int tag) const override { return inner_->getChildByTag(tag); }
    Node* getChildByName(std::string_view name) const override { return inner_->getChildByName(name); }
    void setLayoutType(Type type) override { inner_->setLayoutType(type); }
    Type getLayoutType() const override { return inner_->getLayoutType(); }
    void doLayout() override {}
    Widget* findNextFocusedWidget(FocusDirection direction, Widget* current) override;

    void onEnter() override;
    void update(float delta) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    void initRenderer() override;
    void onSizeChanged() override;
    Widget* createCloneInstance() override { return create(); }
    void copySpecialProperties(Widget* model) override;

    /// The box, in the view's space, that the container has to cover.
    Rect getBoundaries() const {
        return {leftBoundary_, bottomBoundary_, rightBoundary_ - leftBoundary_, topBoundary_ - bottomBoundary_};
    }

    /// The correction that the container would need after moving by `addition`. It is worked out afresh on every call,
    /// not kept, so that a change of the container's or the view's size is never answered with an amount from before.
    virtual Vec2 getHowMuchOutOfBoundary(Vec2 addition = {}) const {
        return outOfBoundaryAgainst(getBoundaries(), addition);
    }
    /// The same against other edges, in the view's space.
    Vec2 outOfBoundaryAgainst(const Rect& edges, Vec2 addition) const;

    /// Whether the content has been pulled past that edge.
    bool isOutOfBoundary(MoveDirection edge) const;
    /// Drops the component across the direction of scrolling.
    Vec2 flatten(Vec2 vector) const;

    virtual void moveInnerContainer(Vec2 delta, bool canStartBounceBack);
    virtual void scrollChildren(Vec2 delta);
    virtual void handlePressLogic(Touch* touch);
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch* touch);
    virtual void startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity);
    virtual float getAutoScrollStopEpsilon() const { return kEpsilon; }
    virtual void scrollByWheel(Vec2 notches);

    void startAutoScrollToDestination(Vec2 destination, float seconds, bool attenuated);
    bool isAutoScrolling() const { return autoScrolling_; }

    /// In points a second, over the last few moves; zero where they were slow.
    Vec2 calculateTouchMoveVelocity() const;

private:
    struct Move {
        Vec2 delta;
        float seconds;
    };

    Vec2 positionAtPercent(Vec2 percent) const;
    void jumpToDestination(Vec2 destination);
    void initScrollBar();
    void removeScrollBar();
    void renewScrollBars();
    void tellScrollBars();
    void dispatchEvent(EventType type);
    void processScrollEvent(MoveDirection edge, bool bounce);
    void listenToWheel();

    /// The touch's location now and before, in the view's space; false where either misses the view.
    bool calculateCurrPrevTouchPoints(Touch* touch, Vec3* current, Vec3* previous) const;
    void gatherTouchMove(Vec2 delta);
    void startAutoScroll(Vec2 delta, float seconds, bool attenuated);
    bool startBounceBackIfNeeded();
    bool isNecessaryAutoScrollBrake();
    void processAutoScrolling(float delta);

    Layout* inner_ = nullptr;
    std::vector<ScrollViewBar*> bars_;
    EventCallback eventCallback_;
    bool bePressed_ = false;
    /// Inches a touched child may be dragged before the view takes the touch.
    float childFocusCancelOffsetInInch_ = 7.0f / 160;
    std::deque<Move> lastMoves_;
    float sinceLastMove_ = 0;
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
    Direction direction_ = Direction::VERTICAL;
    /// The view's own edges, in its space: its height, 0, 0 and its width.
    float topBoundary_ = 0;
    float bottomBoundary_ = 0;
    float leftBoundary_ = 0;
    float rightBoundary_ = 0;
    bool inertiaScrollEnabled_ = true;
    bool bounceEnabled_ = false;
    bool scrollBarEnabled_ = true;
};

} // namespace rill::ui
