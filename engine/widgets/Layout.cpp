/*
 * Arranges child widgets by a layout type, draws an optional image and colour behind them, and can
 * clip what it draws. Adding or removing children, a new size or a new type marks the arrangement
 * stale, and the next visit of a visible layout redoes it before drawing. Clipping uses either a
 * stencil or a scissor rectangle, through commands queued around the content whose callbacks
 * change the graphics state. Background settings are kept apart from the nodes that show them, so
 * they can be given before those nodes exist.
 */
#include "engine/widgets/Layout.h"

#include "engine/core/ObjectFactory.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerGradient.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/LayoutManager.h"
#include "engine/widgets/Scale9Sprite.h"

#include <algorithm>

namespace rill::ui {
namespace {

// The image is one step above the colour, so it covers the colour when both are set.
constexpr int kBackgroundImageZOrder = -1;
constexpr int kBackgroundColorZOrder = -2;

const ObjectFactory::TypeEntry kLayoutType("Layout", Layout::createInstance);

} // namespace

Layout::Layout() {
    // The callbacks are bound once and capture this object; each visit queues the same member
    // commands again.
    beforeStencil_.func = [this] { stencilState_.onBeforeVisit(); };
    afterStencil_.func = [this] { stencilState_.onAfterDrawStencil(); };
    afterStencilledContent_.func = [this] { stencilState_.onAfterVisit(); };
    beforeScissor_.func = [this] { onBeforeVisitScissor(); };
    afterScissor_.func = [this] { onAfterVisitScissor(); };
}

Layout::~Layout() = default;

bool Layout::init() {
    if (!Widget::init())
        return false;
    ignoreContentAdaptWithSize(false);
    setContentSize(Size::ZERO);
    setAnchorPoint({0, 0});
    passFocusFunctor_ = [this](FocusDirection direction, const Widget* base) {
        return findNearestChildWidgetIndex(direction, base);
    };
    return true;
}

void Layout::onEnter() {
    Widget::onEnter();
    // The stencil is not in either child list, so entering, leaving and the camera mask have to be
    // passed on to it by hand.
    if (stencil_)
        stencil_->onEnter();
    // The layout may have come back under another parent, which can change the rectangle it is
    // clipped to.
    layoutDirty_ = true;
    clippingRectDirty_ = true;
}

void Layout::onExit() {
    Widget::onExit();
    if (stencil_)
        stencil_->onExit();
}

void Layout::setCameraMask(std::uint16_t mask, bool applyToChildren) {
    Widget::setCameraMask(mask, applyToChildren);
    if (stencil_)
        stencil_->setCameraMask(mask, applyToChildren);
}

Ref* Layout::createInstance() {
    return create();
}

void Layout::addChild(Node* child) {
    addChild(child, child->getLocalZOrder(), child->getTag());
}

void Layout::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child->getTag());
}

// The overloads with a tag or with neither tag nor name all end in the one that takes a name, so
// the layout parameter and the stale mark are handled in one place.
void Layout::addChild(Node* child, int localZOrder, int tag) {
    child->setTag(tag);
    addChild(child, localZOrder, child->getName());
}

void Layout::addChild(Node* child, int localZOrder, std::string_view name) {
    // Children that are not widgets are added without a layout parameter.
    if (auto* widget = dynamic_cast<Widget*>(child))
        supplyMissingLayoutParameter(*widget);
    Widget::addChild(child, localZOrder, name);
    layoutDirty_ = true;
}

void Layout::removeChild(Node* child, bool cleanup) {
    Widget::removeChild(child, cleanup);
    layoutDirty_ = true;
}

void Layout::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Layout::removeAllChildrenWithCleanup(bool cleanup) {
    Widget::removeAllChildrenWithCleanup(cleanup);
    layoutDirty_ = true;
}

std::vector<Widget*> Layout::getChildWidgets() const {
    std::vector<Widget*> widgets;
    for (Node* child : children_)
        if (auto* widget = dynamic_cast<Widget*>(child))
            widgets.push_back(widget);
    return widgets;
}

void Layout::setLayoutType(Type type) {
    layoutType_ = type;
    // Existing children may carry parameters of the former type. Those that fit the new one are
    // kept with their settings: going from VERTICAL to HORIZONTAL replaces no linear parameter,
    // going to RELATIVE replaces them.
    for (Widget* widget : getChildWidgets())
        supplyMissingLayoutParameter(*widget);
    layoutDirty_ = true;
}

void Layout::supplyMissingLayoutParameter(Widget& widget) const {
    // The cast of a null pointer is null too, so a missing parameter and one of the wrong kind are
    // treated alike. ABSOLUTE needs none and leaves whatever is there.
    LayoutParameter* present = widget.getLayoutParameter();
    if (layoutType_ == Type::RELATIVE) {
        if (!dynamic_cast<RelativeLayoutParameter*>(present))
            widget.setLayoutParameter(RelativeLayoutParameter::create());
    } else if (layoutType_ != Type::ABSOLUTE && !dynamic_cast<LinearLayoutParameter*>(present)) {
        widget.setLayoutParameter(LinearLayoutParameter::create());
    }
}

// Arranges at once instead of at the next visit. The request has to come first, because a layout
// that is not marked stale returns from doLayout without doing anything.
void Layout::forceDoLayout() {
    requestDoLayout();
    doLayout();
}

LayoutManager* Layout::createLayoutManager() {
    switch (layoutType_) {
    case Type::VERTICAL:
        return LinearVerticalLayoutManager::create();
    case Type::HORIZONTAL:
        return LinearHorizontalLayoutManager::create();
    case Type::RELATIVE:
        return RelativeLayoutManager::create();
    case Type::ABSOLUTE:
        break;
    }
    // An absolute layout has no manager, so its children stay where they were put.
    return nullptr;
}

void Layout::doLayout() {
    if (!layoutDirty_)
        return;
    sortAllChildren();
    if (LayoutManager* manager = createLayoutManager())
        manager->doLayout(this);
    // Cleared only after the manager has run, so marks that the arranging itself sets on this
    // layout do not cause another round at the next visit.
    layoutDirty_ = false;
}

void Layout::onSizeChanged() {
    Widget::onSizeChanged();
    // The stencil is a drawn shape that does not follow the size by itself, so it is drawn again.
    setStencilClippingSize();
    layoutDirty_ = true;
    clippingRectDirty_ = true;
    if (backgroundImage_) {
        backgroundImage_->setPosition(contentSize_.center());
        // A scale9 image stretches to the layout; a plain one keeps its own size and is only
        // centred again.
        backgroundImage_->setPreferredSize(background_.scale9 ? contentSize_ : backgroundImageSize_);
    }
    if (colorRender_)
        colorRender_->setContentSize(contentSize_);
    if (gradientRender_)
        gradientRender_->setContentSize(contentSize_);
}

void Layout::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    // A hidden layout returns before arranging, so its stale mark stays until it is visited while
    // visible.
    if (!visible_)
        return;
    adaptRenderers();
    doLayout();
    if (!clippingEnabled_)
        Widget::visit(renderer, parentTransform, parentFlags);
    else if (clippingType_ == ClippingType::STENCIL)
        visitWithStencil(renderer, parentTransform, parentFlags);
    else
        visitWithScissor(renderer, parentTransform, parentFlags);
}

void Layout::visitWithStencil(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    const std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    const ModelViewScope scope(*this);
    // Everything from the stencil to the restoring of the state goes into one group, which has to
    // be popped again at the end. The callbacks around the stencil must keep this order: prepare,
    // draw the shape, switch to clipped content, restore.
    clippedGroup_.init(globalZOrder_);
    renderer->addCommand(&clippedGroup_);
    renderer->pushGroup(clippedGroup_.getRenderQueueID());
    queue(*renderer, beforeStencil_);
    stencil_->visit(renderer, modelViewTransform_, flags);
    queue(*renderer, afterStencil_);

    sortAllChildren();
    sortAllProtectedChildren();
    ChildList::Walk ordinary(children_);
    ChildList::Walk parts(protectedChildren_);
    // In the first round ordinary children come before the protected ones, in the second after
    // them, so the layout's own parts lie over the children behind it and under those in front.
    visitChildrenBehind(ordinary, renderer, flags);
    visitChildrenBehind(parts, renderer, flags);
    drawIfSeen(renderer, flags);
    visitRemainingChildren(parts, renderer, flags);
    visitRemainingChildren(ordinary, renderer, flags);

    queue(*renderer, afterStencilledContent_);
    renderer->popGroup();
}

void Layout::visitWithScissor(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    // A change further up can move the layout on the screen without touching its own size, so the
    // cached rectangle is dropped. It is computed again when the scissor command runs, not here.
    if (parentFlags & FLAGS_DIRTY_MASK)
        clippingRectDirty_ = true;
    queue(*renderer, beforeScissor_);
    ProtectedNode::visit(renderer, parentTransform, parentFlags);
    queue(*renderer, afterScissor_);
}

void Layout::queue(Renderer& renderer, CustomCommand& command) const {
    // The command is set up afresh each time, so that it follows a changed global z order.
    command.init(globalZOrder_);
    renderer.addCommand(&command);
}

// The box is that of the layout's two corners in the world, whatever its anchor and however it is flipped, so that
// a centred or mirrored layout clips where it is drawn and never hands the scissor a negative size.
Rect Layout::getClippingRect() {
    if (!clippingRectDirty_)
        return clippingRect_;
    const Rect box = Helper::getWorldBox(this);
    clippingParent_ = nullptr;
    // The search ends at the first ancestor that is not a layout, so a clipping layout above a
    // plain node does not count.
    for (Node* node = parent_; node; node = node->getParent()) {
        auto* layout = dynamic_cast<Layout*>(node);
        if (!layout)
            break;
        if (layout->clippingEnabled_) {
            clippingParent_ = layout;
            break;
        }
    }
    clippingRect_ = box;
    if (clippingParent_) {
        // The outer rectangle is already cut by the clipping layouts above it, so one step covers
        // the whole chain.
        const Rect outer = clippingParent_->getClippingRect();
        const Vec2 corner = box.origin;
        const float w = box.size.width;
        const float h = box.size.height;
        // Each side is compared using the uncut box, so one cut does not distort the next. A box
        // from 20 to 120 in an outer one from 50 to 100 loses 30 on the left and 20 on the right,
        // leaving origin 50 and width 50.
        if (const float leftOffset = corner.x - outer.origin.x; leftOffset < 0) {
            clippingRect_.origin.x = outer.origin.x;
            clippingRect_.size.width += leftOffset;
        }
        if (const float rightOffset = corner.x + w - outer.getMaxX(); rightOffset > 0)
            clippingRect_.size.width -= rightOffset;
        if (const float topOffset = corner.y + h - outer.getMaxY(); topOffset > 0)
            clippingRect_.size.height -= topOffset;
        if (const float bottomOffset = corner.y - outer.origin.y; bottomOffset < 0) {
            clippingRect_.origin.y = outer.origin.y;
            clippingRect_.size.height += bottomOffset;
        }
        // A box wholly outside comes out negative: from 0 to 10 against 50 to 100 gives 10 - 50 =
        // -40, which becomes an empty width.
        clippingRect_.size.width = std::max(clippingRect_.size.width, 0.0f);
        clippingRect_.size.height = std::max(clippingRect_.size.height, 0.0f);
    }
    clippingRectDirty_ = false;
    return clippingRect_;
}

void Layout::onBeforeVisitScissor() {
    GLView& view = *director_->getGLView();
    // The state found here is put back after the content, so that a layout clipped inside another
    // returns the outer one's rectangle.
    scissorOldState_ = view.isScissorEnabled();
    if (!scissorOldState_)
        glEnable(GL_SCISSOR_TEST);
    const Rect target = getClippingRect();
    clippingOldRect_ = view.getScissorRect();
    if (!target.equals(clippingOldRect_))
        view.setScissorInPoints(target.origin.x, target.origin.y, target.size.width, target.size.height);
}

void Layout::onAfterVisitScissor() {
    // If the test was already on, it stays on and only the rectangle is restored; otherwise the
    // test is switched off and the rectangle no longer matters.
    if (scissorOldState_) {
        if (!clippingOldRect_.equals(clippingRect_))
            director_->getGLView()->setScissorInPoints(clippingOldRect_.origin.x, clippingOldRect_.origin.y,
                                                       clippingOldRect_.size.width, clippingOldRect_.size.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void Layout::setClippingEnabled(bool enabled) {
    if (enabled == clippingEnabled_)
        return;
    // The flag has to change before the stencil is drawn below, since setStencilClippingSize does
    // nothing while clipping is off.
    clippingEnabled_ = enabled;
    if (clippingType_ != ClippingType::STENCIL)
        return;
    if (enabled) {
        stencil_ = DrawNode::create(2);
        // A running layout has had its own onEnter already, so a stencil made now must be told
        // separately; the same goes for onExit when it is dropped.
        if (running_)
            stencil_->onEnter();
        setStencilClippingSize();
    } else {
        if (running_)
            stencil_->onExit();
        stencil_.reset();
    }
}

void Layout::setClippingType(ClippingType type) {
    if (type == clippingType_)
        return;
    // Switching off under the old type releases its stencil, and switching on under the new type
    // makes one if needed. Changing the type alone would leave a stencil layout without a stencil,
    // because setClippingEnabled returns early when the flag is unchanged.
    const bool enabled = clippingEnabled_;
    setClippingEnabled(false);
    clippingType_ = type;
    setClippingEnabled(enabled);
}

void Layout::setStencilClippingSize() {
    if (!clippingEnabled_ || clippingType_ != ClippingType::STENCIL)
        return;
    stencil_->clear();
    // The shape covers the layout in its own space: at 200x100 the corners are (0, 0), (200, 0),
    // (200, 100) and (0, 100).
    const Vec2 corners[] = {{0, 0}, {contentSize_.width, 0}, contentSize_.at({1, 1}), {0, contentSize_.height}};
    const Color4F green(0, 1, 0, 1);
    stencil_->drawPolygon(corners, 4, green, 0, green);
}

void Layout::addBackGroundImage() {
    backgroundImage_ = Scale9Sprite::create();
    backgroundImage_->setRenderingType(Scale9Sprite::RenderingType::Simple);
    addProtectedChild(backgroundImage_, kBackgroundImageZOrder, kNoTag);
    backgroundImage_->setPosition(contentSize_.center());
}

void Layout::setBackGroundImage(std::string_view name, TextureResType type) {
    // An empty name leaves the present image in place.
    if (name.empty())
        return;
    if (!backgroundImage_) {
        addBackGroundImage();
        using enum Scale9Sprite::RenderingType;
        backgroundImage_->setRenderingType(background_.scale9 ? Slice : Simple);
    }
    background_.imageName = name;
    background_.imageType = type;
    if (type == TextureResType::LOCAL)
        backgroundImage_->initWithFile(name);
    else
        backgroundImage_->initWithSpriteFrameName(name);
    // The image's own size is noted before the preferred size stretches it, so that it can be
    // restored when scale9 is turned off.
    backgroundImageSize_ = backgroundImage_->getContentSize();
    backgroundImage_->setPosition(contentSize_.center());
    backgroundImage_->setPreferredSize(background_.scale9 ? contentSize_ : backgroundImageSize_);
    // Colour and opacity are kept by the layout and applied again with each image.
    backgroundImage_->setColor(backgroundImageColor_);
    backgroundImage_->setOpacity(backgroundImageOpacity_);
}

// The image node comes even before an image, sized to the layout, so that an image given later is framed at once.
void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    if (enabled == background_.scale9)
        return;
    // Set before the calls below, which read it to choose between the layout's size and the
    // image's own, and to decide whether cap insets apply.
    background_.scale9 = enabled;
    if (!backgroundImage_) {
        addBackGroundImage();
        setBackGroundImage(background_.imageName, background_.imageType);
    }
    using enum Scale9Sprite::RenderingType;
    backgroundImage_->setRenderingType(enabled ? Slice : Simple);
    backgroundImage_->setPreferredSize(enabled ? contentSize_ : backgroundImageSize_);
    // Insets given while scale9 was off were only stored, and reach the image here.
    setBackGroundImageCapInsets(background_.capInsets);
}

void Layout::setBackGroundImageCapInsets(const Rect& capInsets) {
    background_.capInsets = capInsets;
    if (background_.scale9 && backgroundImage_)
        backgroundImage_->setCapInsets(capInsets);
}

void Layout::setBackGroundColorType(BackGroundColorType type) {
    if (type == background_.colorType)
        return;
    const BackGroundColorType old = background_.colorType;
    // Only the node of the former type is dropped. The new one is built from the stored settings,
    // so colours, opacity and direction may be set before or after the type.
    if ((old == BackGroundColorType::NONE || old == BackGroundColorType::SOLID) && colorRender_) {
        removeProtectedChild(colorRender_, true);
        colorRender_.reset();
    }
    if ((old == BackGroundColorType::NONE || old == BackGroundColorType::GRADIENT) && gradientRender_) {
        removeProtectedChild(gradientRender_, true);
        gradientRender_.reset();
    }
    background_.colorType = type;
    if (type == BackGroundColorType::SOLID) {
        colorRender_ = LayerColor::create();
        colorRender_->setContentSize(contentSize_);
        colorRender_->setOpacity(background_.opacity);
        colorRender_->setColor(background_.color);
        addProtectedChild(colorRender_, kBackgroundColorZOrder, kNoTag);
    } else if (type == BackGroundColorType::GRADIENT) {
        gradientRender_ = LayerGradient::create();
        gradientRender_->setContentSize(contentSize_);
        gradientRender_->setOpacity(background_.opacity);
        gradientRender_->setStartColor(background_.startColor);
        gradientRender_->setEndColor(background_.endColor);
        gradientRender_->setVector(background_.along);
        addProtectedChild(gradientRender_, kBackgroundColorZOrder, kNoTag);
    }
}

void Layout::setBackGroundColor(const Color3B& color) {
    background_.color = color;
    if (colorRender_)
        colorRender_->setColor(color);
}

// Both ends of the gradient are stored even while another type is shown; the single colour of a
// solid background is separate.
void Layout::setBackGroundColor(const Color3B& start, const Color3B& end) {
    background_.startColor = start;
    if (gradientRender_)
        gradientRender_->setStartColor(start);
    background_.endColor = end;
    if (gradientRender_)
        gradientRender_->setEndColor(end);
}

void Layout::setBackGroundColorOpacity(std::uint8_t opacity) {
    background_.opacity = opacity;
    // The type tells which node exists, since setBackGroundColorType creates the matching one.
    // Both kinds share this opacity.
    if (background_.colorType == BackGroundColorType::SOLID)
        colorRender_->setOpacity(opacity);
    else if (background_.colorType == BackGroundColorType::GRADIENT)
        gradientRender_->setOpacity(opacity);
}

void Layout::setBackGroundColorVector(const Vec2& along) {
    background_.along = along;
    if (gradientRender_)
        gradientRender_->setVector(along);
}

void Layout::copySpecialProperties(Widget* model) {
    // A model that is not a layout changes nothing here.
    const auto* layout = dynamic_cast<const Layout*>(model);
    if (!layout)
        return;
    // Only settings are taken over, by way of the setters, so this layout builds background nodes
    // and a stencil of its own.
    const Background& from = layout->background_;
    // Scale9 comes before the image, so that the image is sized for the right mode as it loads.
    setBackGroundImageScale9Enabled(from.scale9);
    setBackGroundImage(from.imageName, from.imageType);
    setBackGroundImageCapInsets(from.capInsets);
    setBackGroundColorType(from.colorType);
    setBackGroundColor(from.color);
    setBackGroundColor(from.startColor, from.endColor);
    setBackGroundColorOpacity(from.opacity);
    setBackGroundColorVector(from.along);
    setLayoutType(layout->layoutType_);
    setClippingEnabled(layout->clippingEnabled_);
    setClippingType(layout->clippingType_);
    loopFocus_ = layout->loopFocus_;
    passFocusToChild_ = layout->passFocusToChild_;
    isInterceptTouch_ = layout->isInterceptTouch_;
}

} // namespace rill::ui
