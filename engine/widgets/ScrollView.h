#pragma once

#include "engine/actions/ActionTweenDelegate.h"
#include "engine/core/Vector.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/scene/Layer.h"

#include <optional>

namespace rill {
class EventMouse;
}

namespace rill::extension {

class ScrollView;

/// Hears of every move and zoom of a scroll view's container.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
    virtual void scrollViewDidZoom(ScrollView* /*view*/) {}
};

/// A window onto a larger node, the container, which a finger drags and two fingers zoom. The wheel zooms a view
/// that can zoom, and scrolls any other.
///
/// Input moves a target offset, and each frame the container closes a part of the distance to it; lifting the
/// finger throws the target on. In the deceleration mode the container sticks to the finger instead, and coasts.
///
/// Children and the content size are the container's. An offset is the container's position, so scrolling towards
/// the top or the right makes it more negative.
class ScrollView : public Layer, public ActionTweenDelegate {
public:
    enum class Direction { NONE = -1, HORIZONTAL, VERTICAL, BOTH };

    /// Without a container, the view makes an empty one.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    ScrollView();
    ~ScrollView() override;
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    /// The window in world coordinates. Rotation is not taken into account.
    Rect getViewRect() const;
    void setClippingToBounds(bool clipping) { clippingToBounds_ = clipping; }
    bool isClippingToBounds() const { return clippingToBounds_; }

    /// Empties and drops the old container, and anchors the new one at its bottom left. Null is ignored.
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;

    /// An offset outside the range is clamped only when it is not animated and the view does not bounce.
    virtual void setContentOffset(Vec2 offset, bool animated = false);
    virtual void setDirection(Direction direction) { direction_ = direction; }
    void updateTweenAction(float value, std::string_view /*key*/) override { setZoomScale(value); }
    /// Glides there in `duration` seconds. For the deceleration mode.
    void setContentOffsetInDuration(Vec2 offset, float duration);
    void stopAnimatedContentOffset();
    Vec2 getContentOffset() const { return container_->getPosition(); }
    /// On an axis where the container is smaller than the view, the minimum is above the maximum.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    /// Zooms about the middle of the view, or of the fingers during a pinch, within the scale limits.
    void setZoomScale(float scale);
    float getZoomScale() const { return container_->getScale(); }
    void setMinScale(float scale) { minScale_ = scale; }
    void setMaxScale(float scale) { maxScale_ = scale; }

    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setDecelerationEnabled(bool enabled) { decelerationEnabled_ = enabled; }
    /// The delegate is not retained.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    /// Switches touches, the wheel and the easing of the container. Touches are never swallowed.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return dragListener_ != nullptr; }
    /// Whether a single finger is down.
    bool isDragging() const { return dragging_; }
    /// Whether that finger has moved too far for a tap.
    bool isTouchMoved() const { return touchMoved_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    using Node::addChild;
    using Node::visit;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, std::string_view name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override { removeAllChildrenWithCleanup(true); }
    /// Takes the container out too. It comes back with the next child that is added.
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onExit() override;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;

protected:
    /// Brings a container that is out of its range back, on the axes that scroll.
    virtual void relocateContainer(bool animated);
    /// One frame of coasting, in the deceleration mode.
    virtual void deaccelerateScrolling(float delta);
    /// One frame of closing in on the target.
    virtual void updateSmoothScroll(float delta);
    /// A turn of the wheel over a view that cannot zoom. Positive y is towards the top, positive x to the right.
    virtual void scrollByWheel(Vec2 notches);

    bool isVisibleWithAncestors() const;

private:
    bool scrollsHorizontally() const { return direction_ != Direction::VERTICAL; }
    bool scrollsVertically() const { return direction_ != Direction::HORIZONTAL; }
    Vec2 clampedToRange(Vec2 offset) const;
    Node& attachedContainer();
    void updateInset();
    void notifyScroll();
    void performedAnimatedScroll(float delta);
    void stoppedAnimatedScroll();
    void zoomAbout(Vec2 worldCenter, float scale);

    void drag(Vec2 point);
    Vec2 dampedAtEnds(Vec2 step) const;
    bool exceedsTapSlop(Vec2 step) const;
    void pinch();
    float fingerDistance() const;
    void forgetTouch(Touch* touch);
    void forgetAllTouches();
    void onMouseScroll(EventMouse& event);

protected:
    /// Not retained.
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::BOTH;
    /// Whether a single finger is down.
    bool dragging_ = false;
    RefPtr<Node> container_;
    /// Whether that finger has moved too far for a tap.
    bool touchMoved_ = false;
    /// How far a bouncing view coasts.
    Vec2 maxInset_;
    Vec2 minInset_;
    bool bounceable_ = false;
    bool clippingToBounds_ = false;
    Vec2 scrollDistance_;   ///< The last step of the drag.
    Vec2 touchPoint_;       ///< The finger, or the middle of two, in the view's space.
    float touchLength_ = 0; ///< Between the fingers of a pinch, in the container's space.
    /// In the order they began. They are held, so that one whose end was never heard can still be recognised.
    Vector<Touch*> touches_;
    Size viewSize_;
    float minScale_ = 0;
    float maxScale_ = 0;
    /// The box that was in force before this view drew, and whether there was one to put back.
    Rect parentScissorRect_;
    bool scissorRestored_ = false;
    RefPtr<EventListener> dragListener_;
    RefPtr<EventListener> wheelListener_;
    CustomCommand beforeDrawCommand_;
    CustomCommand afterDrawCommand_;
    /// Held, so that stopping it is safe even after the container has dropped it.
    RefPtr<Action> animatedScrollAction_;
    Vec2 targetOffset_;
    Vec2 lastPosition_;
    bool decelerationEnabled_ = false;
    /// Whether a lifted finger throws the target on, and the container then follows it slowly.
    bool smoothFlingEnabled_ = true;
};

} // namespace rill::extension
