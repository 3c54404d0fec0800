#pragma once

#include "engine/core/Data.h"
#include "engine/webview/Canvas.h"
#include "engine/webview/PageLoader.h"
#include "engine/widgets/Widget.h"

namespace rill {
class EventMouse;
class Sprite;
} // namespace rill

namespace rill::experimental::ui {

/// Shows a web page, without its scripts. It scrolls by drag and wheel, and follows links. The page is the widget's
/// own picture, drawn with the scene, so it shows exactly while the widget does and clips and layers as any node.
///
/// A load ends, in a later frame, with the finished or the failed callback, even while the view is hidden or outside
/// the scene. Only a load that is refused, stopped or overtaken by another ends with neither. A load also fails on an
/// error status such as 404, and then the old page stays on show. One that finishes names the address that redirects
/// led to. A page that is not itself a local file can reach none.
class WebView : public rill::ui::Widget {
public:
    using Callback = std::function<void(WebView* sender, const std::string& url)>;
    using Filter = std::function<bool(WebView* sender, const std::string& url)>;

    static WebView* create() { return make<WebView>(); }

    WebView();
    ~WebView() override;
    bool init() override;

    /// An address that differs from the page's only by its "#" fragment just scrolls there, and finishes.
    void loadURL(std::string_view url);
    /// A resource, or a full path.
    void loadFile(std::string_view fileName);
    /// Shows HTML, or "text/plain", as if it had come from `baseURL`. An empty encoding is UTF-8.
    void loadData(ByteSpan data, std::string_view mimeType, std::string_view encoding, std::string_view baseURL);
    /// `baseFolder` is a full path, or a folder of the resources.
    void loadHTMLString(std::string_view html, std::string_view baseFolder = {});
    void stopLoading() { loader_.reset(); }
    void reload();

    bool canGoBack() const { return historyIndex_ > 0; }
    bool canGoForward() const { return historyIndex_ + 1 < history_.size(); }
    void goBack();
    void goForward();

    /// Lays the page out as on a phone, and scales that to the view's width. Otherwise a CSS pixel is a point.
    void setScalesPageToFit(bool fit);
    /// From the top left of the page to that of the view, in CSS pixels.
    Vec2 getScrollPosition();

    /// Asked before each load; false refuses it.
    void setOnShouldStartLoading(Filter filter) { onShouldStartLoading_ = std::move(filter); }
    void setOnDidFinishLoading(Callback callback) { onDidFinishLoading_ = std::move(callback); }
    void setOnDidFailLoading(Callback callback) { onDidFailLoading_ = std::move(callback); }
    /// An address of this scheme is handed to the callback instead of being loaded.
    void setJavascriptInterfaceScheme(std::string_view scheme) { interfaceScheme_ = scheme; }
    void setOnJSCallback(Callback callback) { onJSCallback_ = std::move(callback); }
    /// Only logs that scripts cannot be run.
    void evaluateJS(std::string_view script);

    void onTouchMoved(Touch* touch, Event* event) override;

protected:
    void adaptRenderers() override;
    void onSizeChanged() override;
    void releaseUpEvent() override;
    void cancelUpEvent() override;
    Widget* createCloneInstance() override { return create(); }
    void copySpecialProperties(Widget* model) override;

private:
    /// `revisited` is the request's place in the history, where it has one.
    void navigate(const web::PageRequest& request, std::optional<std::size_t> revisited = {});
    bool mayStart(const std::string& url);
    bool isJumpWithinPage(const web::PageRequest& request) const;
    void arrive(const web::PageRequest& request, std::optional<std::size_t> revisited);
    void notify(const Callback& callback, const std::string& url);
    void followLinkAt(Vec2 worldPoint);

    void onWheel(EventMouse& event);
    void scrollTo(Vec2 position);
    void updateLayout();
    void repaint(Size pixels);
    void paintScrollBar();

    /// Empty allows every load.
    Filter onShouldStartLoading_;
    Callback onDidFinishLoading_;
    Callback onDidFailLoading_;
    Callback onJSCallback_;
    // The page is laid out and painted here, where a phone lays a native view over the screen: what follows is what
    // that view would keep.
    std::string interfaceScheme_;
    std::vector<web::PageRequest> history_;
    std::size_t historyIndex_ = 0;
    std::shared_ptr<web::PageLoader> loader_;
    std::unique_ptr<web::Page> page_;

    bool scalesPageToFit_ = false;
    bool layoutDirty_ = false;
    bool pictureDirty_ = true;
    /// Points per CSS pixel.
    float pageScale_ = 1;
    Size pageSize_;
    Vec2 scroll_;
    /// To scroll to at the next layout.
    std::optional<std::string> pendingAnchor_;
    bool dragging_ = false;

    web::Canvas canvas_;
    Sprite* picture_ = nullptr;
};

} // namespace rill::experimental::ui
