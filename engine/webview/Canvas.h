#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace rill {
class Image;
} // namespace rill

namespace rill::web {

struct GlyphBitmap;

/// An opaque picture in memory to paint a page on. Coordinates are pixels from the top left.
class Canvas {
public:
    /// Makes it white, at this size.
    void clear(int width, int height);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Rect getBounds() const { return {Vec2(), Size(width_, height_)}; }
    /// RGBA, top row first.
    std::span<const std::uint8_t> getBytes() const;

    /// Painting stays inside all the boxes pushed.
    void pushClip(const Rect& box);
    void popClip();
    const Rect& getClip() const { return clips_.back(); }

    /// With round corners where there is a radius.
    void fill(const Rect& box, Color4B color, float radius = 0);
    /// A line along the inside of the box's edge.
    void stroke(const Rect& box, Color4B color, float radius, float width);
    void drawGlyph(const GlyphBitmap& glyph, Vec2 pen, Color4B color);
    /// Stretches an image of one to four byte-sized channels over the box.
    void drawImage(const Image& image, const Rect& box);

private:
    /// Blends the colour that `shade` gives for a pixel's centre into each pixel of the box.
    template <class Shader>
    void paint(const Rect& box, Shader shade);

    int width_ = 0;
    int height_ = 0;
    std::vector<Color4B> pixels_;
    std::vector<Rect> clips_{Rect()};
};

} // namespace rill::web
