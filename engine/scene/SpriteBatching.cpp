#include "engine/renderer/TextureAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

#include <utility>

// A sprite's side of living in a batch node. There, all its children are sprites too.

namespace rill {

void Sprite::setBatchNode(SpriteBatchNode* batchNode) {
    batchNode_ = batchNode;
    if (batchNode) {
        transformToBatch_ = Mat4::IDENTITY;
        textureAtlas_ = batchNode->getTextureAtlas();
        return;
    }
    textureAtlas_ = nullptr;
    atlasIndex_ = kNoAtlasIndex;
    recursiveDirty_ = false;
    setDirty(false);
    placeQuad(Mat4::IDENTITY, 0);
    // The coordinates were last worked out on the batch's texture, which need not be the size of the sprite's own.
    setTextureCoords(rect_);
}

// The setters above mark the quad themselves; the other changes to what the transform is made of come through here:
// those of the content size, the normalised position and the parent, after which a batched quad would otherwise be
// left where it was.
void Sprite::onTransformChanged() {
    markDirtyRecursively();
}

void Sprite::setVisible(bool visible) {
    Node::setVisible(visible);
    markDirtyRecursively();
}

/// Once for all changes until the next `updateTransform`: the sprites below stay dirty until then.
void Sprite::markDirtyRecursively() {
    if (recursiveDirty_)
        return;
    recursiveDirty_ = true;
    setDirty(true);
    if (!children_.empty())
        setDirtyRecursively(true);
}

void Sprite::setDirtyRecursively(bool dirty) {
    recursiveDirty_ = dirty;
    setDirty(dirty);
    for (Node* child : children_) {
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            sprite->setDirtyRecursively(true);
    }
}

void Sprite::setReorderChildDirtyRecursively() {
    if (children_.isUnsorted())
        return;
    children_.markUnsorted();
    // Above a sprite that is not batched, the first node that is no sprite ends the walk.
    for (Node* above = parent_; above && above != batchNode_; above = above->getParent()) {
        auto* sprite = dynamic_cast<Sprite*>(above);
        if (!sprite)
            break;
        sprite->setReorderChildDirtyRecursively();
    }
}

void Sprite::sortAllChildren() {
    if (!children_.isUnsorted())
        return;
    children_.sort();
    if (batchNode_) {
        for (Node* child : children_)
            child->sortAllChildren();
    }
}

void Sprite::updateTransform() {
    // A sprite drawn on its own keeps its quad in its own space.
    if (batchNode_ && isDirty()) {
        writeQuadInBatchSpace();
        recursiveDirty_ = false;
        setDirty(false);
    }
    Node::updateTransform();
}

void Sprite::writeQuadInBatchSpace() {
    const Sprite* above = parent_ == batchNode_ ? nullptr : dynamic_cast<const Sprite*>(parent_);
    shouldBeHidden_ = !visible_ || (above && above->shouldBeHidden_);
    if (shouldBeHidden_) {
        quad_.tl.vertices = quad_.bl.vertices = quad_.tr.vertices = quad_.br.vertices = Vec3::ZERO;
    } else {
        transformToBatch_ = above ? transform(above->transformToBatch_) : getNodeToParentTransform();
        placeQuad(transformToBatch_, positionZ_);
        setTextureCoords(rect_);
    }
    if (textureAtlas_)
        textureAtlas_->updateQuad(quad_, atlasIndex_);
}

bool Sprite::admitChild(Node* child) {
    if (!child)
        return false;
    if (!batchNode_)
        return true;
    if (!batchNode_->appendChild(child))
        return false;
    setReorderChildDirtyRecursively();
    return true;
}

void Sprite::addChild(Node* child, int localZOrder, int tag) {
    if (admitChild(child))
        Node::addChild(child, localZOrder, tag);
}

void Sprite::addChild(Node* child, int localZOrder, std::string_view name) {
    if (admitChild(child))
        Node::addChild(child, localZOrder, name);
}

void Sprite::removeChild(Node* child, bool cleanup) {
    if (batchNode_ && children_.contains(child))
        batchNode_->removeSpriteFromAtlas(child);
    Node::removeChild(child, cleanup);
}

void Sprite::removeAllChildrenWithCleanup(bool cleanup) {
    if (batchNode_) {
        for (Node* child : children_)
            batchNode_->removeSpriteFromAtlas(child);
    }
    Node::removeAllChildrenWithCleanup(cleanup);
}

void Sprite::reorderChild(Node* child, int localZOrder) {
    if (batchNode_ && !children_.isUnsorted()) {
        setReorderChildDirtyRecursively();
        batchNode_->reorderBatch(true);
    }
    Node::reorderChild(child, localZOrder);
}

} // namespace rill
