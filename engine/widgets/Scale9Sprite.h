#pragma once

#include "engine/renderer/TrianglesCommand.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <cstdint>

namespace rill {
class SpriteBatchNode;
}

namespace rill::ui {

/// A picture stretched to the content size without distorting its border, anchored at its centre.
///
/// The cap insets are the centre rectangle, in points from the untrimmed picture's top left corner: corners keep their
/// size, edges stretch one way and the centre both ways. Zero insets mean those of a nine-patch image, or else the
/// middle third; a zero rectangle means the whole texture. The mesh batches with sprites of the same texture.
class Scale9Sprite : public Node, public BlendProtocol {
public:
    enum class State { Normal, Gray };
    enum class RenderingType {
        Simple, ///< The whole picture is scaled.
        Slice,
    };

    static Scale9Sprite* create() { return make<Scale9Sprite>(); }
    /// Null for an empty name. A file that cannot be loaded gives a node that draws nothing.
    static Scale9Sprite* create(std::string_view file, const Rect& rect, const Rect& capInsets) {
        using Initialiser = bool (Scale9Sprite::*)(std::string_view, const Rect&, const Rect&);
        return make<Scale9Sprite>(static_cast<Initialiser>(&Scale9Sprite::initWithFile), file, rect, capInsets);
    }
    static Scale9Sprite* create(std::string_view file) {
        using Initialiser = bool (Scale9Sprite::*)(std::string_view);
        return make<Scale9Sprite>(static_cast<Initialiser>(&Scale9Sprite::initWithFile), file);
    }

    Scale9Sprite() { Node::setAnchorPoint(anchor::kCenter); }
    ~Scale9Sprite() override;

    /// No picture yet.
    bool init() override { return init(nullptr, {}, {}); }
    virtual bool initWithFile(std::string_view file, const Rect& rect, const Rect& capInsets);
    virtual bool initWithFile(std::string_view file, const Rect& rect) { return initWithFile(file, rect, {}); }
    virtual bool initWithFile(const Rect& capInsets, std::string_view file) {
        return initWithFile(file, {}, capInsets);
    }
    virtual bool initWithFile(std::string_view file) { return initWithFile(file, {}, {}); }
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    virtual bool initWithSpriteFrame(SpriteFrame* frame) { return initWithSpriteFrame(frame, {}); }
    virtual bool initWithSpriteFrameName(std::string_view name, const Rect& capInsets);
    virtual bool initWithSpriteFrameName(std::string_view name) { return initWithSpriteFrameName(name, {}); }
    virtual bool init(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets) {
        return init(sprite, rect, rotated, {}, rect.size, capInsets);
    }
    virtual bool init(Sprite* sprite, const Rect& rect, const Rect& capInsets) {
        return init(sprite, rect, false, capInsets);
    }
    /// As `updateWithSprite`, but it heeds a nine-patch texture, and a null sprite changes nothing.
    virtual bool init(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize,
                      const Rect& capInsets);
    virtual bool initWithBatchNode(SpriteBatchNode* batchNode, const Rect& rect, bool rotated, const Rect& capInsets);
    virtual bool initWithBatchNode(SpriteBatchNode* batchNode, const Rect& rect, const Rect& capInsets) {
        return initWithBatchNode(batchNode, rect, false, capInsets);
    }
    void setBlendFunc(const BlendFunc& blendFunc) override;
    const BlendFunc& getBlendFunc() const override { return blendFunc_; }
    virtual bool updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets) {
        return updateWithSprite(sprite, rect, rotated, {}, rect.size, capInsets);
    }
    /// Shows a part of the sprite's texture, at its own size. A null sprite removes the picture and gives false.
    virtual bool updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize, const Rect& capInsets);
    virtual void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    void setSpriteFrame(SpriteFrame* frame) { setSpriteFrame(frame, {}); }
    /// A flip is the sign of the node's scale, which the scale's accessors hide.
    virtual void setFlippedX(bool flipped);
    virtual bool isFlippedX() const { return flippedX_; }
    virtual void setFlippedY(bool flipped);
    virtual bool isFlippedY() const { return flippedY_; }

    void setScaleX(float scale) override { Node::setScaleX(flippedX_ ? -scale : scale); }
    void setScaleY(float scale) override { Node::setScaleY(flippedY_ ? -scale : scale); }
    float getScaleX() const override { return flippedX_ ? -Node::getScaleX() : Node::getScaleX(); }
    float getScaleY() const override { return flippedY_ ? -Node::getScaleY() : Node::getScaleY(); }
    void setScale(float scale) override {
        setScaleX(scale);
        setScaleY(scale);
        setScaleZ(scale);
    }
    void setScale(float x, float y) override {
        setScaleX(x);
        setScaleY(y);
    }
    float getScale() const override { return getScaleX(); }

    /// Holds the texture, and tints the picture. It is no child of this node. Null without a picture.
    Sprite* getSprite() const { return scale9Image_; }

    /// Takes the picture afresh with these insets, keeping the content size.
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsetsInternal_; }
    /// Drawing simply forgets the cap insets: the whole picture becomes the centre.
    void setRenderingType(RenderingType type);
    void setState(State state);
    void setPreferredSize(const Size& size) { setContentSize(size); }

    void setContentSize(const Size& size) override;
    void setGLProgramState(GLProgramState* state) override;
    void setGLProgram(GLProgram* program) override;
    void setGlobalZOrder(float order) override;
    void setCameraMask(std::uint16_t mask, bool applyToChildren = true) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void setAnchorPoint(const Vec2& anchor) override { Node::setAnchorPoint(anchor); }
    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;
    using Node::draw;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    void disableCascadeColor() override;
    void disableCascadeOpacity() override;

private:
    /// One rebuild of the mesh. Insets, rectangle, size and margins are in pixels; the cuts run from the left and from
    /// the bottom, four when sliced and the two ends when not.
    struct Slices {
        Rect capInsets;
        Rect textureRect;
        Size original;
        /// The transparent margins that a sprite sheet leaves out of a trimmed frame.
        float left = 0, right = 0, top = 0, bottom = 0;
        int count = 0;
        std::array<float, 4> u{}, v{}, x{}, y{};
    };

    void cleanupSlicedSprites();
    void createSlicedSprites();
    void calculateUV(Slices& slices) const;
    void calculateVertices(Slices& slices) const;
    void calculateTriangles(const Slices& slices);
    void updateCapInset();

    Rect spriteRect_;
    bool spriteFrameRotated_ = false;
    Rect capInsetsInternal_;
    RefPtr<Sprite> scale9Image_;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    Size originalSize_;
    Vec2 offset_;
    Size preferredSize_;
    float insetLeft_ = 0;
    float insetTop_ = 0;
    float insetRight_ = 0;
    float insetBottom_ = 0;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool isPatch9_ = false;
    State brightState_ = State::Normal;
    V3F_C4B_T2F* sliceVertices_ = nullptr;
    std::uint16_t* sliceIndices_ = nullptr;
    bool sliceSpriteDirty_ = false;
    RenderingType renderingType_ = RenderingType::Slice;
    bool insideBounds_ = true;
    TrianglesCommand trianglesCommand_;
};

} // namespace rill::ui
