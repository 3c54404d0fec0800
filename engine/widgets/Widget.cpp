#include "engine/widgets/Widget.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventFocus.h"
#include "engine/events/EventTouch.h"
#include "engine/scene/Camera.h"
#include "engine/widgets/FocusNavigationController.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LayoutComponent.h"

namespace rill::ui {
namespace {

Vec2 sizeFraction(Size size, Size whole) {
    return {whole.width > 0 ? size.width / whole.width : 0, whole.height > 0 ? size.height / whole.height : 0};
}

Vec2 positionFraction(Vec2 position, Size whole) {
    return whole.width > 0 && whole.height > 0 ? Vec2(position.x / whole.width, position.y / whole.height) : Vec2();
}

Size partOf(Size whole, Vec2 fraction) {
    return {whole.width * fraction.x, whole.height * fraction.y};
}

} // namespace

std::unique_ptr<FocusNavigationController> Widget::focusNavigation_;

Widget::Widget() = default;

Widget::~Widget() {
    cleanupWidget();
}

void Widget::cleanupWidget() {
    if (touchListener_) {
        eventDispatcher_->removeEventListener(touchListener_);
        touchListener_.reset();
    }
    if (focusedWidget_ == this) {
        focusNavigation_.reset();
        focusedWidget_ = nullptr;
    }
}

bool Widget::init() {
    if (!ProtectedNode::init())
        return false;
    initRenderer();
    bright_ = true;
    brightStyle_ = BrightStyle::NORMAL;
    onPressStateChangedToNormal();
    onFocusChanged = onFocusChange;
    onNextFocusedWidget = nullptr;
    setAnchorPoint(anchor::kCenter);
    ignoreContentAdaptWithSize(true);
    return true;
}

void Widget::onEnter() {
    if (!usingLayoutComponent_ && parent_)
        updateSizeAndPosition(parent_->getContentSize());
    ProtectedNode::onEnter();
}

void Widget::onExit() {
    unscheduleUpdate();
    ProtectedNode::onExit();
}

void Widget::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!visible_)
        return;
    adaptRenderers();
    ProtectedNode::visit(renderer, parentTransform, parentFlags);
}

void Widget::setScaleX(float scale) {
    ProtectedNode::setScaleX(flippedX_ ? -scale : scale);
}

float Widget::getScaleX() const {
    return flippedX_ ? -ProtectedNode::getScaleX() : ProtectedNode::getScaleX();
}

void Widget::setScaleY(float scale) {
    ProtectedNode::setScaleY(flippedY_ ? -scale : scale);
}

float Widget::getScaleY() const {
    return flippedY_ ? -ProtectedNode::getScaleY() : ProtectedNode::getScaleY();
}

void Widget::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
    setScaleZ(scale);
}

void Widget::setScale(float x, float y) {
    setScaleX(x);
    setScaleY(y);
}

void Widget::setFlippedX(bool flipped) {
    const float scale = getScaleX();
    flippedX_ = flipped;
    setScaleX(scale);
}

void Widget::setFlippedY(bool flipped) {
    const float scale = getScaleY();
    flippedY_ = flipped;
    setScaleY(scale);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = bright_ = enabled;
    if (!enabled) {
        onPressStateChangedToDisabled();
        return;
    }
    brightStyle_ = BrightStyle::NORMAL;
    onPressStateChangedToNormal();
}

void Widget::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) == highlighted)
        return;
    if (!bright_) {
        onPressStateChangedToDisabled();
        return;
    }
    const BrightStyle style = highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL;
    if (std::exchange(brightStyle_, style) == style)
        return;
    highlighted ? onPressStateChangedToPressed() : onPressStateChangedToNormal();
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled())
        return;
    if (!enabled) {
        eventDispatcher_->removeEventListener(touchListener_);
        touchListener_.reset();
        return;
    }
    const auto forward = [this](auto handler) {
        return [this, handler](Touch* touch, Event* event) { return (RefPtr(this).get()->*handler)(touch, event); };
    };
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = forward(&Widget::onTouchBegan);
    touchListener_->onTouchMoved = forward(&Widget::onTouchMoved);
    touchListener_->onTouchEnded = forward(&Widget::onTouchEnded);
    touchListener_->onTouchCancelled = forward(&Widget::onTouchCancelled);
    eventDispatcher_->addEventListenerForNode(touchListener_, this);
}

bool Widget::isSwallowTouches() const {
    return touchListener_ && touchListener_->isSwallowTouches();
}

bool Widget::hitTest(const Vec2& point, const Camera* camera, Vec3* hit) const {
    return isScreenPointInRect(point, camera, getWorldToNodeTransform(), {Vec2(), contentSize_}, hit);
}

Widget* Widget::getAncestorWidget(const Node* node) {
    for (Node* above = node ? node->getParent() : nullptr; above; above = above->getParent())
        if (auto* widget = dynamic_cast<Widget*>(above))
            return widget;
    return nullptr;
}

bool Widget::isTouchable() const {
    if (!visible_ || !enabled_)
        return false;
    for (const Widget* widget = getAncestorWidget(this); widget; widget = getAncestorWidget(widget))
        if (!widget->enabled_)
            return false;
    for (const Node* node = parent_; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

bool Widget::accepts(const Vec2& point, const Camera* camera) {
    return isTouchable() && hitTest(point, camera) && isClippingParentContainsPoint(point);
}

bool Widget::isClippingParentContainsPoint(const Vec2& point) {
    affectByClipping_ = false;
    for (Node* node = parent_; node; node = node->getParent()) {
        auto* layout = dynamic_cast<Layout*>(node);
        if (!layout || !layout->isClippingEnabled())
            continue;
        affectByClipping_ = true;
        const Camera* visiting = Camera::getVisitingCamera();
        if (!layout->hitTest(point, visiting ? visiting : touchCamera_.get()))
            return false;
        return static_cast<Widget*>(layout)->isClippingParentContainsPoint(point);
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch, Event* /*event*/) {
    hitted_ = false;
    if (!isTouchable())
        return false;
    touchBeganPosition_ = touch->getLocation();
    Camera* camera = Camera::getVisitingCamera();
    if (!hitTest(touchBeganPosition_, camera) || !isClippingParentContainsPoint(touchBeganPosition_))
        return false;
    touchCamera_ = camera;
    hitted_ = true;
    setHighlighted(true);
    if (propagateTouchEvents_)
        propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event* /*event*/) {
    touchMovePosition_ = touch->getLocation();
    setHighlighted(hitTest(touchMovePosition_, touchCamera_));
    if (propagateTouchEvents_)
        propagateTouchEvent(TouchEventType::MOVED, this, touch);
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event* /*event*/) {
    touchEndPosition_ = touch->getLocation();
    if (propagateTouchEvents_)
        propagateTouchEvent(TouchEventType::ENDED, this, touch);
    const bool inside = highlighted_;
    setHighlighted(false);
    inside ? releaseUpEvent() : cancelUpEvent();
}

void Widget::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {
    setHighlighted(false);
    cancelUpEvent();
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    propagateTouchEvent(type, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (const RefPtr<Widget> parent = getWidgetParent()) {
        parent->touchCamera_ = touchCamera_;
        parent->interceptTouchEvent(type, sender, touch);
        parent->touchCamera_ = nullptr;
    }
}

// Callbacks are copied, since they may replace themselves.
void Widget::report(TouchEventType type) {
    const RefPtr<Widget> keep(this);
    if (const TouchCallback callback = touchCallback_)
        callback(this, type);
}

void Widget::sendCustomEvent(int event) {
    if (const CustomEventCallback callback = customEventCallback_)
        callback(this, event);
}

void Widget::releaseUpEvent() {
    const RefPtr<Widget> keep(this);
    if (focusEnabled_ && focusedWidget_ != this)
        dispatchFocusEvent(focusedWidget_, this);
    report(TouchEventType::ENDED);
    if (const ClickCallback callback = clickCallback_)
        callback(this);
}

void Widget::setContentSize(const Size& size) {
    if (size.equals(contentSize_))
        return;
    customSize_ = size;
    ProtectedNode::setContentSize(customSize_);
    if (ignoreSize_ && !unifySize_)
        ProtectedNode::setContentSize(getVirtualRendererSize());
    if (!usingLayoutComponent_ && running_ && parent_)
        sizePercent_ = sizeFraction(customSize_, parent_->getContentSize());
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    if (unifySize_)
        setContentSize(customSize_);
    else if (std::exchange(ignoreSize_, ignore) != ignore)
        setContentSize(ignore ? getVirtualRendererSize() : customSize_);
}

void Widget::setSizePercent(const Vec2& percent) {
    if (usingLayoutComponent_) {
        LayoutComponent* component = getOrCreateLayoutComponent();
        component->setUsingPercentContentSize(true);
        component->setPercentContentSize(percent);
        component->refreshLayout();
        return;
    }
    sizePercent_ = percent;
    const Size size = running_ && parent_ ? partOf(parent_->getContentSize(), percent) : customSize_;
    setContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
    customSize_ = size;
}

void Widget::setPosition(const Vec2& position) {
    if (!usingLayoutComponent_ && running_ && getWidgetParent())
        positionPercent_ = positionFraction(position, parent_->getContentSize());
    ProtectedNode::setPosition(position);
}

void Widget::updateSizeAndPosition(const Size& parentSize) {
    if (sizeType_ == SizeType::ABSOLUTE) {
        setContentSize(ignoreSize_ ? getVirtualRendererSize() : customSize_);
        sizePercent_ = sizeFraction(customSize_, parentSize);
    } else {
        const Size size = partOf(parentSize, sizePercent_);
        setContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
        customSize_ = size;
    }

    if (positionType_ == PositionType::ABSOLUTE) {
        positionPercent_ = positionFraction(position_, parentSize);
        setPosition(position_);
    } else {
        setPosition(parentSize.at(positionPercent_));
    }
}

void Widget::onSizeChanged() {
    if (usingLayoutComponent_)
        return;
    children_.forEach([this](Node* child) {
        if (auto* widget = dynamic_cast<Widget*>(child))
            widget->updateSizeAndPosition(contentSize_);
    });
}

LayoutComponent* Widget::getOrCreateLayoutComponent() {
    if (!LayoutComponent::find(*this))
        addComponent(LayoutComponent::create());
    return LayoutComponent::find(*this);
}

void Widget::setLayoutParameter(LayoutParameter* parameter) {
    if (!parameter)
        return;
    layoutParameterType_ = parameter->getLayoutType();
    layoutParameters_[layoutParameterType_] = parameter;
}

LayoutParameter* Widget::getLayoutParameter() const {
    const auto found = layoutParameters_.find(layoutParameterType_);
    return found == layoutParameters_.end() ? nullptr : found->second.get();
}

void Widget::setFocusNavigationEnabled(bool enabled) {
    focusNavigation_ = enabled ? std::make_unique<FocusNavigationController>(focusedWidget_) : nullptr;
}

void Widget::onFocusChange(Widget* lost, Widget* gained) {
    if (lost)
        lost->focused_ = false;
    if (gained) {
        gained->focused_ = true;
        focusedWidget_ = gained;
        if (focusNavigation_)
            focusNavigation_->setFirstFocusedWidget(gained);
    }
}

void Widget::dispatchFocusEvent(Widget* losing, Widget* getting) {
    // With no widget named as losing it, the focus is still taken from the one that holds it, since a widget left
    // marked focused beside the new holder would steer the next move from the wrong place.
    if (!losing || !losing->focused_)
        losing = focusedWidget_;
    if (losing == getting)
        return;
    const RefPtr<Widget> involved[] = {getting, losing};
    for (Widget* widget : involved)
        if (widget && widget->onFocusChanged)
            widget->onFocusChanged(losing, getting);
    EventFocus event(losing, getting);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

Widget* Widget::findNextFocusedWidget(FocusDirection direction, Widget* current) {
    if (Widget* chosen = onNextFocusedWidget ? onNextFocusedWidget(direction) : nullptr) {
        dispatchFocusEvent(this, chosen);
        return chosen;
    }
    auto* currentLayout = dynamic_cast<Layout*>(current);
    if (!focused_ && !currentLayout)
        return current;
    if (auto* parent = dynamic_cast<Layout*>(parent_))
        return parent->findNextFocusedWidget(direction, current);
    return currentLayout ? currentLayout->findNextFocusedWidget(direction, current) : current;
}

Widget* Widget::clone() {
    Widget* copy = createCloneInstance();
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

void Widget::copyProperties(Widget* model) {
    setEnabled(model->enabled_);
    setVisible(model->visible_);
    bright_ = model->bright_;
    if (bright_) {
        brightStyle_ = BrightStyle::NORMAL;
        onPressStateChangedToNormal();
    } else {
        onPressStateChangedToDisabled();
    }
    setTouchEnabled(model->isTouchEnabled());
    setLocalZOrder(model->localZOrder_);
    setTag(model->tag_);
    setName(model->getName());
    actionTag_ = model->actionTag_;
    ignoreSize_ = model->ignoreSize_;
    setContentSize(model->contentSize_);
    customSize_ = model->customSize_;
    sizeType_ = model->sizeType_;
    sizePercent_ = model->sizePercent_;
    positionType_ = model->positionType_;
    positionPercent_ = model->positionPercent_;
    setPosition(model->position_);
    setAnchorPoint(model->anchorPoint_);
    setScale(model->getScaleX(), model->getScaleY());
    setRotation(model->getRotation());
    setRotationSkewX(model->rotationSkewX_);
    setRotationSkewY(model->rotationSkewY_);
    setFlippedX(model->isFlippedX());
    setFlippedY(model->isFlippedY());
    setColor(model->getColor());
    setOpacity(model->getOpacity());
    touchCallback_ = model->touchCallback_;
    clickCallback_ = model->clickCallback_;
    focused_ = model->focused_;
    focusEnabled_ = model->focusEnabled_;
    propagateTouchEvents_ = model->propagateTouchEvents_;
    copySpecialProperties(model);
    for (const auto& [type, parameter] : model->layoutParameters_)
        setLayoutParameter(parameter->clone());
}

void Widget::copyClonedWidgetChildren(Widget* model) {
    for (Node* child : model->getChildren())
        if (auto* widget = dynamic_cast<Widget*>(child))
            addChild(widget->clone());
}

} // namespace rill::ui
