/*
 * Builds textured quads for letters and keeps them in one atlas per texture page, so that a page
 * is drawn in one go. Adding a letter records its page and its index there, which lets a later
 * replacement find the quad again. Color changes and the silhouette pass work on the stored
 * vertices directly.
 */
#include "engine/text/GlyphQuads.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

namespace rill {
namespace {

constexpr int kFirstCapacity = 16;

// The product is taken as an int, so it cannot overflow, and the division rounds down: 200 at
// opacity 128 gives 100, and opacity 255 changes nothing.
std::uint8_t fade(std::uint8_t value, std::uint8_t opacity) {
    return static_cast<std::uint8_t>(value * opacity / 255);
}

// Compares bits, not numbers: 0 and -0 count as different, which costs no more than a needless
// update.
bool sameQuad(const V3F_C4B_T2F_Quad& a, const V3F_C4B_T2F_Quad& b) {
    using Bytes = std::array<std::byte, sizeof(a)>;
    return std::bit_cast<Bytes>(a) == std::bit_cast<Bytes>(b);
}

} // namespace

V3F_C4B_T2F_Quad makeQuad(const Rect& bounds, const Rect& source, Size imageSize, Color4B color) {
    const auto corner = [&](float x, float y) {
        const Vec2 position = bounds.origin + bounds.size.at({x, y});
        // Positions grow upwards but image rows grow downwards, hence 1 - y: the top left corner
        // (0, 1) takes the texel at the source's origin.
        const Vec2 texel = source.origin + source.size.at({x, 1 - y});
        return V3F_C4B_T2F{{position.x, position.y, 0}, color, {texel.x / imageSize.width, texel.y / imageSize.height}};
    };
    return {.tl = corner(0, 1), .bl = corner(0, 0), .tr = corner(1, 1), .br = corner(1, 0)};
}

Color4B vertexColor(Color3B color, std::uint8_t opacity, bool premultiply) {
    if (premultiply)
        color = {fade(color.r, opacity), fade(color.g, opacity), fade(color.b, opacity)};
    return Color4B(color, opacity);
}

// The atlases stay, with their textures and capacity, for the next letters; `reset` lets go of
// them too.
void GlyphQuads::clear() {
    slots_.clear();
    for (TextureAtlas* page : pages_)
        if (page)
            page->removeAllQuads();
}

void GlyphQuads::reset() {
    slots_.clear();
    pages_.clear();
}

void GlyphQuads::add(int letterIndex, int page, Texture2D* texture, const V3F_C4B_T2F_Quad& quad) {
    // A page may come before lower ones: adding to page 2 first leaves 0 and 1 null, which is why
    // the loops over the pages check.
    pages_.resize(std::max<std::size_t>(pages_.size(), page + 1));
    RefPtr<TextureAtlas>& atlas = pages_[page];
    // `texture` counts only for a page's first quad; later ones go into the atlas that exists.
    if (!atlas)
        atlas = TextureAtlas::createWithTexture(texture, kFirstCapacity);
    const int index = atlas->getTotalQuads();
    // A full atlas doubles, from 16 to 32 and so on. If it cannot grow, the letter gets no slot
    // here.
    if (index == atlas->getCapacity() && !atlas->resizeCapacity(2 * index))
        return;
    atlas->updateQuad(quad, index);
    slots_.resize(std::max<std::size_t>(slots_.size(), letterIndex + 1));
    slots_[letterIndex] = {page, index};
}

void GlyphQuads::replace(int letterIndex, const V3F_C4B_T2F_Quad& quad) {
    // Letters that never got a quad are passed over.
    if (letterIndex >= std::ssize(slots_) || slots_[letterIndex].page < 0)
        return;
    const auto [page, index] = slots_[letterIndex];
    if (!sameQuad(std::as_const(*pages_[page]).getQuads()[index], quad))
        pages_[page]->updateQuad(quad, index);
}

template <class Function>
void GlyphQuads::forEachVertex(Function function) {
    for (TextureAtlas* page : pages_) {
        if (!page)
            continue;
        for (V3F_C4B_T2F_Quad& quad : std::span(page->getQuads(), page->getTotalQuads()))
            for (V3F_C4B_T2F* vertex : {&quad.tl, &quad.bl, &quad.tr, &quad.br})
                function(*vertex);
    }
}

void GlyphQuads::setColor(Color4B color) {
    forEachVertex([color](V3F_C4B_T2F& vertex) { vertex.colors = color; });
}

void GlyphQuads::draw() {
    for (TextureAtlas* page : pages_)
        if (page && page->getTotalQuads() > 0)
            page->drawQuads();
}

void GlyphQuads::drawSilhouette(Color4B color, bool premultiply) {
    savedColors_.clear();
    forEachVertex([&](V3F_C4B_T2F& vertex) {
        savedColors_.push_back(vertex.colors);
        // The silhouette keeps each letter's own fading: alpha 128 over a vertex alpha of 128
        // gives 64.
        vertex.colors = vertexColor(Color3B(color), fade(color.a, vertex.colors.a), premultiply);
    });
    draw();
    auto saved = savedColors_.begin();
    // Both walks visit the vertices in the same order, so each gets its own color back; `draw`
    // must not add or remove quads in between.
    forEachVertex([&](V3F_C4B_T2F& vertex) { vertex.colors = *saved++; });
}

} // namespace rill
