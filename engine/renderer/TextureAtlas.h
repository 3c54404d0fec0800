#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/renderer/VertexTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace rill {

class GeometryBuffer;
class Texture2D;

/// A growable array of quads on one texture, drawn in one call and uploaded only after a change. Owners grow the
/// capacity before they write: an edit outside it is ignored.
class TextureAtlas : public Ref {
public:
    static TextureAtlas* createWithTexture(Texture2D* texture, int capacity);

    TextureAtlas();
    ~TextureAtlas() override;
    bool initWithTexture(Texture2D* texture, int capacity);

    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture);

    int getTotalQuads() const { return totalQuads_; }
    int getCapacity() const { return static_cast<int>(quads_.size()); }

    /// Fails, and changes nothing, beyond kMaxQuadsPerDraw. Quads past a smaller capacity are dropped.
    bool resizeCapacity(int capacity);

    /// The quads for editing; they are uploaded again at the next draw.
    V3F_C4B_T2F_Quad* getQuads() {
        dirty_ = true;
        return quads_.data();
    }
    const V3F_C4B_T2F_Quad* getQuads() const { return quads_.data(); }

    /// Writes a slot, and takes every slot up to it into use.
    void updateQuad(const V3F_C4B_T2F_Quad& quad, int index);
    void insertQuad(const V3F_C4B_T2F_Quad& quad, int index);
    void removeQuadAtIndex(int index);
    void removeAllQuads() { totalQuads_ = 0; }
    void increaseTotalQuadsWith(int amount);

    /// Bind the texture and draw; the caller has set the program and the blend function.
    void drawQuads() { drawNumberOfQuads(totalQuads_, 0); }
    void drawNumberOfQuads(int count, int start = 0);

    std::string description() const;

private:
    void upload();

    std::vector<V3F_C4B_T2F_Quad> quads_;
    int totalQuads_ = 0;
    bool dirty_ = false;
    RefPtr<Texture2D> texture_;
    std::unique_ptr<GeometryBuffer> buffer_;
    int indexedQuads_ = 0;
};

} // namespace rill
