#pragma once

#include "engine/math/Rect.h"
#include "engine/webview/Typeface.h"

#include <litehtml/litehtml.h>

#include <tuple>

namespace rill {
class Image;
}

namespace rill::web {

class Canvas;

/// The half of the layout library's host that measures text and draws.
class PagePainter : public litehtml::document_container {
public:
    virtual ~PagePainter() = default;

    /// The canvas is used until the next call.
    void setTarget(Canvas* canvas, float scale);

    litehtml::uint_ptr create_font(const char* families, int size, int weight, litehtml::font_style style,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr) override {} // Fonts last as long as the painter.
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool root) override;
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool clipsX, bool clipsY) override;
    void del_clip() override;

protected:
    /// Null for a picture that is not at hand. `base` may be null.
    virtual const Image* findImage(const char* source, const char* base) = 0;

private:
    struct SizedFont {
        Typeface* typeface;
        int size;
        unsigned decoration;
    };

    Rect toCanvas(const litehtml::position& box) const;
    void tile(const Image& image, const litehtml::background_paint& background);

    std::map<std::tuple<std::string, int, bool>, Typeface> typefaces_;
    /// A font's handle is its index plus one.
    std::vector<SizedFont> fonts_;
    Canvas* canvas_ = nullptr;
    float scale_ = 1;
};

} // namespace rill::web
