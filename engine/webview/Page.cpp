/*
 * Parses, lays out and paints one HTML page through litehtml, which calls back into `Host` for
 * style sheets, images, addresses and the viewport. Local resources are read on the spot, while
 * others are collected and returned by `parse`. Their contents come in through `supply`, and
 * parsing again then puts them to use, which may turn up further addresses. `layOut`, `paint`,
 * `findLink` and `findAnchor` work on the document that `parse` made, so it must come first.
 */
#include "engine/webview/Page.h"

#include "engine/io/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/webview/Canvas.h"
#include "engine/webview/PagePainter.h"
#include "engine/webview/Url.h"

#include <set>

namespace rill::web {
namespace {

/// Style sheets and images beyond this many are left out.
constexpr std::size_t kMaxResources = 64;

// The base style that litehtml applies beneath the page's own sheets. Without it, no element would
// have its usual display, margins or font.
constexpr const char* kDefaultStyle = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, center, address, form, figure,
figcaption, header, footer, main, nav, section, article, aside { display: block }
head, title, meta, link, style, script, template, base, [hidden] { display: none }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote, figure { margin-top: 1em; margin-bottom: 1em }
h1, h2, h3, h4, h5, h6 { margin-top: 0.9em; margin-bottom: 0.5em }
h1 { font-size: 1.8em } h2 { font-size: 1.4em } h3 { font-size: 1.15em }
h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold }
i, em, cite, address { font-style: italic }
u, ins { text-decoration: underline }
s, del { text-decoration: line-through }
a[href] { color: #1560bd; text-decoration: underline }
small, sub, sup { font-size: 0.8em }
sub { vertical-align: sub } sup { vertical-align: super }
pre, code, kbd, tt { font-family: monospace }
pre { white-space: pre-wrap }
center, th, caption { text-align: center }
blockquote, dd, figure { margin-left: 2em }
ul, ol { padding-left: 2em }
ul { list-style-type: disc } ul ul { list-style-type: circle } ol { list-style-type: decimal }
li { display: list-item }
li ul, li ol { margin-top: 0; margin-bottom: 0 }
hr { margin: 0.5em 0; border-top: 1px solid #999 }
br, img { display: inline-block }
table { display: table; border-spacing: 2px }
thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
tr { display: table-row } caption { display: table-caption }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)css";

bool isNamed(const litehtml::element& element, std::string_view name) {
    // Any element can be an anchor by its id, but only a link by its name.
    return element.get_attr("id", "") == name ||
           (element.get_tagName() == std::string_view("a") && element.get_attr("name", "") == name);
}

/// An inline element has no box of its own, so the place of an anchor is that of the first box from it onwards.
std::optional<float> findBoxAfter(const litehtml::element& element, std::string_view name, bool& passed) {
    // The walk goes in document order, and `passed` is shared by the whole recursion: once the
    // anchor is met it stays true, so the box may be the anchor itself, a descendant or something
    // later. For an empty `a` followed by a paragraph, the paragraph's top is returned.
    passed |= isNamed(element, name);
    const litehtml::style_display display = element.get_display();
    if (passed && display != litehtml::display_inline && display != litehtml::display_none && !element.is_white_space())
        return element.get_placement().y;
    for (std::size_t i = 0; i < element.get_children_count(); ++i)
        if (const auto top = findBoxAfter(*element.get_child(static_cast<int>(i)), name, passed))
            return top;
    return std::nullopt;
}

} // namespace

/// The other half of the layout library's host: addresses, resources and the viewport.
class Page::Host final : public PagePainter {
public:
    // `base` copies `url`, which works because `url` is declared before it.
    explicit Host(std::string pageUrl) : url(std::move(pageUrl)), base(url) {
        context.load_master_stylesheet(kDefaultStyle);
    }

    // The result is not needed here: the call makes sure that the image is read or asked for.
    void load_image(const char* source, const char* from, bool) override { findImage(source, from); }
    void import_css(std::string& text, const std::string& reference, std::string& from) override {
        // The sheet's own address is handed back in `from`, so that references inside it are
        // resolved against it and not against the page.
        from = absolute(reference, from.c_str());
        // Once each, or sheets that import each other would never end.
        if (const std::string* contents = importedSheets.insert(from).second ? fetch(from) : nullptr)
            text = *contents;
    }
    // Resolved against the page's address rather than the current base, so parsing again gives the
    // same result.
    void set_base_url(const char* reference) override { base = resolve(reference ? reference : "", url); }
    void on_anchor_click(const char* reference, const litehtml::element::ptr&) override {
        // Kept for `findLink`, which triggers this call and picks the address up.
        clickedLink = absolute(reference, nullptr);
    }
    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = static_cast<int>(viewport.width);
        media.height = media.device_height = static_cast<int>(viewport.height);
        media.color = 8;
        media.resolution = 96;
    }
    void get_language(std::string& language, std::string&) const override { language = "en"; }

    // The view has no title bar, no pointer of its own, and no elements beyond the library's.
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

    const std::string url;
    std::string base;
    Size viewport;
    /// Empty for one that is asked for but not supplied yet.
    std::map<std::string, std::optional<std::string>> resources;
    std::vector<std::string> wanted;
    std::set<std::string> importedSheets;
    std::optional<std::string> clickedLink;
    litehtml::context context;
    litehtml::document::ptr document;

private:
    std::string absolute(std::string_view reference, const char* from) const {
        return resolve(reference, from && *from ? from : base);
    }

    const std::string* fetch(const std::string& address) {
        // An entry without contents marks an address that was already asked for, so it goes into
        // `wanted` once, however often the page names it or is parsed. A refused address gets no
        // entry and does not count towards the limit.
        if (!resources.contains(address)) {
            if (!mayReach(url, address) || resources.size() >= kMaxResources)
                return nullptr;
            auto& contents = resources[address];
            if (isLocal(address))
                contents = FileUtils::getInstance()->getStringFromFile(fileOfUrl(address));
            else
                wanted.push_back(address);
        }
        const auto& contents = resources[address];
        // The pointer stays good as other resources are added, since map entries do not move.
        return contents ? &*contents : nullptr;
    }

    const Image* findImage(const char* source, const char* from) override {
        const std::string address = absolute(source, from);
        if (const auto known = images_.find(address); known != images_.end())
            return known->second;
        const std::string* contents = fetch(address);
        // Nothing is cached in this case, so the image is looked up afresh once its contents are
        // supplied.
        if (!contents)
            return nullptr;
        // Only a file's name tells the decoder that it may be scrambled.
        const auto image = makeRef<Image>();
        const bool decoded = isLocal(address) ? image->initWithImageFile(fileOfUrl(address))
                                              : image->initWithImageData(asBytes(*contents));
        // `Canvas` gets the channel count by dividing the data length by width and height, which
        // holds for uncompressed images with a single level. Others are stored as null, like those
        // that fail to decode, and are not tried again.
        return images_[address] =
                   decoded && !image->isCompressed() && image->getNumberOfMipmaps() <= 1 ? image : nullptr;
    }

    std::map<std::string, RefPtr<Image>> images_;
};

Page::Page(std::string html, std::string url) : html_(std::move(html)), host_(std::make_unique<Host>(std::move(url))) {}

// The document calls back into its host as it goes.
Page::~Page() {
    // Left to the host's destructor, the document would go after `images_`, which is declared
    // later.
    host_->document.reset();
}

const std::string& Page::getUrl() const {
    return host_->url;
}

std::vector<std::string> Page::parse() {
    // The new document starts without any imported text, so its sheets must be let in again.
    host_->importedSheets.clear();
    host_->document = litehtml::document::createFromUTF8(html_.c_str(), host_.get(), &host_->context);
    // Emptying the list means that each address is returned by one call only.
    return std::exchange(host_->wanted, {});
}

void Page::supply(const std::string& url, std::string contents) {
    // The address must be spelled as `parse` returned it, since it is looked up as it stands.
    host_->resources[url] = std::move(contents);
}

Size Page::layOut(Size viewport) {
    // Set first, because the media queries and the layout below ask the host for it.
    host_->viewport = viewport;
    litehtml::document& document = *host_->document;
    document.media_changed();
    document.render(static_cast<int>(viewport.width));
    // Content that does not fit makes this larger than the viewport.
    return {document.width(), document.height()};
}

void Page::paint(Canvas& canvas, Vec2 scroll, float scale) {
    // The document is measured in page units, so the canvas size is divided by the scale. The
    // extra unit makes up for the fraction cut off: 751 pixels at scale 2 are 375.5 units, and 376
    // cover them.
    const litehtml::position visible(0, 0, static_cast<int>(canvas.getWidth() / scale) + 1,
                                     static_cast<int>(canvas.getHeight() / scale) + 1);
    host_->setTarget(&canvas, scale);
    host_->document->draw(0, -static_cast<int>(scroll.x), -static_cast<int>(scroll.y), &visible);
}

std::optional<std::string> Page::findLink(Vec2 point, Vec2 scroll) {
    using litehtml::document;
    litehtml::position::vector changed;
    // Plays a whole click, so that litehtml itself decides which link is hit and reports it to
    // `on_anchor_click`. Each step takes the point in the document and in the view: (100, 900)
    // with a scroll of (0, 700) is (100, 200) in the view.
    for (const auto step : {&document::on_mouse_over, &document::on_lbutton_down, &document::on_lbutton_up})
        (*host_->document.*step)(static_cast<int>(point.x), static_cast<int>(point.y),
                                 static_cast<int>(point.x - scroll.x), static_cast<int>(point.y - scroll.y), changed);
    // Takes back the hover state that the click left on the elements.
    host_->document->on_mouse_leave(changed);
    return std::exchange(host_->clickedLink, std::nullopt);
}

std::optional<float> Page::findAnchor(std::string_view name) const {
    const litehtml::element::ptr root = host_->document->root();
    bool passed = false;
    // An empty name is turned away here, because it would equal the empty default that `isNamed`
    // gets for an element without an id.
    return root && !name.empty() ? findBoxAfter(*root, name, passed) : std::nullopt;
}

} // namespace rill::web
