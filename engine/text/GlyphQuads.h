#pragma once

#include "engine/core/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/renderer/TextureAtlas.h"

#include <vector>

namespace rill {

/// A quad over `bounds` that shows the part `source` of an image, counted from its top left corner.
V3F_C4B_T2F_Quad makeQuad(const Rect& bounds, const Rect& source, Size imageSize, Color4B color);

Color4B vertexColor(Color3B color, std::uint8_t opacity, bool premultiply);

/// The quads of one label, gathered by atlas page so that each page takes one draw call.
class GlyphQuads {
public:
    /// Drops the quads, and keeps their storage for the next text.
    void clear();
    /// Lets go of the pages too.
    void reset();

    void add(int letterIndex, int page, Texture2D* texture, const V3F_C4B_T2F_Quad& quad);
    /// Does nothing for a letter that has no quad, and causes no upload where nothing changes.
    void replace(int letterIndex, const V3F_C4B_T2F_Quad& quad);
    void setColor(Color4B color);

    bool empty() const { return slots_.empty(); }
    const TextureAtlas* getFirstPage() const { return pages_.empty() ? nullptr : pages_.front().get(); }

    /// Draws with the current program and blend function.
    void draw();
    /// The same in one colour, which each letter's own opacity fades.
    void drawSilhouette(Color4B color, bool premultiply);

private:
    struct Slot {
        int page = -1;
        int index = 0;
    };

    template <class Function>
    void forEachVertex(Function function);

    std::vector<RefPtr<TextureAtlas>> pages_;
    std::vector<Slot> slots_;
    std::vector<Color4B> savedColors_;
};

} // namespace rill
