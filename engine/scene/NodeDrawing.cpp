/*
 * Draws the scene tree and pushes opacity and colour down it. A visit merges the parent's flags
 * with the node's own pending changes, refreshes the cached model-view matrix if something is
 * dirty, then goes through the children behind the node, the node itself and the remaining
 * children. The flags handed down are what makes descendants recompute after an ancestor has
 * changed. Displayed opacity and colour are worked out when they are set, not during a visit, as
 * the node's own value modulated by what the parent displays.
 */
#include "engine/core/Prefetch.h"
#include "engine/director/Director.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

#include <utility>

namespace rill {

namespace {

constexpr std::uint8_t kOpaque = 255;

// How far ahead a later sibling is requested, so that its memory has time to arrive while nearer
// ones are visited.
constexpr std::size_t kPrefetchDistance = 3;
/// The node, and what a sprite keeps right after it.
constexpr std::size_t kBytesReadByVisit = sizeof(Node) + 320;

std::uint8_t modulate(std::uint8_t own, std::uint8_t parents) {
    // The product is computed as int, so it cannot overflow, and the division rounds down: 128
    // under 200 gives 25600 / 255 = 100. A factor of 255 leaves the other value unchanged.
    return static_cast<std::uint8_t>(own * parents / 255);
}

} // namespace

// Visiting

Node::ModelViewScope::ModelViewScope(const Node& node) : director_(node.director_) {
    director_->pushMatrix(MatrixStack::ModelView);
    director_->loadMatrix(MatrixStack::ModelView, node.modelViewTransform_);
}

Node::ModelViewScope::~ModelViewScope() {
    // Balances the push on every way out of the visit, so siblings find the parent's matrix on top
    // again.
    director_->popMatrix(MatrixStack::ModelView);
}

void Node::visit() {
    const Mat4 parentTransform = director_->getMatrix(MatrixStack::ModelView); // A copy, since the stack will grow.
    // There are no parent flags to go by here, so the transform is declared dirty to force a fresh
    // model-view matrix.
    visit(director_->getRenderer(), parentTransform, FLAGS_TRANSFORM_DIRTY);
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    // Returning before the flags are processed leaves the node's pending changes set for its next
    // visible visit, and skips the whole subtree.
    if (!visible_)
        return;
    // Has to precede the scope, which loads the matrix that this call refreshes.
    const std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    const ModelViewScope scope(*this);
    visitContents(renderer, flags);
}

std::uint32_t Node::processParentFlags(const Mat4& parentTransform, std::uint32_t parentFlags) {
    if (usingNormalizedPosition_ && parent_ && (normalizedPositionDirty_ || (parentFlags & FLAGS_CONTENT_SIZE_DIRTY))) {
        // Assigned directly because `setPosition` would switch the fraction off. It must happen
        // before the matrix product below, which reads the local transform.
        position_ = parent_->getContentSize().at(normalizedPosition_);
        normalizedPositionDirty_ = false;
        markTransformDirty();
    }
    std::uint32_t flags = parentFlags;
    // Reading also clears, so a change is reported in one visit; children learn of it through the
    // returned flags.
    if (std::exchange(transformUpdated_, false))
        flags |= FLAGS_TRANSFORM_DIRTY;
    if (std::exchange(contentSizeDirty_, false))
        flags |= FLAGS_CONTENT_SIZE_DIRTY;
    // With no flag set, the matrix from the last visit is still valid and is reused.
    if (flags & FLAGS_DIRTY_MASK)
        Mat4::multiply(parentTransform, getNodeToParentTransform(), &modelViewTransform_);
    return flags;
}

void Node::visitContents(Renderer* renderer, std::uint32_t flags) {
    if (children_.empty()) {
        drawIfSeen(renderer, flags);
        return;
    }
    // Whether the camera sees the node is settled before any child is visited.
    const bool seen = isVisitableByVisitingCamera();
    // Needed because the first pass stops at the first child whose order is not negative. With
    // orders -2, -1, 0 and 3, the first two are visited, the node draws, then the last two follow.
    sortAllChildren();
    // Both passes share this walk, so the second resumes where the first stopped.
    ChildList::Walk walk(children_);
    visitChildrenBehind(walk, renderer, flags);
    if (seen)
        draw(renderer, modelViewTransform_, flags);
    visitRemainingChildren(walk, renderer, flags);
}

void Node::visitChildrenBehind(ChildList::Walk& walk, Renderer* renderer, std::uint32_t flags) {
    while (walk.peek() && walk.peek()->localZOrder_ < 0)
        walk.next()->visit(renderer, modelViewTransform_, flags);
}

void Node::visitRemainingChildren(ChildList::Walk& walk, Renderer* renderer, std::uint32_t flags) {
    while (Node* child = walk.next()) {
        if (const Node* upcoming = walk.peek(kPrefetchDistance))
            prefetch(upcoming, kBytesReadByVisit);
        child->visit(renderer, modelViewTransform_, flags);
    }
}

void Node::drawIfSeen(Renderer* renderer, std::uint32_t flags) {
    if (isVisitableByVisitingCamera())
        draw(renderer, modelViewTransform_, flags);
}

void Node::draw() {
    // Uses the matrix left by the last visit and does not refresh it.
    draw(director_->getRenderer(), modelViewTransform_, FLAGS_TRANSFORM_DIRTY);
}

void Node::draw(Renderer* /*renderer*/, const Mat4& /*transform*/, std::uint32_t /*flags*/) {}

void Node::updateTransform() {
    children_.forEach([](Node* child) { child->updateTransform(); });
}

bool Node::isVisitableByVisitingCamera() const {
    const Camera* camera = Camera::getVisitingCamera();
    // Without a visiting camera every node counts as seen. Otherwise one common bit is enough:
    // flag 2 meets mask 3, flag 4 does not.
    return !camera || (camera->getCameraFlag() & cameraMask_) != 0;
}

void Node::setCameraMask(std::uint16_t mask, bool applyToChildren) {
    cameraMask_ = mask;
    if (applyToChildren)
        children_.forEach([mask](Node* child) { child->setCameraMask(mask, true); });
}

// The shader program

void Node::setGLProgramState(GLProgramState* state) {
    if (state == glProgramState_)
        return;
    glProgramState_ = state;
    if (state)
        state->setNodeBinding(this);
}

void Node::setGLProgram(GLProgram* program) {
    // A state that already uses this program is kept, along with whatever was set on it.
    if (!glProgramState_ || getGLProgram() != program)
        Node::setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program));
}

GLProgram* Node::getGLProgram() const {
    return glProgramState_ ? glProgramState_->getGLProgram() : nullptr;
}

// Opacity

void Node::setOpacity(std::uint8_t opacity) {
    realOpacity_ = displayedOpacity_ = opacity;
    updateCascadeOpacity();
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    displayedOpacity_ = modulate(realOpacity_, parentOpacity);
    updateColor();
    // Each child modulates with this node's result, not its own setting: if 100 is displayed here,
    // a child of 128 shows 50.
    if (cascadeOpacityEnabled_)
        children_.forEach([this](Node* child) { child->updateDisplayedOpacity(displayedOpacity_); });
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (std::exchange(cascadeOpacityEnabled_, enabled) == enabled)
        return;
    if (enabled)
        updateCascadeOpacity();
    else
        disableCascadeOpacity();
}

void Node::updateCascadeOpacity() {
    // A root, or a child of a node that does not cascade, is modulated by 255 and so displays its
    // own opacity.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacityEnabled_ ? parent_->displayedOpacity_ : kOpaque);
}

void Node::disableCascadeOpacity() {
    displayedOpacity_ = realOpacity_;
    // Takes this node's share out of the children, which pass their new values on if they cascade
    // themselves.
    children_.forEach([](Node* child) { child->updateDisplayedOpacity(kOpaque); });
}

// Colour

void Node::setColor(const Color3B& color) {
    realColor_ = displayedColor_ = color;
    updateCascadeColor();
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Channels are modulated separately: (255, 128, 0) under (128, 255, 255) displays as (128,
    // 128, 0).
    displayedColor_ = {modulate(realColor_.r, parentColor.r), modulate(realColor_.g, parentColor.g),
                       modulate(realColor_.b, parentColor.b)};
    updateColor();
    if (cascadeColorEnabled_)
        children_.forEach([this](Node* child) { child->updateDisplayedColor(displayedColor_); });
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (std::exchange(cascadeColorEnabled_, enabled) == enabled)
        return;
    if (enabled)
        updateCascadeColor();
    else
        disableCascadeColor();
}

void Node::updateCascadeColor() {
    updateDisplayedColor(parent_ && parent_->cascadeColorEnabled_ ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::disableCascadeColor() {
    children_.forEach([](Node* child) { child->updateDisplayedColor(Color3B::WHITE); });
}

bool Node::isInView(Renderer* renderer, const Mat4& transform, std::uint32_t flags, bool& lastAnswer) const {
    const Camera* camera = Camera::getVisitingCamera();
    // The answer is reused only while the node has not moved and the default camera is visiting
    // with an unchanged view projection. Any other case asks the renderer again and overwrites
    // `lastAnswer`, which the caller must keep between calls.
    if ((flags & FLAGS_TRANSFORM_DIRTY) || !camera || camera->isViewProjectionUpdated() ||
        camera != Camera::getDefaultCamera())
        lastAnswer = renderer->checkVisibility(transform, contentSize_);
    return lastAnswer;
}

} // namespace rill
