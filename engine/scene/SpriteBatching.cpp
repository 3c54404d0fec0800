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
    dirty_ = false;
    placeQuad(Mat4::IDENTITY, 0);
    // The coordinates were last worked out on the batch's texture, which need not be the size of the sprite's own.
    setTextureCoords(rect_);
}

void Sprite::onTransformChanged() {
    dirty_ = true;
}

void Sprite::setVisible(bool visible) {
    Node::setVisible(visible);
    dirty_ = true;
}

void Sprite::updateTransform() {
    if (batchNode_ && std::exchange(dirty_, false)) {
        writeQuadInBatchSpace();
        for (Node* child : children_)
            static_cast<Sprite*>(child)->dirty_ = true;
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
    return child && (!batchNode_ || batchNode_->appendChild(child));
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
    if (batchNode_)
        batchNode_->reorderBatch(true);
    Node::reorderChild(child, localZOrder);
}

} // namespace rill
