#pragma once

#include "engine/scene/ProtectedNode.h"
#include "engine/widgets/LayoutParameter.h"

#include <map>
#include <memory>

namespace rill {
class Event;
class EventListenerTouchOneByOne;
} // namespace rill

namespace rill::ui {

class FocusNavigationController;
class LayoutComponent;

/// The base of the widgets: a node, anchored at its centre, that can take touches and the focus, and whose size and
/// position may be fractions of its parent's size. A widget outlives its own callbacks, whatever they do.
class Widget : public ProtectedNode, public LayoutParameterProtocol {
public:
    /// A touch that is lifted outside the widget is cancelled.
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    enum class FocusDirection { LEFT, RIGHT, UP, DOWN };
    /// Whether a picture is named by its file or by its sprite frame.
    enum class TextureResType { LOCAL, PLIST };
    /// Which stays fixed when the parent is resized: the points or the fraction.
    enum class SizeType { ABSOLUTE, PERCENT };
    using PositionType = SizeType;

    using TouchCallback = std::function<void(Ref* sender, TouchEventType)>;
    using ClickCallback = std::function<void(Ref* sender)>;
    /// `event` is the number of one of the sender's own enumerators.
    using CustomEventCallback = std::function<void(Ref* sender, int event)>;

    static Widget* create() { return make<Widget>(); }

    Widget();
    ~Widget() override;
    bool init() override;
    std::string getDescription() const override { return "Widget"; }

    // A flip is the sign of the node's scale, which the scale's accessors hide.
    void setScaleX(float scale) override;
    float getScaleX() const override;
    void setScaleY(float scale) override;
    float getScaleY() const override;
    void setScale(float scale) override;
    float getScale() const override { return getScaleX(); }
    void setScale(float x, float y) override;

    using Node::setPosition;
    void setPosition(const Vec2& position) override;
    void setContentSize(const Size& size) override;
    void onEnter() override;
    void onExit() override;
    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;

    /// A disabled widget looks it, and neither it nor the widgets inside it take touches.
    virtual void setEnabled(bool enabled);
    /// A widget swallows the touches that it takes.
    virtual void setTouchEnabled(bool enabled);
    /// Hears whatever a kind of widget has to tell beyond touches, such as a list's scrolling and selection.
    virtual void setCustomEventCallback(CustomEventCallback callback) { customEventCallback_ = std::move(callback); }
    virtual void setFlippedX(bool flipped);
    virtual bool isFlippedX() const { return flippedX_; }
    virtual void setFlippedY(bool flipped);
    virtual bool isFlippedY() const { return flippedY_; }
    virtual void setSize(const Size& size) { setContentSize(size); }
    virtual void setSizePercent(const Vec2& percent);
    virtual const Size& getSize() const { return contentSize_; }
    virtual bool hitTest(const Vec2& point, const Camera* camera, Vec3* hit = nullptr) const;
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    LayoutParameter* getLayoutParameter() const override;
    /// While ignoring, as it does at first, the widget takes the size of what it shows, whatever size it is given.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    virtual Node* getVirtualRenderer() { return this; }
    virtual Size getVirtualRendererSize() const { return contentSize_; }
    /// Moves the focus on from `current` where there is a widget that way, and gives the widget reached.
    virtual Widget* findNextFocusedWidget(FocusDirection direction, Widget* current);
    /// Hears the touches of a widget inside this one, before that reports them, and passes them on upwards.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

protected:
    virtual void onSizeChanged();
    /// Builds the widget's parts, during `init`.
    virtual void initRenderer() {}
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    virtual void releaseUpEvent();
    virtual void cancelUpEvent() { report(TouchEventType::CANCELED); }
    /// Fits the parts to the widget, before each visit.
    virtual void adaptRenderers() {}
    virtual Widget* createCloneInstance() { return create(); }
    virtual void copySpecialProperties(Widget* /*model*/) {}
    virtual void copyClonedWidgetChildren(Widget* model);

public:
    /// An autoreleased copy, with copies of the children that are widgets.
    Widget* clone();

    /// A number for the owner's use, which clones inherit.
    void setActionTag(int tag) { actionTag_ = tag; }
    int getActionTag() const { return actionTag_; }

    // Touch.

    bool isEnabled() const { return enabled_; }
    bool isBright() const { return bright_; }
    bool isTouchEnabled() const { return touchListener_; }
    bool isSwallowTouches() const;
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    /// Called after a touch has ended inside.
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    /// Whether the parent widget hears of this one's touches, through `interceptTouchEvent`.
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }

    /// In world coordinates.
    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    // Size and position.

    const Vec2& getSizePercent() const { return sizePercent_; }
    void setSizeType(SizeType type) { sizeType_ = type; }
    const Vec2& getPositionPercent() const { return positionPercent_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    /// A unified widget always takes the size that it is given.
    void setUnifySizeEnabled(bool unify) { unifySize_ = unify; }
    void updateSizeAndPosition(const Size& parentSize);

    /// Hands the percentages over to a layout component.
    void setLayoutComponentEnabled(bool enabled) { usingLayoutComponent_ = enabled; }
    LayoutComponent* getOrCreateLayoutComponent();

    /// The edges in the parent's space, regardless of scale and rotation.
    float getLeftBoundary() const { return position_.x - anchorPoint_.x * contentSize_.width; }
    float getBottomBoundary() const { return position_.y - anchorPoint_.y * contentSize_.height; }
    float getRightBoundary() const { return getLeftBoundary() + contentSize_.width; }
    float getTopBoundary() const { return getBottomBoundary() + contentSize_.height; }

    /// The widget keeps one parameter of each kind; the last one set is in force. Null is ignored.
    void setLayoutParameter(LayoutParameter* parameter);
    Widget* getWidgetParent() const { return dynamic_cast<Widget*>(parent_); }

    // Focus. At most one widget has it; a click takes it.

    static Widget* getCurrentFocusedWidget() { return focusedWidget_; }
    /// Lets the arrow keys move the focus, until this is switched off or the focused widget is destroyed.
    static void setFocusNavigationEnabled(bool enabled);
    bool isFocused() const { return focused_; }
    void setFocusEnabled(bool enabled) { focusEnabled_ = enabled; }
    bool isFocusEnabled() const { return focusEnabled_; }
    /// Tells the widget that gains the focus, then the one that loses it, then sends an `EventFocus`.
    void dispatchFocusEvent(Widget* losing, Widget* getting);
    /// What `onFocusChanged` does at first: it records who has the focus.
    static void onFocusChange(Widget* lost, Widget* gained);

    /// Bound to `onFocusChange` by `init`.
    std::function<void(Widget* lost, Widget* gained)> onFocusChanged;
    /// Overrides the search where it gives a widget.
    std::function<Widget*(FocusDirection)> onNextFocusedWidget;

protected:
    void pushDownEvent() { report(TouchEventType::BEGAN); }
    void moveEvent() { report(TouchEventType::MOVED); }
    void sendCustomEvent(int event);
    const CustomEventCallback& getCustomEventCallback() const { return customEventCallback_; }

    /// Visible, with every node above it, and enabled, with every widget above it.
    bool isTouchable() const;
    /// The nearest node above `node` that is a widget.
    static Widget* getAncestorWidget(const Node* node);
    /// Whether the point is on the widget, and neither it nor anything above it is hidden, disabled or clips it away.
    bool accepts(const Vec2& point, const Camera* camera);

    /// The camera through which the touch in hand was seen; a container hearing a child's touch sees the child's.
    /// Held, so that a camera removed while the touch is down is never read after it has gone.
    // Held, not borrowed: a camera taken away while a finger is still down would otherwise leave the next move
    // testing against freed memory.
    RefPtr<Camera> touchCamera_;
    Vec2 touchBeganPosition_;
    Vec2 touchMovePosition_;
    Vec2 touchEndPosition_;

private:
    /// Whether every clipping layout above shows the point, seen through the visiting camera, or the touch's own
    /// when none is visiting.
    bool isClippingParentContainsPoint(const Vec2& point);
    void cleanupWidget();
    void report(TouchEventType type);
    void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    void copyProperties(Widget* model);

    static inline Widget* focusedWidget_ = nullptr;
    static std::unique_ptr<FocusNavigationController> focusNavigation_;

    /// The look that the press hooks last gave an enabled widget.
    enum class BrightStyle { NONE = -1, NORMAL, HIGHLIGHT };

    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    /// Some layout above clipped, at the last clipping check.
    bool affectByClipping_ = false;
    /// The touch in hand was taken.
    bool hitted_ = false;
    BrightStyle brightStyle_ = BrightStyle::NONE;
    bool propagateTouchEvents_ = true;
    RefPtr<EventListenerTouchOneByOne> touchListener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    CustomEventCallback customEventCallback_;
    int actionTag_ = 0;

    bool ignoreSize_ = false;
    bool unifySize_ = false;
    bool usingLayoutComponent_ = false;
    SizeType sizeType_ = SizeType::ABSOLUTE;
    PositionType positionType_ = PositionType::ABSOLUTE;
    /// The size asked for, which the content size may ignore.
    Size customSize_;
    Vec2 sizePercent_;
    Vec2 positionPercent_;
    std::map<LayoutParameter::Type, RefPtr<LayoutParameter>> layoutParameters_;
    LayoutParameter::Type layoutParameterType_ = LayoutParameter::Type::NONE;
    bool flippedX_ = false;
    bool flippedY_ = false;

    bool focused_ = false;
    bool focusEnabled_ = true;
};

} // namespace rill::ui
