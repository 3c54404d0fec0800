#pragma once

#include "engine/core/Ref.h"
#include "engine/renderer/GLTypes.h"
#include "engine/renderer/VertexTypes.h"

#include <array>
#include <cstdint>
#include <string>

namespace rill {

class Texture2D;

/// A growable array of quads on one texture, drawn in one call and uploaded only after a change. Owners grow the
/// capacity before they write: an edit outside it is ignored.
class TextureAtlas : public Ref {
public:
    static TextureAtlas* createWithTexture(Texture2D* texture, int capacity);

    TextureAtlas() = default;
    ~TextureAtlas() override;
    virtual std::string description() const;

    bool initWithTexture(Texture2D* texture, int capacity);

    int getTotalQuads() const { return totalQuads_; }
    int getCapacity() const { return capacity_; }
    Texture2D* getTexture() const { return texture_; }
    void setTexture(Texture2D* texture);

    /// The quads for editing; they are uploaded again at the next draw.
    V3F_C4B_T2F_Quad* getQuads() {
        dirty_ = true;
        return quads_;
    }
    const V3F_C4B_T2F_Quad* getQuads() const { return quads_; }

    /// Writes a slot, and takes every slot up to it into use.
    void updateQuad(const V3F_C4B_T2F_Quad& quad, int index);
    void insertQuad(const V3F_C4B_T2F_Quad& quad, int index);
    void removeQuadAtIndex(int index);
    /// The buffers keep what they hold.
    void removeAllQuads() { totalQuads_ = 0; }
    void increaseTotalQuadsWith(int amount);

    /// Quads past a smaller capacity are dropped. False, leaving no quads and no capacity, where memory runs out.
    bool resizeCapacity(int newCapacity);

    /// Bind the texture and draw; the caller has set the program and the blend function.
    void drawQuads() { drawNumberOfQuads(totalQuads_, 0); }
    void drawNumberOfQuads(int count, int start = 0);

private:
    void setupIndices();
    void setupBuffers();
    void uploadBoth();

    std::uint16_t* indices_ = nullptr;
    GLName VAOname_ = 0;
    std::array<GLName, 2> buffersVBO_{}; ///< Quads, then indices.
    bool dirty_ = false;
    int totalQuads_ = 0;
    int capacity_ = 0;
    Texture2D* texture_ = nullptr; ///< Retained.
    V3F_C4B_T2F_Quad* quads_ = nullptr;
};

} // namespace rill
