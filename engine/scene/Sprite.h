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
    std::string getDescription() const override;

    /// Scaling or rotating a sprite switches its texture to linear filtering, for all who share it.
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setScale(float scale) override;
    void setScale(float x, float y) override;
    void setPosition(const Vec2& position) override;
    void setPosition(float x, float y) override;
    void setPositionZ(float z) override;
    void setSkewX(float degrees) override;
    void setSkewY(float degrees) override;
    void setAnchorPoint(const Vec2& anchor) override;
    void setVisible(bool visible) override;
    void setRotation(float degrees) override;
    void setRotationSkewX(float degrees) override;
    void setRotationSkewY(float degrees) override;
    void setIgnoreAnchorPointForPosition(bool ignore) override { Node::setIgnoreAnchorPointForPosition(ignore); }
    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, std::string_view name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(Node* child, int localZOrder) override;
    /// Inside a batch, also sorts the children's children.
    void sortAllChildren() override;
    using Node::draw;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;
    void updateTransform() override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }
    bool init() override;

    // Batching.

    virtual SpriteBatchNode* getBatchNode() const { return batchNode_; }
    virtual void setBatchNode(SpriteBatchNode* batchNode);

    // The picture.

    /// Shows the whole of the file's image, or nothing where it cannot be loaded.
    virtual void setTexture(std::string_view filename);
    /// Keeps the texture rectangle. Has no effect inside a batch.
    void setTexture(Texture2D* texture) override;
    Texture2D* getTexture() const override { return texture_; }
    /// Also sets the content size, and drops any mesh.
    virtual void setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    virtual void setVertexRect(const Rect& rect) { rect_ = rect; }

    /// An empty or unknown name, or a null frame, leaves the sprite as it is.
    virtual void setSpriteFrame(std::string_view name);
    virtual void setSpriteFrame(SpriteFrame* frame);
    /// A second name for `setSpriteFrame`.
    virtual void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    virtual bool isFrameDisplayed(const SpriteFrame* frame) const;
    /// The frame last set, or else a new one that describes what the sprite shows.
    virtual SpriteFrame* getSpriteFrame() const;
    /// Second names for `getSpriteFrame`.
    virtual SpriteFrame* getDisplayFrame() const { return getSpriteFrame(); }
    virtual SpriteFrame* displayFrame() const { return getSpriteFrame(); }
    /// An unknown animation or index leaves the sprite as it is.
    virtual void setDisplayFrameWithAnimationName(std::string_view animationName, std::size_t frameIndex);

    /// Whether the next `updateTransform` has to rewrite the sprite's quad in the atlas.
    virtual bool isDirty() const { return dirty_; }
    virtual void setDirty(bool dirty) { dirty_ = dirty; }

    void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return blendFunc_; }

    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithPolygon(const PolygonInfo& info);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    /// Where all other initialisers end.
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(std::string_view name);
    virtual bool initWithFile(std::string_view filename);
    virtual bool initWithFile(std::string_view filename, const Rect& rect);

    /// The quad's bottom left corner within the content size.
    const Vec2& getOffsetPosition() const { return offsetPosition_; }
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }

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

    void setTextureAtlas(TextureAtlas* atlas) { textureAtlas_ = atlas; }
    TextureAtlas* getTextureAtlas() const { return textureAtlas_; }
    void setAtlasIndex(int index) { atlasIndex_ = index; }
    int getAtlasIndex() const { return atlasIndex_; }

protected:
    virtual void setTextureCoords(const Rect& rect);
    /// The blending and the premultiplied colour that suit the texture.
    virtual void updateBlendFunc();

public:
    /// Marks the children as out of order, and so every sprite above, up to the batch node.
    virtual void setReorderChildDirtyRecursively();
    /// Sets the sprite's flag, and makes all sprites below it dirty.
    virtual void setDirtyRecursively(bool dirty);

protected:
    void updateColor() override;
    void onTransformChanged() override;
    /// The displayed colour and opacity as the vertices carry them.
    Color4B getVertexColor() const;
    /// Sets the quad's corners to the sprite's rectangle under `transform`, at depth `z`.
    void placeQuad(const Mat4& transform, float z);

    TextureAtlas* textureAtlas_ = nullptr;
    int atlasIndex_ = kNoAtlasIndex;
    SpriteBatchNode* batchNode_ = nullptr;
    bool dirty_ = true;
    /// The sprites below have been made dirty since the last `updateTransform`.
    bool recursiveDirty_ = true;
    bool shouldBeHidden_ = false; ///< In a batch: this sprite or one above it is invisible.
    Mat4 transformToBatch_;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> spriteFrame_;
    TrianglesCommand trianglesCommand_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 offsetPosition_;
    Vec2 unflippedOffsetPositionFromCenter_;
    V3F_C4B_T2F_Quad quad_;
    PolygonInfo polygonInfo_;
    bool opacityModifyRGB_ = true;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool insideBounds_ = true;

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
