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

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    void cleanup() override;

    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void setCameraMask(std::uint16_t mask, bool applyToChildren = true) override;

    /// With the child's own z order and tag.
    virtual void addProtectedChild(Node* child) { addProtectedChild(child, child->getLocalZOrder()); }
    virtual void addProtectedChild(Node* child, int localZOrder) {
        addProtectedChild(child, localZOrder, child->getTag());
    }
    virtual void addProtectedChild(Node* child, int localZOrder, int tag);
    virtual Node* getProtectedChildByTag(int tag) const { return protectedChildren_.findByTag(tag); }
    virtual void removeProtectedChild(Node* child, bool cleanup = true) {
        detachChild(protectedChildren_, child, cleanup);
    }
    virtual void removeProtectedChildByTag(int tag, bool cleanup = true);
    virtual void removeAllProtectedChildren() { removeAllProtectedChildrenWithCleanup(true); }
    virtual void removeAllProtectedChildrenWithCleanup(bool cleanup) { detachAllChildren(protectedChildren_, cleanup); }
    virtual void reorderProtectedChild(Node* child, int localZOrder);
    virtual void sortAllProtectedChildren() { protectedChildren_.sort(); }

protected:
    void disableCascadeOpacity() override;
    void disableCascadeColor() override;

    /// Its unsorted flag is set by each add and reorder, and cleared by the sort before the next visit.
    ChildList protectedChildren_;

private:
    void visitProtectedChildrenBehind(ChildList::Walk& walk, Renderer* renderer, std::uint32_t flags);
};

} // namespace rill
