#pragma once

#include "engine/scene/Node.h"

namespace rill {

/// A node with a second list of children, for the parts it is built from, which the ordinary child functions never see.
///
/// Protected children always take the node's colour and opacity. The drawing order is: ordinary children below zero,
/// protected children below zero, the node, the other protected children, the other ordinary children.
class ProtectedNode : public Node {
public:
    static ProtectedNode* create() { return make<ProtectedNode>(); }

    ~ProtectedNode() override;

    void addProtectedChild(Node* child) { addProtectedChild(child, child->getLocalZOrder()); }
    void addProtectedChild(Node* child, int localZOrder) { addProtectedChild(child, localZOrder, child->getTag()); }
    void addProtectedChild(Node* child, int localZOrder, int tag);
    Node* getProtectedChildByTag(int tag) const { return protectedChildren_.findByTag(tag); }
    void removeProtectedChild(Node* child, bool cleanup = true) { detachChild(protectedChildren_, child, cleanup); }
    void removeProtectedChildByTag(int tag, bool cleanup = true);
    void removeAllProtectedChildren() { removeAllProtectedChildrenWithCleanup(true); }
    void removeAllProtectedChildrenWithCleanup(bool cleanup) { detachAllChildren(protectedChildren_, cleanup); }
    void reorderProtectedChild(Node* child, int localZOrder);
    void sortAllProtectedChildren() { protectedChildren_.sort(); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;
    void setCameraMask(std::uint16_t mask, bool applyToChildren = true) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;

protected:
    void disableCascadeOpacity() override;
    void disableCascadeColor() override;

    ChildList protectedChildren_;
};

} // namespace rill
