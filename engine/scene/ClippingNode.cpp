/*
 * Clips by queueing steps around the drawing of the children. `visit` only records commands: one
 * before the stencil, one between stencil and content, and one after the content, each of which
 * calls on `stencilState_` when the renderer reaches it. As the stencil is not a child, the life
 * cycle methods, the camera mask and the visit are passed on to it by hand.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/Renderer.h"

namespace rill {

namespace {

GLProgram* alphaTestProgram() {
    return GLProgramCache::getInstance()->getGLProgram(shader::kPositionTextureColorAlphaTestNoMV);
}

// Goes down through the children, so a stencil built of nested nodes is switched as a whole.
void setProgramOfSubtree(Node& node, GLProgram* program) {
    node.setGLProgram(program);
    for (Node* child : node.getChildren())
        setProgramOfSubtree(*child, program);
}

template <class AddCommands>
void addGroup(Renderer& renderer, GroupCommand& group, const AddCommands& addCommands) {
    // The group's own command goes into the queue in use now; what `addCommands` adds between push
    // and pop goes into the group's queue.
    renderer.addCommand(&group);
    renderer.pushGroup(group.getRenderQueueID());
    addCommands();
    renderer.popGroup();
}

} // namespace

// The callbacks hold a bare `this`, so the node must outlive the commands it has queued.
ClippingNode::ClippingNode() {
    beforeVisitCommand_.func = [this] { beginStencil(); };
    afterDrawStencilCommand_.func = [this] { stencilState_.onAfterDrawStencil(); };
    afterVisitCommand_.func = [this] { stencilState_.onAfterVisit(); };
}

ClippingNode::~ClippingNode() {
    if (stencil_)
        stencil_->stopAllActions();
}

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    // Setting the same stencil again must not cost it its actions and timers.
    if (stencil == stencil_)
        return;
    // `old` keeps the replaced stencil alive through its exit callbacks and cleanup.
    const RefPtr<Node> old = std::exchange(stencil_, stencil);
    stencilReplaced_ = true;
    if (old) {
        if (running_ && old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        old->cleanup(); // Its paused actions would keep it alive for ever.
    }
    // A stencil that arrives late is brought to the stage this node has reached, so that its later
    // exit calls have matching enter calls.
    if (stencil && running_) {
        stencil->onEnter();
        if (transitionFinished_)
            stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_)
        stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_)
        stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    // The stencil leaves before this node does, the reverse of the order in which they enter.
    if (stencil_)
        stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_)
        stencil_->onExit();
    Node::onExit();
}

void ClippingNode::setCameraMask(std::uint16_t mask, bool applyToChildren) {
    Node::setCameraMask(mask, applyToChildren);
    if (stencil_)
        stencil_->setCameraMask(mask, applyToChildren);
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!visible_)
        return;
    if (!hasContent()) {
        // The stencil misses this frame's changes, so it must catch up when there is content again.
        markTransformDirty();
        return;
    }
    if (!stencil_) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }

    const std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    // The mark is used up only here, where the stencil is really visited; a visit that returned
    // early leaves it set for the next one.
    const std::uint32_t stencilFlags = std::exchange(stencilReplaced_, false) ? flags | FLAGS_TRANSFORM_DIRTY : flags;
    const ModelViewScope scope(*this);

    groupCommand_.init(globalZOrder_);
    addGroup(*renderer, groupCommand_, [&] {
        beforeVisitCommand_.init(globalZOrder_);
        renderer->addCommand(&beforeVisitCommand_);
        // Repeated at every visit, which also catches sprites added to the stencil since the last
        // one.
        if (testsAlpha())
            setProgramOfSubtree(*stencil_, alphaTestProgram());
        stencilGroup_.init(globalZOrder_);
        addGroup(*renderer, stencilGroup_, [&] { stencil_->visit(renderer, modelViewTransform_, stencilFlags); });
        afterDrawStencilCommand_.init(globalZOrder_);
        renderer->addCommand(&afterDrawStencilCommand_);
        contentGroup_.init(globalZOrder_);
        addGroup(*renderer, contentGroup_, [&] { visitContents(renderer, flags); });
        afterVisitCommand_.init(globalZOrder_);
        renderer->addCommand(&afterVisitCommand_);
    });
}

// The threshold is set only now, because all clipping nodes share the program.
void ClippingNode::beginStencil() {
    stencilState_.onBeforeVisit();
    if (!testsAlpha())
        return;
    GLProgram& program = *alphaTestProgram();
    // GL sets a uniform on the program in use, so `use` must come first.
    program.use();
    program.setUniformLocationWith1f(program.getUniformLocation(GLProgram::kAlphaTestUniform), getAlphaThreshold());
}

} // namespace rill
