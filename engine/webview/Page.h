#pragma once

#include "engine/math/Size.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rill::web {

class Canvas;

/// An HTML document with its style sheets and images. It lays itself out and paints itself, but fetches nothing from
/// the network and runs no scripts. Lengths are CSS pixels from the top left of the page.
class Page {
public:
    /// `html` is UTF-8. Relative addresses resolve against `url`, which also decides whether local files are in reach.
    Page(std::string html, std::string url);
    ~Page();

    const std::string& getUrl() const;

    /// Reads the document with the resources at hand, and gives the remote ones that it has not asked for before.
    /// Supply those and parse again, until there are none.
    std::vector<std::string> parse();
    void supply(const std::string& url, std::string contents);

    /// Gives the page's size, which is wider than the viewport where something does not fit.
    Size layOut(Size viewport);
    /// Paints what lies from `scroll` on, at `scale` canvas pixels to one of the page's.
    void paint(Canvas& canvas, Vec2 scroll, float scale);

    /// The absolute address of the link at a point, if there is one.
    std::optional<std::string> findLink(Vec2 point, Vec2 scroll);
    /// How far down the element of this id or name lies.
    std::optional<float> findAnchor(std::string_view name) const;

private:
    class Host;

    std::string html_;
    std::unique_ptr<Host> host_;
};

} // namespace rill::web
