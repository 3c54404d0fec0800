/*
 * Paints shapes, glyphs and images in software into an array of opaque pixels. Each drawing method
 * hands `paint` a box and a function that gives the colour, with straight alpha, at a pixel's
 * centre; `paint` clips, rounds and blends. `clear` must come first, as until then the one clip is
 * an empty box and nothing is painted.
 */
#include "engine/webview/Canvas.h"

#include "engine/math/Intersection.h"
#include "engine/renderer/Image.h"
#include "engine/webview/GlyphBitmap.h"

#include <algorithm>
#include <cmath>

namespace rill::web {
namespace {

/// How far a point lies inside a box with round corners; below 0 outside it.
float depthIn(const Rect& box, float radius, Vec2 point) {
    radius = std::min({radius, box.size.width / 2, box.size.height / 2});
    // Both are measured from the centre of the nearest corner's circle, positive towards the
    // corner. In a 100x40 box at the origin with radius 10, the point (1, 1) gives 9 and 9, so a
    // depth of 10 - 12.7 = -2.7: outside. The point (50, 1) gives -40 and 9, so a depth of 1.
    const float x = std::abs(point.x - box.center().x) - box.size.width / 2 + radius;
    const float y = std::abs(point.y - box.center().y) - box.size.height / 2 + radius;
    return radius - (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y));
}

float coverageAt(float depth) {
    // Smooths an edge over one pixel: a centre right on the edge is half covered, and one half a
    // pixel inside is fully covered.
    return std::clamp(depth + 0.5f, 0.0f, 1.0f);
}

Color4B faded(Color4B color, float coverage) {
    color.a = static_cast<std::uint8_t>(color.a * coverage);
    return color;
}

/// Premultiplied. The edge texels go on for ever.
Color4F texelAt(const Image& image, int x, int y) {
    const std::size_t channels = image.getDataLen() / image.getWidth() / image.getHeight();
    const std::size_t index = static_cast<std::size_t>(std::clamp(y, 0, image.getHeight() - 1)) * image.getWidth() +
                              std::clamp(x, 0, image.getWidth() - 1);
    const std::uint8_t* texel = &image.getData()[index * channels];
    // An even channel count means that the last one is alpha. With one or two channels the step of
    // 0 repeats the grey value for red, green and blue.
    const float alpha = channels % 2 == 0 ? texel[channels - 1] / 255.0f : 1;
    const float scale = (image.hasPremultipliedAlpha() ? 1 : alpha) / 255;
    const int step = channels < 3 ? 0 : 1;
    return {texel[0] * scale, texel[step] * scale, texel[2 * step] * scale, alpha};
}

Color4F mix(const Color4F& a, const Color4F& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color4B sample(const Image& image, Vec2 point) {
    // Texel centres lie at halves, so 2.5 hits texel 2 exactly and 3.0 mixes texels 2 and 3
    // equally.
    point -= Vec2(0.5f, 0.5f);
    const int x = saturate<int>(std::floor(point.x));
    const int y = saturate<int>(std::floor(point.y));
    const auto along = [&](int row) { return mix(texelAt(image, x, row), texelAt(image, x + 1, row), point.x - x); };
    const Color4F c = mix(along(y), along(y + 1), point.y - y);
    // The mix is premultiplied, which keeps the colour of transparent texels out of it. `paint`
    // wants straight alpha, so it is divided out, except where it is 0.
    return c.a > 0 ? Color4B(Color4F(c.r / c.a, c.g / c.a, c.b / c.a, c.a)) : Color4B();
}

} // namespace

void Canvas::clear(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * height, Color4B::WHITE);
    clips_ = {getBounds()};
}

std::span<const std::uint8_t> Canvas::getBytes() const {
    return {reinterpret_cast<const std::uint8_t*>(pixels_.data()), pixels_.size() * sizeof(Color4B)};
}

void Canvas::pushClip(const Rect& box) {
    // Each entry is already cut to the ones below it, so looking at the top one is enough.
    clips_.push_back(intersection(box, getClip()));
}

void Canvas::popClip() {
    // The bottom entry, the canvas bounds, stays: it keeps `paint` inside the pixel array.
    if (clips_.size() > 1)
        clips_.pop_back();
}

template <class Shader>
void Canvas::paint(const Rect& box, Shader shade) {
    const Rect area = intersection(box, getClip());
    if (area.size.width <= 0 || area.size.height <= 0)
        return;
    // Edges are rounded rather than widened, so boxes that share an edge meet without a gap or an
    // overlap. From 10.4 to 20.6, pixels 10 to 20 are painted.
    const long left = std::lround(area.getMinX());
    const long right = std::min<long>(std::lround(area.getMaxX()), width_);
    const long bottom = std::min<long>(std::lround(area.getMaxY()), height_);
    for (long y = std::lround(area.getMinY()); y < bottom; ++y) {
        for (long x = left; x < right; ++x) {
            const Color4B source = shade(Vec2(x + 0.5f, y + 0.5f));
            Color4B& target = pixels_[y * width_ + x];
            // Black at alpha 128 over white gives 255 * 127 / 255 = 127.
            const auto blend = [&](int over, int under) { return (over * source.a + under * (255 - source.a)) / 255; };
            target = Color4B(blend(source.r, target.r), blend(source.g, target.g), blend(source.b, target.b), 255);
        }
    }
}

void Canvas::fill(const Rect& box, Color4B color, float radius) {
    if (color.a == 0)
        return;
    if (radius > 0)
        paint(box, [&](Vec2 point) { return faded(color, coverageAt(depthIn(box, radius, point))); });
    else
        paint(box, [color](Vec2) { return color; });
}

void Canvas::stroke(const Rect& box, Color4B color, float radius, float width) {
    paint(box, [&](Vec2 point) {
        const float depth = depthIn(box, radius, point);
        // What the box covers less what the box shrunk by `width` covers. At width 1, a depth of
        // 0.5 gives 1 - 0 and a depth of 1.5 gives 1 - 1.
        return faded(color, coverageAt(depth) - coverageAt(depth - width));
    });
}

void Canvas::drawGlyph(const GlyphBitmap& glyph, Vec2 pen, Color4B color) {
    // Whole pixels keep the glyph's texels on the canvas's. A pen at (10.4, 20.6) with left 1 and
    // top 9 gives the corner (11, 12).
    const Vec2 corner(std::round(pen.x) + glyph.left, std::round(pen.y) - glyph.top);
    paint({corner, Size(glyph.width, glyph.height)}, [&](Vec2 point) {
        const Vec2 inside = point - corner;
        return faded(color, glyph.row(static_cast<int>(inside.y))[static_cast<int>(inside.x)] / 255.0f);
    });
}

void Canvas::drawImage(const Image& image, const Rect& box) {
    paint(box, [&](Vec2 point) {
        // Measured from the whole box, not its clipped part, so clipping does not shift the image.
        const Vec2 inside = point - box.origin;
        return sample(image,
                      {inside.x * image.getWidth() / box.size.width, inside.y * image.getHeight() / box.size.height});
    });
}

} // namespace rill::web
