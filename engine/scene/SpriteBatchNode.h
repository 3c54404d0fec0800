#pragma once

#include "engine/renderer/BatchCommand.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextureProtocol.h"

#include <vector>

namespace rill {

class Sprite;
class TextureAtlas;

/// Draws all the sprites below it, which share its texture, with one command. Only changed sprites cost any work.
///
/// A node that is no sprite is refused as a child, and so is a sprite for which the atlas cannot grow.
class SpriteBatchNode : public Node, public TextureProtocol {
public:
    static constexpr int kDefaultCapacity = 29;

    /// The capacity is only where the atlas starts. Null where the file cannot be loaded.
    static SpriteBatchNode* create(std::string_view filename, int capacity = kDefaultCapacity) {
        return make<SpriteBatchNode>(&SpriteBatchNode::initWithFile, filename, capacity);
    }
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity) {
        return make<SpriteBatchNode>(&SpriteBatchNode::initWithTexture, texture, capacity);
    }

    SpriteBatchNode();
    ~SpriteBatchNode() override;
    bool init() override;
    bool initWithFile(std::string_view filename, int capacity = kDefaultCapacity);
    bool initWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);
    std::string getDescription() const override;

    TextureAtlas* getTextureAtlas() const { return textureAtlas_; }
    /// Every sprite of the subtree; the one at position i owns quad i.
    const std::vector<Sprite*>& getDescendants() const { return descendants_; }

    Texture2D* getTexture() const override;
    void setTexture(Texture2D* texture) override;
    void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return blendFunc_; }
    /// The blending and the premultiplied colour that suit the atlas's texture.
    void updateBlendFunc();

    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, std::string_view name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(Node* child, int localZOrder) override;
    /// Also brings the quads into drawing order.
    void sortAllChildren() override;

    using Node::draw;
    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

    /// Gives quads to a sprite and all below it. False, with nothing changed, where they cannot join the batch.
    bool appendChild(Node* sprite);
    void removeSpriteFromAtlas(Node* sprite);
    /// Stamps the sprite's quad into the atlas without making the sprite a child. False where the atlas cannot grow.
    bool insertQuadFromSprite(Sprite* sprite, int index);
    /// Asks for the children and their quads to be reordered at the next visit. The request stands until then: false
    /// changes nothing, since children only count as sorted once they are.
    void reorderBatch(bool reorder) {
        if (reorder)
            children_.markUnsorted();
    }
    /// Moves the quads of a sprite's subtree to the slots from `index` on, in drawing order; `index` ends past them.
    void updateAtlasIndex(Sprite* sprite, int& index);
    /// Exchanges two quads and the sprites that own them.
    void swap(int oldIndex, int newIndex);

private:
    /// Whether the subtree is all sprites, and the atlas has or can make room for their quads.
    bool admits(Node* sprite);
    bool reserveQuads(int count);
    void appendSubtree(Sprite* sprite);
    void releaseSprites();

    RefPtr<TextureAtlas> textureAtlas_;
    BlendFunc blendFunc_;
    BatchCommand batchCommand_;
    std::vector<Sprite*> descendants_;
    Vector<Sprite*> stamps_; ///< No descendants, but they point at this node and must be told when it goes.
};

} // namespace rill
