/*
 * Draws a tree of sprites from one texture atlas with a single render command. The descendant list
 * and the atlas run in parallel, so a joining subtree is appended to the end of both and the
 * batch's children are marked unsorted. The next visit sorts them, swaps the quads into drawing
 * order, lets dirty sprites rewrite theirs and queues the command. Sprites point back at their
 * batch, and those links are cut when they leave or the node is destroyed.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace rill {

namespace {

/// The size of the subtree, if it is all sprites.
std::optional<int> countSprites(const Node* root) {
    // A null root fails the cast as well, so a null child is refused like a node that is no
    // sprite.
    if (!dynamic_cast<const Sprite*>(root))
        return std::nullopt;
    int count = 1;
    for (const Node* child : root->getChildren()) {
        const std::optional<int> below = countSprites(child);
        if (!below)
            return std::nullopt;
        count += *below;
    }
    return count;
}

} // namespace

SpriteBatchNode::SpriteBatchNode() = default;

SpriteBatchNode::~SpriteBatchNode() {
    // Sprites can outlive the batch, and would otherwise keep pointers to it and to its atlas.
    releaseSprites();
}

bool SpriteBatchNode::init() {
    return initWithTexture(make<Texture2D>(), 0);
}

bool SpriteBatchNode::initWithFile(std::string_view filename, int capacity) {
    return initWithTexture(director_->getTextureCache()->addImage(filename), capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    if (!texture)
        return false;
    blendFunc_ = alphaBlendFor(texture->hasPremultipliedAlpha());
    // 16-bit indices reach no further than kMaxQuadsPerDraw quads.
    capacity = capacity < 1 ? kDefaultCapacity : std::min(capacity, kMaxQuadsPerDraw);
    textureAtlas_ = TextureAtlas::createWithTexture(texture, capacity);
    if (!textureAtlas_) // Without an atlas there is nothing to draw into.
        return false;
    updateBlendFunc();
    children_.reserve(static_cast<std::size_t>(capacity));
    descendants_.reserve(static_cast<std::size_t>(capacity));
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(shader::kPositionTextureColor));
    return true;
}

std::string SpriteBatchNode::getDescription() const {
    return StringUtils::format("<SpriteBatchNode | tag = %d>", tag_);
}

Texture2D* SpriteBatchNode::getTexture() const {
    return textureAtlas_->getTexture();
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
    textureAtlas_->setTexture(texture);
    // Replaces a blend function set earlier through setBlendFunc.
    updateBlendFunc();
}

void SpriteBatchNode::updateBlendFunc() {
    const Texture2D* texture = getTexture();
    const bool premultiplied = texture && texture->hasPremultipliedAlpha(); // No texture blends as a plain one.
    blendFunc_ = alphaBlendFor(premultiplied);
    setOpacityModifyRGB(premultiplied);
}

// Children

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (!admits(child))
        return;
    Node::addChild(child, localZOrder, tag);
    if (child->getParent() == this) // Entering, it may have left again.
        appendChild(child);
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, std::string_view name) {
    if (!admits(child))
        return;
    Node::addChild(child, localZOrder, name);
    if (child->getParent() == this)
        appendChild(child);
}

void SpriteBatchNode::removeChild(Node* child, bool cleanup) {
    // Only a child gives up quads: those of any other sprite belong to its own place in the tree.
    if (!children_.contains(child))
        return;
    // Comes first, while the child is still held by the tree and its atlas index is valid.
    removeSpriteFromAtlas(child);
    Node::removeChild(child, cleanup);
}

void SpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    // The list holds plain pointers, so the sprites are told before the removal below can free
    // them.
    for (Sprite* sprite : descendants_)
        sprite->setBatchNode(nullptr);
    Node::removeAllChildrenWithCleanup(cleanup);
    descendants_.clear();
    textureAtlas_->removeAllQuads();
}

void SpriteBatchNode::reorderChild(Node* child, int localZOrder) {
    if (localZOrder == child->getLocalZOrder())
        return;
    Node::reorderChild(child, localZOrder);
}

// Their quads

bool SpriteBatchNode::reserveQuads(int count) {
    int capacity = textureAtlas_->getCapacity();
    if (count <= capacity)
        return true;
    if (count > kMaxQuadsPerDraw)
        return false;
    // The + 1 lets a capacity of 1 grow, to 2 * 4 / 3 = 2, where 1 * 4 / 3 would stay at 1 for
    // ever. From 29, a need of 50 takes two steps: 30 * 4 / 3 = 40, then 41 * 4 / 3 = 54.
    while (capacity < count)
        capacity = (capacity + 1) * 4 / 3;
    return textureAtlas_->resizeCapacity(std::min(capacity, kMaxQuadsPerDraw));
}

bool SpriteBatchNode::admits(Node* sprite) {
    const std::optional<int> count = countSprites(sprite);
    return count && reserveQuads(textureAtlas_->getTotalQuads() + *count);
}

bool SpriteBatchNode::appendChild(Node* sprite) {
    if (!admits(sprite))
        return false;
    // New quads go to the end whatever their z-order. The mark on the batch itself makes the next
    // visit put them in place, even when the sprite joins deep in the tree.
    children_.markUnsorted();
    appendSubtree(static_cast<Sprite*>(sprite));
    return true;
}

void SpriteBatchNode::appendSubtree(Sprite* sprite) {
    sprite->setBatchNode(this);
    // The quad inserted below may still be in the sprite's own space; being dirty, it is rewritten
    // in batch space before the next draw.
    sprite->setDirty(true);
    // With five descendants so far, a sprite with two childless children takes slot 5 and the
    // children 6 and 7. The size must be read before the sprite is pushed.
    sprite->setAtlasIndex(static_cast<int>(descendants_.size()));
    descendants_.push_back(sprite);
    textureAtlas_->insertQuad(sprite->getQuad(), sprite->getAtlasIndex());
    for (Node* child : sprite->getChildren())
        appendSubtree(static_cast<Sprite*>(child));
}

void SpriteBatchNode::removeSpriteFromAtlas(Node* node) {
    // A sprite of another batch, or of none, keeps what it has.
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite || sprite->getBatchNode() != this)
        return;
    // The index has to be used before setBatchNode(nullptr), which resets it.
    textureAtlas_->removeQuadAtIndex(sprite->getAtlasIndex());
    sprite->setBatchNode(nullptr);
    if (const auto found = std::find(descendants_.begin(), descendants_.end(), sprite); found != descendants_.end()) {
        // Closes the gap: when slot 2 of 0 to 4 goes, the sprites at 3 and 4 become 2 and 3. The
        // children handled next rely on these corrected indices.
        for (auto later = descendants_.erase(found); later != descendants_.end(); ++later)
            (*later)->setAtlasIndex((*later)->getAtlasIndex() - 1);
    }
    for (Node* child : sprite->getChildren())
        removeSpriteFromAtlas(child);
}

void SpriteBatchNode::releaseSprites() {
    for (Sprite* sprite : descendants_)
        sprite->setBatchNode(nullptr);
    descendants_.clear();
    // A sprite stamped here may since have joined another batch, whose link must stay.
    for (Sprite* sprite : std::exchange(stamps_, {})) {
        if (sprite->getBatchNode() == this)
            sprite->setBatchNode(nullptr);
    }
}

bool SpriteBatchNode::insertQuadFromSprite(Sprite* sprite, int index) {
    if (index < 0 || index >= kMaxQuadsPerDraw || !reserveQuads(std::max(index, textureAtlas_->getTotalQuads()) + 1))
        return false;
    // One sprite may stamp its quad into several batch nodes in turn, but is noted once in each.
    if (sprite->getBatchNode() != this && !stamps_.contains(sprite))
        stamps_.pushBack(sprite);
    sprite->setBatchNode(this);
    sprite->setAtlasIndex(index);
    textureAtlas_->insertQuad(sprite->getQuad(), index);
    // updateTransform writes the quad only for a dirty sprite, and into the slot set above, so the
    // index and the inserted quad come first.
    sprite->setDirty(true);
    sprite->updateTransform();
    return true;
}

// Their order

void SpriteBatchNode::sortAllChildren() {
    if (!children_.isUnsorted())
        return;
    children_.sort(); // Put off while the children are walked: the request then stands for the next visit.
    if (children_.empty())
        return;
    for (Node* child : children_)
        child->sortAllChildren();
    int index = 0;
    for (Node* child : children_)
        updateAtlasIndex(static_cast<Sprite*>(child), index);
}

// The split at z-order 0 relies on sorted children. From index 5, a sprite with childless children
// at -1, 0 and 2 ends up in slot 6, the children in 5, 7 and 8, and index leaves as 9.
void SpriteBatchNode::updateAtlasIndex(Sprite* sprite, int& index) {
    // Each sprite on the way sorts its own children: one whose parent had nothing to sort is reached no other way,
    // as the sprites of a batch are never visited.
    sprite->sortAllChildren();
    const Vector<Node*>& children = sprite->getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        updateAtlasIndex(static_cast<Sprite*>(*child), index);
    if (sprite->getBatchNode() == this) // One that is being removed has given up its quad already.
        swap(sprite->getAtlasIndex(), index++);
    for (; child != children.end(); ++child)
        updateAtlasIndex(static_cast<Sprite*>(*child), index);
}

// While sorting, slots below newIndex are already final, so the quad pushed out of it lands
// further on and is placed when its own turn comes.
void SpriteBatchNode::swap(int oldIndex, int newIndex) {
    if (oldIndex == newIndex)
        return;
    V3F_C4B_T2F_Quad* quads = textureAtlas_->getQuads();
    std::swap(quads[oldIndex], quads[newIndex]);
    std::swap(descendants_[oldIndex], descendants_[newIndex]);
    descendants_[oldIndex]->setAtlasIndex(oldIndex);
    descendants_[newIndex]->setAtlasIndex(newIndex);
}

// Drawing

void SpriteBatchNode::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!visible_)
        return;
    sortAllChildren();
    const std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    if (!isVisitableByVisitingCamera())
        return;
    const ModelViewScope scope(*this);
    draw(renderer, modelViewTransform_, flags);
}

void SpriteBatchNode::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    if (textureAtlas_->getTotalQuads() == 0)
        return;
    updateTransform();
    batchCommand_.init(globalZOrder_, getGLProgram(), blendFunc_, textureAtlas_, transform, flags);
    // The renderer is handed a pointer, so the command is a member and not a local that would be
    // gone once this method returns.
    renderer->addCommand(&batchCommand_);
}

} // namespace rill
