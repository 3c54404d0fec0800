#include "game/app/web/PageView.h"

#include "engine/director/Director.h"
#include "engine/network/WebAddress.h"
#include "game/ui/Layout.h"
#include "game/ui/scene/HudLayer.h"

namespace bramfin {

WebView* addPageView(Node* parent, float bottom, float top, Callback onLoaded, Callback onFailed) {
    auto* view = place(parent, WebView::create(), {kScreenCenter.x, bottom}, anchor::kBottom);
    const auto fitWindow = [view, height = top - bottom] { view->setContentSize({visibleRect().size.width, height}); };
    fitWindow();
    listen(view, rill::Director::kEventProjectionChanged, fitWindow);
    view->setScalesPageToFit(true);
    view->setVisible(false);
    // Only secure pages and the machine's own are opened, so that a link cannot take the view to a page that may have
    // been changed on its way.
    view->setOnShouldStartLoading([](WebView*, const std::string& url) {
        const auto address = rill::network::WebAddress::parse(url);
        return !address || address->isPrivate();
    });

    view->setOnDidFinishLoading([onLoaded = std::move(onLoaded)](WebView* sender, const std::string&) {
        HudLayer::hide();
        sender->setVisible(true);
        callIfSet(onLoaded);
    });
    view->setOnDidFailLoading([onFailed = std::move(onFailed)](WebView*, const std::string&) {
        HudLayer::hide();
        callIfSet(onFailed);
    });
    return view;
}

} // namespace bramfin
