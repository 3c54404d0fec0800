#pragma once

#include "engine/renderer/TrianglesCommand.h"
#include "engine/scene/Node.h"
#include "engine/scene/PolygonInfo.h"
#include "engine/scene/TextureProtocol.h"

namespace rill {

class SpriteBatchNode;
class SpriteFrame;
class TextureAtlas;

/// A node that shows a rectangle of a texture, anchored at its centre. Without a texture it shows plain white.
///
/// On its own a sprite queues one command, which the renderer merges with its neighbours of the same texture. Inside a
/// `SpriteBatchNode` it draws nothing, and keeps a quad of the batch node's atlas up to date instead.
/// Texture rectangles are in points, from the texture's top left corner.
class Sprite : public Node, public TextureProtocol {
public:
    static constexpr int kNoAtlasIndex = -1;

    static Sprite* create() { return make<Sprite>(); }
    /// Null where the file cannot be loaded.
    static Sprite* create(std::string_view filename);
    static Sprite* create(std::string_view filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    /// Null for a null frame, or a name that the frame cache does not know.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(std::string_view name);

    Sprite();
    ~Sprite() override;
    bool init() override { return initWithTexture(nullptr, Rect::ZERO); }
    virtual bool initWithFile(std::string_view filename);
    bool initWithFile(std::string_view filename, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    /// Where all other initialisers end.
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(std::string_view name);
    bool initWithPolygon(const PolygonInfo& info);
    std::string getDescription() const override;

    // The picture.

    /// Keeps the texture rectangle. Has no effect inside a batch.
    void setTexture(Texture2D* texture) override;
    /// Shows the whole of the file's image, or nothing where it cannot be loaded.
    virtual void setTexture(std::string_view filename);
    Texture2D* getTexture() const override { return texture_; }

    /// Also sets the content size, and drops any mesh.
    void setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    virtual void setVertexRect(const Rect& rect) { rect_ = rect; }
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    /// The quad's bottom left corner within the content size.
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    /// A null frame, or an unknown name or index, leaves the sprite as it is.
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(std::string_view name);
    void setDisplayFrameWithAnimationName(std::string_view animationName, std::size_t frameIndex);
    /// The frame last set, or else a new one that describes what the sprite shows.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    /// Second names for `setSpriteFrame` and `getSpriteFrame`.
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    SpriteFrame* getDisplayFrame() const { return getSpriteFrame(); }
    SpriteFrame* displayFrame() const { return getSpriteFrame(); }

    /// Mirrors the picture within the content size; the children stay as they are.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    const V3F_C4B_T2F_Quad& getQuad() const { return quad_; }
    /// The mesh that is drawn: the quad, unless another has been set.
    const PolygonInfo& getPolygonInfo() const { return polygonInfo_; }
    PolygonInfo& getPolygonInfo() { return polygonInfo_; }
    void setPolygonInfo(const PolygonInfo& info);

    void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return blendFunc_; }
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }

    /// Scaling or rotating a sprite switches its texture to linear filtering, for all who share it.
    void setScale(float scale) override;
    void setScale(float x, float y) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setRotation(float degrees) override;

    using Node::draw;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

    // Batching.

    virtual void setBatchNode(SpriteBatchNode* batchNode);
    SpriteBatchNode* getBatchNode() const { return batchNode_; }
    void setTextureAtlas(TextureAtlas* atlas) { textureAtlas_ = atlas; }
    TextureAtlas* getTextureAtlas() const { return textureAtlas_; }
    void setAtlasIndex(int index) { atlasIndex_ = index; }
    int getAtlasIndex() const { return atlasIndex_; }
    /// Whether the next `updateTransform` has to rewrite the sprite's quad in the atlas.
    void setDirty(bool dirty) { dirty_ = dirty; }
    bool isDirty() const { return dirty_; }
    /// Sets the sprite's flag, and makes all sprites below it dirty.
    virtual void setDirtyRecursively(bool dirty);
    /// Marks the children as out of order, and so every sprite above, up to the batch node.
    virtual void setReorderChildDirtyRecursively();
    void updateTransform() override;

    void setVisible(bool visible) override;
    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, std::string_view name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(Node* child, int localZOrder) override;
    /// Inside a batch, also sorts the children's children.
    void sortAllChildren() override;

protected:
    void updateColor() override;
    void onTransformChanged() override;
    virtual void setTextureCoords(const Rect& rect);
    void updateBlendFunc();
    /// The displayed colour and opacity as the vertices carry them.
    Color4B getVertexColor() const;
    /// Sets the quad's corners to the sprite's rectangle under `transform`, at depth `z`.
    void placeQuad(const Mat4& transform, float z);

    bool dirty_ = true;
    /// The sprites below have been made dirty since the last `updateTransform`.
    bool recursiveDirty_ = true;
    bool insideBounds_ = true;
    bool opacityModifyRGB_ = true;
    bool rectRotated_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool shouldBeHidden_ = false; ///< In a batch: this sprite or one above it is invisible.
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    RefPtr<Texture2D> texture_;
    TrianglesCommand trianglesCommand_;
    V3F_C4B_T2F_Quad quad_;
    PolygonInfo polygonInfo_;

    Rect rect_;
    Vec2 offsetPosition_;
    Vec2 unflippedOffsetPositionFromCenter_;
    RefPtr<SpriteFrame> spriteFrame_;

    SpriteBatchNode* batchNode_ = nullptr;
    TextureAtlas* textureAtlas_ = nullptr;
    int atlasIndex_ = kNoAtlasIndex;
    Mat4 transformToBatch_;

    /// What the sprite was made from: an image file, or a frame of the frame cache.
    enum class FileType { Image = 0, SpriteFrame = 1 };
    std::string fileName_;
    FileType fileType_ = FileType::Image;

private:
    void smoothTexture();
    void markDirtyRecursively();
    void updateOffsetPosition();
    void mirrorVertices(bool horizontally, bool vertically);
    bool admitChild(Node* child);
    void writeQuadInBatchSpace();
};

} // namespace rill
