#pragma once

#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GroupCommand.h"
#include "engine/renderer/StencilStateManager.h"
#include "engine/scene/Node.h"

namespace rill {

/// Shows its children only where its stencil node draws or, inverted, only where it does not. The stencil is placed in
/// this node's space and runs while this node does, but is not a child. Without a stencil nothing is clipped.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }

    ClippingNode();
    ~ClippingNode() override;

    /// The stencil that is replaced loses its actions and timers.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }

    /// Below 1, only texels with more alpha than this belong to the shape, and the stencil must be made of sprites:
    /// they are switched to the alpha-test program for good.
    void setAlphaThreshold(float threshold) { stencilState_.setAlphaThreshold(threshold); }
    float getAlphaThreshold() const { return stencilState_.getAlphaThreshold(); }
    void setInverted(bool inverted) { stencilState_.setInverted(inverted); }
    bool isInverted() const { return stencilState_.isInverted(); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;
    void setCameraMask(std::uint16_t mask, bool applyToChildren = true) override;
    bool init() override { return init(nullptr); }

    /// A node without content is not visited at all.
    virtual bool hasContent() const { return !children_.empty(); }
    virtual bool init(Node* stencil);

private:
    bool testsAlpha() const { return getAlphaThreshold() < 1; }
    void beginStencil();

    RefPtr<Node> stencil_;
    /// A new stencil may have been placed under another node before: its transform is worked out afresh.
    bool stencilReplaced_ = false;
    StencilStateManager stencilState_;
    GroupCommand groupCommand_;
    // The stencil and the content have queues of their own, so that no global z order can carry them past a step.
    GroupCommand stencilGroup_;
    GroupCommand contentGroup_;
    CustomCommand beforeVisitCommand_;
    CustomCommand afterDrawStencilCommand_;
    CustomCommand afterVisitCommand_;
};

} // namespace rill
