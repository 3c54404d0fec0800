/*
 * Answers the layout library's requests: how wide text is and where it may break, how large images
 * are, and how to draw what has been laid out. Layout works in unscaled page pixels, and `scale_`
 * comes in only when drawing and clipping. The library knows fonts as handles into `fonts_`, which
 * measuring and drawing text look up again. `setTarget` has to come before any drawing or
 * clipping, since these work on its canvas.
 */
#include "engine/webview/PagePainter.h"

#include "engine/core/Utf.h"
#include "engine/renderer/Image.h"
#include "engine/webview/Canvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace rill::web {
namespace {

/// In pixels. It bounds the memory that a page's glyphs can take.
constexpr int kMaxFontSize = 400;

// In ems.
constexpr float kXHeight = 0.52f;
constexpr float kLineThickness = 0.06f;

/// No line begins with one of these.
constexpr std::u32string_view kClosingMarks = U"、。，：；！？）」』》”";

struct Decoration {
    unsigned flag;
    // In ems, positive downwards.
    float belowBaseline;
};

constexpr Decoration kDecorations[] = {{litehtml::font_decoration_underline, 0.1f},
                                       {litehtml::font_decoration_linethrough, -0.3f},
                                       {litehtml::font_decoration_overline, -0.85f}};

Color4B toColor(const litehtml::web_color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

std::u32string decode(const char* text) {
    std::u32string characters;
    StringUtils::UTF8ToUTF32(text, characters);
    return characters;
}

int rounded(float value) {
    return saturate<int>(std::round(value));
}

} // namespace

void PagePainter::setTarget(Canvas* canvas, float scale) {
    canvas_ = canvas;
    scale_ = scale;
}

Rect PagePainter::toCanvas(const litehtml::position& box) const {
    return {box.x * scale_, box.y * scale_, box.width * scale_, box.height * scale_};
}

// Fonts with the same family list, weight and slant share one typeface, whatever their size.
// `fonts_` can point to it because a map does not move its elements as it grows.
litehtml::uint_ptr PagePainter::create_font(const char* families, int size, int weight, litehtml::font_style style,
                                            unsigned decoration, litehtml::font_metrics* metrics) {
    const bool italic = style == litehtml::fontStyleItalic;
    Typeface& typeface = typefaces_.try_emplace({families, weight, italic}, families, weight, italic).first->second;
    size = std::clamp(size, 1, kMaxFontSize);
    metrics->height = rounded(typeface.getLineHeight() * size);
    metrics->ascent = rounded(typeface.getAscent() * size);
    // Taken as the remainder so that ascent and descent add up to the height. With a line height
    // of 1.2 ems and an ascent of 0.9, size 16 gives 19, 14 and 5.
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = rounded(kXHeight * size);
    // Blanks need drawing only where a line has to run through them.
    metrics->draw_spaces = decoration != litehtml::font_decoration_none;
    fonts_.push_back({&typeface, size, decoration});
    // The size after the push is one past the new index, which leaves 0 to mean no font.
    return fonts_.size();
}

int PagePainter::text_width(const char* text, litehtml::uint_ptr font) {
    if (font == 0)
        return 0;
    // Rounded once, after the sum, to keep errors from piling up: ten characters of 0.53 ems at
    // size 16 make 84.8 and so 85, where rounding each would give 80.
    float ems = 0;
    for (const char32_t character : decode(text))
        ems += fonts_[font - 1].typeface->getAdvance(character);
    return rounded(ems * fonts_[font - 1].size);
}

// The library would break a line beside a Chinese character, but not between two kana.
void PagePainter::split_text(const char* text, const std::function<void(const char*)>& onWord,
                             const std::function<void(const char*)>& onSpace) {
    // The first test leaves out blanks beyond ASCII, such as the no-break space, which must not
    // become a place to break.
    const auto isSpace = [](char32_t c) { return c <= U' ' && StringUtils::isUnicodeSpace(c); };
    const auto standsAlone = [&](char32_t c) { return isSpace(c) || StringUtils::isCJKUnicode(c); };
    const auto closes = [](char32_t c) { return kClosingMarks.find(c) != std::u32string_view::npos; };
    const std::u32string characters = decode(text);
    std::string piece;
    for (auto start = characters.begin(); start != characters.end();) {
        // A blank or a CJK character is a piece by itself, and others run on to the next of these.
        // Closing marks then join the piece before them, so `你好。ok` splits into `你`, `好。` and
        // `ok`.
        auto end = standsAlone(*start) ? start + 1 : std::find_if(start, characters.end(), standsAlone);
        if (!isSpace(*start))
            end = std::find_if_not(end, characters.end(), closes);
        StringUtils::UTF32ToUTF8({start, end}, piece);
        (isSpace(*start) ? onSpace : onWord)(piece.c_str());
        start = end;
    }
}

void PagePainter::transform_text(std::string& text, litehtml::text_transform transform) {
    const auto end = transform == litehtml::text_transform_capitalize && !text.empty() ? text.begin() + 1 : text.end();
    std::transform(text.begin(), end, text.begin(), [transform](unsigned char c) {
        // Bytes above ASCII belong to longer UTF-8 sequences and must stay as they are.
        if (c > '~' || transform == litehtml::text_transform_none)
            return int{c};
        return transform == litehtml::text_transform_lowercase ? std::tolower(c) : std::toupper(c);
    });
}

void PagePainter::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                            const litehtml::position& box) {
    if (font == 0)
        return;
    const auto [typeface, size, decoration] = fonts_[font - 1];
    const Rect area = toCanvas(box);
    const float em = size * scale_;
    // The baseline repeats the rounding that `create_font` gave the layout, and scales afterwards.
    // With an ascent of 0.9, size 16 and scale 2 it lies 28 pixels down, not 29.
    Vec2 pen = area.origin + Vec2(0, rounded(typeface->getAscent() * size) * scale_);
    for (const auto [flag, belowBaseline] : kDecorations) {
        if (decoration & flag)
            canvas_->fill({pen.x, std::round(pen.y + belowBaseline * em), area.size.width,
                           std::max(std::round(kLineThickness * em), 1.0f)},
                          toColor(color));
    }
    for (const char32_t character : decode(text)) {
        // The picture comes in whole pixels and is capped, but the pen moves by the exact `em`, so
        // the text keeps its laid out width.
        canvas_->drawGlyph(typeface->getGlyph(character, std::min(rounded(em), kMaxFontSize)), pen, toColor(color));
        pen.x += typeface->getAdvance(character) * em;
    }
}

// Numbers and letters arrive as text.
void PagePainter::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    const Rect box = toCanvas(marker.pos);
    // An image that is not at hand falls through to the plain shapes.
    if (const Image* image = marker.image.empty() ? nullptr : findImage(marker.image.c_str(), marker.baseurl))
        canvas_->drawImage(*image, box);
    else if (marker.marker_type == litehtml::list_style_type_circle)
        canvas_->stroke(box, toColor(marker.color), box.size.width, scale_);
    else
        canvas_->fill(box, toColor(marker.color),
                      marker.marker_type == litehtml::list_style_type_square ? 0 : box.size.width);
}

void PagePainter::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) {
    // The root's background covers the whole canvas, even where the page is smaller.
    const Rect box = background.is_root ? canvas_->getBounds() : toCanvas(background.clip_box);
    canvas_->fill(box, toColor(background.color), background.border_radius.top_left_x * scale_);
    if (background.image.empty())
        return;
    if (const Image* image = findImage(background.image.c_str(), background.baseurl.c_str())) {
        canvas_->pushClip(box);
        tile(*image, background);
        canvas_->popClip();
    }
}

void PagePainter::tile(const Image& image, const litehtml::background_paint& background) {
    const Rect first = toCanvas(
        {background.position_x, background.position_y, background.image_size.width, background.image_size.height});
    // A length near zero would make the divisions below ask for an enormous number of copies.
    if (first.size.width < 0.5f || first.size.height < 0.5f)
        return;
    const bool both = background.repeat == litehtml::background_repeat_repeat;
    const Rect clip = canvas_->getClip();
    // Gives the first index and the one past the last of the copies that cover the clip. A start
    // of 10 and a length of 20 over 0 to 100 give -1 and 5, so the copies run from -10 to 110.
    // Without repetition there is just copy 0.
    const auto copies = [](bool repeats, float start, float length, float low, float high) {
        return repeats
                   ? std::pair(rounded(std::floor((low - start) / length)), rounded(std::ceil((high - start) / length)))
                   : std::pair(0, 1);
    };
    const auto [left, right] = copies(both || background.repeat == litehtml::background_repeat_repeat_x, first.origin.x,
                                      first.size.width, clip.getMinX(), clip.getMaxX());
    const auto [top, bottom] = copies(both || background.repeat == litehtml::background_repeat_repeat_y, first.origin.y,
                                      first.size.height, clip.getMinY(), clip.getMaxY());
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column)
            canvas_->drawImage(image, {first.origin + first.size.at(Vec2(column, row)), first.size});
}

// Every style of line is drawn solid, and a rounded box takes its top border all the way round.
void PagePainter::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                               bool /*root*/) {
    const auto widthOf = [this](const litehtml::border& side) {
        // The styles none and hidden come first in the enumeration and count as no width. Rounding
        // up keeps a thin border visible: one page pixel at scale 0.5 still gets a whole canvas
        // pixel.
        return side.style > litehtml::border_style_hidden ? std::ceil(side.width * scale_) : 0;
    };
    const Rect area = toCanvas(box);
    if (borders.radius.top_left_x > 0) {
        canvas_->stroke(area, toColor(borders.top.color), borders.radius.top_left_x * scale_, widthOf(borders.top));
        return;
    }
    const auto [width, height] = area.size;
    const auto side = [&](const litehtml::border& border, Vec2 corner, Size size) {
        canvas_->fill({area.origin + corner, size}, toColor(border.color));
    };
    // The top and bottom are drawn last and over the full width, so their colours take the
    // corners.
    side(borders.left, {0, 0}, {widthOf(borders.left), height});
    side(borders.right, {width - widthOf(borders.right), 0}, {widthOf(borders.right), height});
    side(borders.top, {0, 0}, {width, widthOf(borders.top)});
    side(borders.bottom, {0, height - widthOf(borders.bottom)}, {width, widthOf(borders.bottom)});
}

void PagePainter::get_image_size(const char* source, const char* base, litehtml::size& size) {
    const Image* image = findImage(source, base);
    size.width = image ? image->getWidth() : 0;
    size.height = image ? image->getHeight() : 0;
}

void PagePainter::set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool clipsX, bool clipsY) {
    // An axis that does not clip takes the canvas's whole extent, so cutting off sideways overflow
    // adds no limit up or down.
    const Rect across = clipsX ? toCanvas(box) : canvas_->getBounds();
    const Rect down = clipsY ? toCanvas(box) : canvas_->getBounds();
    canvas_->pushClip({across.origin.x, down.origin.y, across.size.width, down.size.height});
}

void PagePainter::del_clip() {
    canvas_->popClip();
}

} // namespace rill::web
