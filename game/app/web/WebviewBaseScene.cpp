/*
 * Shows one page under a header with a close button and goes back to the screen below when it is
 * done. init builds the screen, the load starts once the enter transition has finished, and
 * addPageView's handlers reveal the page or call failedLoad. The close button, the back key and
 * the closed alert all end in close, which pops the scene once.
 */
#include "game/app/web/WebviewBaseScene.h"

#include "engine/director/Director.h"
#include "game/base/Text.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/BackkeyManager.h"
#include "game/ui/scene/HudLayer.h"

namespace bramfin {

void WebviewBaseScene::push(std::string_view page, bool localFile, bool blueHeader) {
    rill::Director::getInstance()->pushScene(createScene(page, localFile, blueHeader));
}

WebviewBaseScene::~WebviewBaseScene() {
    // The counterpart of the push in init: the manager must not keep a scene that is gone.
    BackkeyManager::getInstance()->remove(this);
}

bool WebviewBaseScene::init(std::string_view page, bool localFile, bool blueHeader) {
    if (!BaseScene::init())
        return false;
    page_ = page;
    localFile_ = localFile;
    BackkeyManager::getInstance()->push(this);

    place(this, rill::LayerColor::create(Color4B(palette::kWhite)), {});
    Sprite* bar = sprite(blueHeader ? "images/webview_header_blue.png" : "images/webview_header_brown.png");
    const auto& [size, origin, center] = visible_;
    place(this, bar, {center.x, origin.y + size.height}, anchor::kTop);
    webView_ = addPageView(this, 0, bar->getBoundingBox().getMinY(), {}, [this] { failedLoad(); });

    constexpr Vec2 kClosePosition{173, 31};
    // German needs the fit: "Schließen" is 128 wide, more than the plate of 124 that the header draws behind it.
    place(bar, fit(bodyLabel(text("common_close", "とじる"), 26, palette::kWhite), 100), kClosePosition);
    auto* area = Node::create();
    area->setContentSize({100, 30});
    closeMenu_ =
        place(bar, rill::MenuItemSprite::create(area, nullptr, [this](Ref*) { close(); }), kClosePosition)->getParent();
    return true;
}

void WebviewBaseScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // A local file loads without the busy indicator; for an address it stays until a handler of
    // addPageView or close hides it.
    if (localFile_)
        return webView_->loadFile(page_);
    HudLayer::show();
    webView_->loadURL(page_);
}

void WebviewBaseScene::onKeyReleased(rill::EventKeyboard::KeyCode key, rill::Event*) {
    if (key != rill::EventKeyboard::KeyCode::Back || backKeyInProgress_ ||
        !BackkeyManager::getInstance()->isTopPopup(this))
        return;
    // This is not set back, as the key leads to close and the scene goes away; a repeat while it
    // leaves is ignored.
    backKeyInProgress_ = true;
    onBackKey();
}

void WebviewBaseScene::failedLoad() {
    AlertView::create()->showWithCallback(
        text("connection_error_title", "通信エラー"),
        text("connection_disabled_error", "通信状態を確認して、\n少し時間をおいてから\nお試しください"),
        [this] { close(); });
}

void WebviewBaseScene::close() {
    if (std::exchange(closing_, true))
        return;
    HudLayer::hide();
    rill::Director::getInstance()->popScene();
}

} // namespace bramfin
