/*
 * Turns a request for an address, a file or ready HTML into a page that is laid out, painted on a
 * canvas and shown through one sprite. Requests go through navigate, which defers them, asks the
 * filter and hands them to a loader; a page that arrives is entered in the history and marks the
 * layout dirty. Layout and painting wait for adaptRenderers: layoutDirty_ leads to updateLayout,
 * which sets pictureDirty_, which leads to repaint. Taps and scrolls call updateLayout first,
 * since they need current page positions. Replacing or resetting loader_ cancels a load.
 */
#include "engine/webview/WebView.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventMouse.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Sprite.h"
#include "engine/webview/Html.h"
#include "engine/webview/Page.h"
#include "engine/webview/Url.h"

#include <algorithm>
#include <cmath>

namespace rill::experimental::ui {
namespace {

/// In CSS pixels.
constexpr float kPhoneWidth = 420;
// In points.
constexpr float kDragThreshold = 10;
// Points for one unit of the wheel; onWheel divides it by the page scale, so the step looks
// equally long at any scale.
constexpr float kWheelStep = 100;
// This and the shortest bar are in points; paintScrollBar turns them into canvas pixels.
constexpr float kScrollBarWidth = 6;
constexpr float kShortestScrollBar = 40;
constexpr Color4B kScrollBarColor{0, 0, 0, 70};

} // namespace

WebView::WebView() = default;

// Destroying page_ needs the complete web::Page, which is included here and not directly in the
// header.
WebView::~WebView() = default;

bool WebView::init() {
    if (!Widget::init())
        return false;
    picture_ = Sprite::create();
    picture_->setAnchorPoint({0, 0});
    addProtectedChild(picture_);
    setTouchEnabled(true);
    eventDispatcher_->addEventListenerForNode(
        EventListenerMouse::create([this](EventMouse* event) { onWheel(*event); }), this);
    return true;
}

void WebView::loadURL(std::string_view url) {
    navigate({std::string(url)});
}

// The bundle keeps every resource, its pages too, under hashed names: a page found there is read through them, and so
// is what it links to. Any other is found by its plain name, without hashing.
void WebView::loadFile(std::string_view fileName) {
    // A name that neither search finds goes on unchanged, so it takes the same way through
    // navigate as any other.
    const FileUtils* files = FileUtils::getInstance();
    const std::string plainPath = files->isFileExist(fileName) ? "" : files->fullPathForFilename(fileName, 0);
    navigate({web::urlOfFile(plainPath.empty() ? fileName : plainPath)});
}

void WebView::loadData(ByteSpan data, std::string_view mimeType, std::string_view encoding, std::string_view baseURL) {
    navigate({std::string(baseURL), web::toHtml(asText(data), mimeType, encoding)});
}

void WebView::loadHTMLString(std::string_view html, std::string_view baseFolder) {
    const std::string base = web::urlOfFile(baseFolder);
    // The slash makes the last part count as a folder when references are resolved: "a.png"
    // against "ui/help" would give "ui/a.png", against "ui/help/" it gives "ui/help/a.png".
    navigate({base.ends_with('/') ? base : base + '/', std::string(html)});
}

void WebView::reload() {
    // Until a first page has arrived the history is empty and has no entry to read.
    if (page_)
        navigate(history_[historyIndex_], historyIndex_);
}

void WebView::goBack() {
    // historyIndex_ moves only in arrive, so a step back that fails or is refused leaves the view
    // on its present entry.
    if (canGoBack())
        navigate(history_[historyIndex_ - 1], historyIndex_ - 1);
}

void WebView::goForward() {
    if (canGoForward())
        navigate(history_[historyIndex_ + 1], historyIndex_ + 1);
}

void WebView::evaluateJS(std::string_view /*script*/) {
    log("WebView: there is no script engine, so the script was not run");
}

// The view owns the loader, so a loader that is still alive proves that the view is too.
void WebView::navigate(const web::PageRequest& request, std::optional<std::size_t> revisited) {
    // A failed load leaves page_, scroll_ and the history untouched. A new page starts at its top,
    // before arrive notes the anchor that may move it.
    loader_ = std::make_shared<web::PageLoader>([this, request, revisited](std::unique_ptr<web::Page> page) {
        if (!page) {
            notify(onDidFailLoading_, request.url);
            return;
        }
        page_ = std::move(page);
        scroll_ = {};
        arrive({page_->getUrl(), request.html}, revisited);
    });
    // Put off, so that no callback runs inside the call that asked for the load. The task holds
    // the loader weakly: stopLoading or a newer navigate before it runs makes the lock fail.
    scheduler_->performOnMainThread([this, request, revisited, pending = std::weak_ptr(loader_)] {
        const auto loader = pending.lock();
        // If the lock fails the view may be gone, so not even its reference count is touched.
        // Otherwise self keeps it alive while the filter runs, and the last test catches a filter
        // that started or stopped a load itself.
        const RefPtr<WebView> self = loader ? this : nullptr;
        if (!loader || !mayStart(request.url) || loader != loader_)
            return;
        // A revisited entry is loaded in full even when only its fragment differs. A jump keeps
        // the HTML of the current entry, so that a later reload can show it again.
        if (!revisited && isJumpWithinPage(request))
            arrive({request.url, history_[historyIndex_].html}, revisited);
        else
            loader->start(request);
    });
}

bool WebView::mayStart(const std::string& url) {
    // The colon makes the bare scheme an address that schemeOf can read, so both sides are
    // compared in lower case: "MyApp" matches "myapp:run".
    if (!interfaceScheme_.empty() && web::schemeOf(url) == web::schemeOf(interfaceScheme_ + ':')) {
        notify(onJSCallback_, url);
        return false;
    }
    // Called on a copy, as the filter may set another one while it runs.
    const Filter filter = onShouldStartLoading_;
    return !filter || filter(this, url);
}

bool WebView::isJumpWithinPage(const web::PageRequest& request) const {
    const std::string_view document = web::withoutFragment(request.url);
    // The second inequality asks for a "#" in the request: from "a.html#x", "a.html#y" is a jump,
    // but plain "a.html" is a full load.
    return page_ && !request.html && document != request.url &&
           document == web::withoutFragment(history_[historyIndex_].url);
}

void WebView::arrive(const web::PageRequest& request, std::optional<std::size_t> revisited) {
    // A new address drops what lay ahead: with 5 entries and index 1 the history shrinks to 3, and
    // the request becomes entry 2. A revisited one overwrites its own entry, so the address that
    // redirects led to is kept.
    if (!revisited)
        history_.resize(history_.empty() ? 1 : historyIndex_ + 2);
    historyIndex_ = revisited.value_or(history_.size() - 1);
    history_[historyIndex_] = request;
    pendingAnchor_ = web::fragmentOf(request.url);
    layoutDirty_ = true;
    notify(onDidFinishLoading_, request.url);
}

void WebView::notify(const Callback& callback, const std::string& url) {
    // Holds the view until the callback returns, since that may release the last other reference.
    const RefPtr<WebView> self(this);
    // Called on a copy, since it may replace itself.
    if (callback)
        Callback{callback}(this, url);
}

void WebView::followLinkAt(Vec2 worldPoint) {
    updateLayout();
    const Vec2 point = convertToNodeSpace(worldPoint);
    // Node space counts up from the bottom, the page down from its top. In a view 300 high at
    // scale 1.5, a tap at y 240 is 60 points or 40 CSS pixels below the top; scrolled by 100, it
    // hits the page at 140.
    const std::optional<std::string> link =
        page_->findLink(scroll_ + Vec2(point.x, contentSize_.height - point.y) / pageScale_, scroll_);
    if (!link)
        return;
    // A jump within the page passes even where mayReach says no. For other unreachable links
    // mayStart is still asked, so that an address of the interface scheme gets to its callback.
    if (web::mayReach(history_[historyIndex_].url, *link) || isJumpWithinPage({*link}))
        navigate({*link});
    else if (mayStart(*link))
        log("WebView: a link leads to an address that the page may not open");
}

void WebView::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    // The first step is measured from where the touch began, so the distance spent on reaching the
    // threshold is scrolled too. Once set, dragging_ stays on even if the finger returns.
    const Vec2 from = dragging_ ? touch->getPreviousLocation() : getTouchBeganPosition();
    dragging_ |= (touch->getLocation() - from).length() > kDragThreshold;
    if (dragging_) {
        const Vec2 moved = convertTouchToNodeSpace(touch) - convertToNodeSpace(from);
        // The page follows the finger: moving right lowers x, and moving up, which is positive in
        // node space, raises y.
        scrollTo(getScrollPosition() + Vec2(-moved.x, moved.y) / pageScale_);
    }
}

void WebView::releaseUpEvent() {
    // The exchange comes first, so the flag is cleared even without a page. A release that ends a
    // drag follows no link.
    if (!std::exchange(dragging_, false) && page_)
        followLinkAt(getTouchEndPosition());
    Widget::releaseUpEvent();
}

void WebView::cancelUpEvent() {
    dragging_ = false;
    Widget::cancelUpEvent();
}

void WebView::onWheel(EventMouse& event) {
    if (!accepts(event.getLocation(), Camera::getVisitingCamera()))
        return;
    scrollTo(getScrollPosition() + Vec2(event.getScroll().x, -event.getScroll().y) * kWheelStep / pageScale_);
    event.stopPropagation();
}

Vec2 WebView::getScrollPosition() {
    updateLayout();
    return scroll_;
}

void WebView::scrollTo(Vec2 position) {
    const Size range = pageSize_ - contentSize_ / pageScale_;
    // The maximum is applied last, so a page smaller than the view, with a negative range, stays
    // at 0. A page 800 high in a view of 300 points at scale 1.5 shows 200 and scrolls up to 600.
    position = {std::max(std::min(position.x, range.width), 0.0f), std::max(std::min(position.y, range.height), 0.0f)};
    pictureDirty_ |= std::exchange(scroll_, position) != position;
}

void WebView::setScalesPageToFit(bool fit) {
    layoutDirty_ |= std::exchange(scalesPageToFit_, fit) != fit;
}

void WebView::onSizeChanged() {
    Widget::onSizeChanged();
    layoutDirty_ = pictureDirty_ = true;
}

void WebView::updateLayout() {
    // The flag is tested last, so it stays set until there are both a page and a width to lay out
    // for.
    if (!page_ || contentSize_.width <= 0 || !std::exchange(layoutDirty_, false))
        return;
    // A view 840 points wide gets scale 2 and a page laid out 420 wide.
    pageScale_ = scalesPageToFit_ ? contentSize_.width / kPhoneWidth : 1;
    pageSize_ = page_->layOut({scalesPageToFit_ ? kPhoneWidth : contentSize_.width, contentSize_.height / pageScale_});
    // A page that cannot be so narrow is laid out again at the width it took: if that is 600, the
    // scale falls to 1.4 and the whole width fits.
    if (scalesPageToFit_ && pageSize_.width > kPhoneWidth) {
        pageScale_ = contentSize_.width / pageSize_.width;
        pageSize_ = page_->layOut({pageSize_.width, contentSize_.height / pageScale_});
    }
    // Taken once, so a later change of size keeps the reader's place. An empty anchor means the
    // top; an unknown one changes nothing.
    if (const auto anchor = std::exchange(pendingAnchor_, std::nullopt))
        scroll_.y = anchor->empty() ? 0 : page_->findAnchor(*anchor).value_or(scroll_.y);
    // Clamps the position to the new page size. It marks the picture only if the position changes,
    // hence the line after it.
    scrollTo(scroll_);
    pictureDirty_ = true;
}

// The page is painted with the screen's own pixels, so that its text is sharp in a window of any size.
void WebView::adaptRenderers() {
    updateLayout();
    const Size exact = contentSize_ * director_->getGLView()->getScaleX();
    const Size pixels(std::max(std::round(exact.width), 1.0f), std::max(std::round(exact.height), 1.0f));
    if (std::exchange(pictureDirty_, false) || pixels != canvas_.getBounds().size)
        repaint(pixels);
}

void WebView::repaint(Size pixels) {
    const bool resized = pixels != canvas_.getBounds().size;
    canvas_.clear(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    if (page_ && contentSize_.width > 0) {
        // The factor is canvas pixels for each CSS pixel: scale 2 and 840 points on 1260 pixels
        // give 3.
        page_->paint(canvas_, scroll_, pageScale_ * pixels.width / contentSize_.width);
        paintScrollBar();
    }
    if (resized) {
        const auto texture = makeRef<Texture2D>();
        if (!texture->initWithData(canvas_.getBytes(), PixelFormat::RGBA8888, canvas_.getWidth(), canvas_.getHeight()))
            return;
        picture_->setTexture(texture);
        picture_->setTextureRect({Vec2(), texture->getContentSize()});
    } else {
        picture_->getTexture()->updateWithData(canvas_.getBytes(), 0, 0, canvas_.getWidth(), canvas_.getHeight());
    }
    // Whole pixels rarely match the view's exact size, so the sprite is stretched to it.
    const Size shown = picture_->getContentSize();
    picture_->setScale(contentSize_.width / shown.width, contentSize_.height / shown.height);
}

void WebView::paintScrollBar() {
    const float visible = contentSize_.height / pageScale_;
    // Beyond this test the scroll range exceeds 1, so the division for the bar's top cannot be by
    // zero.
    if (pageSize_.height <= visible + 1)
        return;
    const Size area = canvas_.getBounds().size;
    const float point = area.width / contentSize_.width;
    const Size bar(kScrollBarWidth * point,
                   std::max(area.height * visible / pageSize_.height, kShortestScrollBar * point));
    // On a canvas 600 high, with 300 of 1200 CSS pixels visible, the bar is 150 high; at the last
    // position, 900, its top is at 450 and its foot meets the canvas edge.
    const float top = (area.height - bar.height) * scroll_.y / (pageSize_.height - visible);
    canvas_.fill({Vec2(area.width - 1.5f * bar.width, top), bar}, kScrollBarColor, bar.width);
}

void WebView::copySpecialProperties(Widget* model) {
    // The clone gets the callbacks, but page and history stay with the model.
    if (const auto* view = dynamic_cast<const WebView*>(model)) {
        onShouldStartLoading_ = view->onShouldStartLoading_;
        onDidFinishLoading_ = view->onDidFinishLoading_;
        onDidFailLoading_ = view->onDidFailLoading_;
        onJSCallback_ = view->onJSCallback_;
    }
}

} // namespace rill::experimental::ui
