#include "engine/widgets/Layout.h"

#include "engine/director/Director.h"
#include "engine/math/Intersection.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/LayerGradient.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/LayoutManager.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/Scissor.h"

#include <algorithm>

namespace rill::ui {
namespace {

constexpr int kBackgroundImageZOrder = -1;
constexpr int kBackgroundColorZOrder = -2;

} // namespace

Layout::Layout() {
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
    setAnchorPoint({0, 0});
    return true;
}

void Layout::onEnter() {
    Widget::onEnter();
    requestDoLayout();
}

void Layout::addChild(Node* child, int localZOrder, int tag) {
    child->setTag(tag);
    addChild(child, localZOrder, child->getName());
}

void Layout::addChild(Node* child, int localZOrder, std::string_view name) {
    if (auto* widget = dynamic_cast<Widget*>(child))
        supplyMissingLayoutParameter(*widget);
    Widget::addChild(child, localZOrder, name);
    requestDoLayout();
}

void Layout::removeChild(Node* child, bool cleanup) {
    Widget::removeChild(child, cleanup);
    requestDoLayout();
}

void Layout::removeAllChildrenWithCleanup(bool cleanup) {
    Widget::removeAllChildrenWithCleanup(cleanup);
    requestDoLayout();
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
    for (Widget* widget : getChildWidgets())
        supplyMissingLayoutParameter(*widget);
    requestDoLayout();
}

void Layout::supplyMissingLayoutParameter(Widget& widget) const {
    LayoutParameter* present = widget.getLayoutParameter();
    if (layoutType_ == Type::Relative) {
        if (!dynamic_cast<RelativeLayoutParameter*>(present))
            widget.setLayoutParameter(RelativeLayoutParameter::create());
    } else if (layoutType_ != Type::Absolute && !dynamic_cast<LinearLayoutParameter*>(present)) {
        widget.setLayoutParameter(LinearLayoutParameter::create());
    }
}

void Layout::forceDoLayout() {
    requestDoLayout();
    doLayout();
}

void Layout::doLayout() {
    if (!std::exchange(layoutDirty_, false))
        return;
    sortAllChildren();
    if (layoutType_ == Type::Vertical)
        LayoutManager::layOutVertically(getChildWidgets(), contentSize_);
    else if (layoutType_ == Type::Horizontal)
        LayoutManager::layOutHorizontally(getChildWidgets(), contentSize_);
    else if (layoutType_ == Type::Relative)
        LayoutManager::layOutRelatively(getChildWidgets(), contentSize_);
}

void Layout::onSizeChanged() {
    Widget::onSizeChanged();
    requestDoLayout();
    updateBackgroundImage();
    updateBackgroundColor();
}

void Layout::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!visible_)
        return;
    adaptRenderers();
    doLayout();
    if (!clippingEnabled_) {
        ProtectedNode::visit(renderer, parentTransform, parentFlags);
        return;
    }
    clippedGroup_.init(globalZOrder_);
    renderer->addCommand(&clippedGroup_);
    renderer->pushGroup(clippedGroup_.getRenderQueueID());
    if (clippingType_ == ClippingType::Stencil)
        visitWithStencil(renderer, parentTransform, parentFlags);
    else
        visitWithScissor(renderer, parentTransform, parentFlags);
    renderer->popGroup();
}

void Layout::visitWithStencil(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!stencil_)
        stencil_ = LayerColor::create(Color4B::WHITE);
    stencil_->setContentSize(contentSize_);
    stencil_->setCameraMask(cameraMask_);
    stencil_->setGlobalZOrder(globalZOrder_);
    queue(*renderer, beforeStencil_);
    stencil_->visit(renderer, transform(parentTransform), FLAGS_TRANSFORM_DIRTY);
    queue(*renderer, afterStencil_);
    ProtectedNode::visit(renderer, parentTransform, parentFlags);
    queue(*renderer, afterStencilledContent_);
}

void Layout::visitWithScissor(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    scissor_ = getClippingRect();
    queue(*renderer, beforeScissor_);
    ProtectedNode::visit(renderer, parentTransform, parentFlags);
    queue(*renderer, afterScissor_);
}

void Layout::queue(Renderer& renderer, CustomCommand& command) const {
    command.init(globalZOrder_);
    renderer.addCommand(&command);
}

Rect Layout::getClippingRect() const {
    Rect box = Helper::getWorldBox(this);
    for (const Node* node = parent_; node; node = node->getParent())
        if (const auto* layout = dynamic_cast<const Layout*>(node); layout && layout->clippingEnabled_)
            box = intersection(box, Helper::getWorldBox(layout));
    return box;
}

void Layout::onBeforeVisitScissor() {
    outerScissor_ = narrowScissor(*director_->getGLView(), scissor_);
}

void Layout::onAfterVisitScissor() {
    restoreScissor(*director_->getGLView(), outerScissor_);
}

void Layout::setBackGroundImage(std::string_view name, TextureResType type) {
    if (name.empty())
        return;
    background_.imageName = name;
    background_.imageType = type;
    if (!backgroundImage_)
        addBackGroundImage();
    if (type == TextureResType::Local)
        backgroundImage_->initWithFile(name);
    else
        backgroundImage_->initWithSpriteFrameName(name);
    backgroundImageSize_ = backgroundImage_->getContentSize();
    updateBackgroundImage();
}

void Layout::addBackGroundImage() {
    backgroundImage_ = Scale9Sprite::create();
    addProtectedChild(backgroundImage_, kBackgroundImageZOrder, kNoTag);
}

// The image node comes even before an image, sized to the layout, so that an image given later is framed at once.
void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    if (std::exchange(background_.scale9, enabled) == enabled)
        return;
    if (!backgroundImage_) {
        addBackGroundImage();
        setBackGroundImage(background_.imageName, background_.imageType);
    }
    updateBackgroundImage();
}

void Layout::setBackGroundImageCapInsets(const Rect& capInsets) {
    background_.capInsets = capInsets;
    updateBackgroundImage();
}

void Layout::updateBackgroundImage() {
    if (!backgroundImage_)
        return;
    using enum Scale9Sprite::RenderingType;
    backgroundImage_->setRenderingType(background_.scale9 ? Slice : Simple);
    backgroundImage_->setCapInsets(background_.capInsets);
    backgroundImage_->setPreferredSize(background_.scale9 ? contentSize_ : backgroundImageSize_);
    backgroundImage_->setPosition(contentSize_.center());
}

void Layout::setBackGroundColorType(BackGroundColorType type) {
    if (std::exchange(background_.colorType, type) == type)
        return;
    if (backgroundColor_)
        removeProtectedChild(backgroundColor_);
    backgroundColor_.reset();
    if (type == BackGroundColorType::None)
        return;
    backgroundColor_ = type == BackGroundColorType::Solid ? LayerColor::create() : LayerGradient::create();
    updateBackgroundColor();
    addProtectedChild(backgroundColor_, kBackgroundColorZOrder, kNoTag);
}

void Layout::setBackGroundColor(const Color3B& color) {
    background_.color = color;
    updateBackgroundColor();
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end) {
    background_.startColor = start;
    background_.endColor = end;
    updateBackgroundColor();
}

void Layout::setBackGroundColorOpacity(std::uint8_t opacity) {
    background_.opacity = opacity;
    updateBackgroundColor();
}

void Layout::setBackGroundColorVector(const Vec2& along) {
    background_.along = along;
    updateBackgroundColor();
}

void Layout::updateBackgroundColor() {
    if (!backgroundColor_)
        return;
    backgroundColor_->setContentSize(contentSize_);
    backgroundColor_->setOpacity(background_.opacity);
    if (auto* gradient = dynamic_cast<LayerGradient*>(backgroundColor_.get())) {
        gradient->setStartColor(background_.startColor);
        gradient->setEndColor(background_.endColor);
        gradient->setVector(background_.along);
    } else {
        backgroundColor_->setColor(background_.color);
    }
}

void Layout::copySpecialProperties(const Widget& model) {
    const auto* layout = dynamic_cast<const Layout*>(&model);
    if (!layout)
        return;
    setBackGroundColorType(layout->background_.colorType);
    background_ = layout->background_;
    updateBackgroundColor();
    setBackGroundImage(layout->background_.imageName, background_.imageType);
    setLayoutType(layout->layoutType_);
    clippingEnabled_ = layout->clippingEnabled_;
    clippingType_ = layout->clippingType_;
    loopFocus_ = layout->loopFocus_;
    passFocusToChild_ = layout->passFocusToChild_;
}

} // namespace rill::ui
