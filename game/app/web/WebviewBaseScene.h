#pragma once

#include "game/app/web/PageView.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

/// One web page, or one HTML file of the game, under a header with a close button. It is pushed over another screen,
/// which comes back as it was.
class WebviewBaseScene : public BaseScene {
public:
    enum class Source { Address, LocalFile };
    enum class Header { Brown, Blue };

    static rill::Scene* createScene(std::string_view page, Source source, Header header) {
        return makeScene<WebviewBaseScene>(page, source, header);
    }
    static void push(std::string_view page, Source source = Source::Address, Header header = Header::Brown);

    ~WebviewBaseScene() override;
    using BaseScene::init;
    bool init(std::string_view page, Source source, Header header);
    void onEnterTransitionDidFinish() override;

    /// The screen below may have popups open, so this one claims the back key as a popup would.
    void onKeyReleased(rill::EventKeyboard::KeyCode key, rill::Event* event) override;

private:
    void onBackKey() override { close(); }
    void failedLoad();
    void close();

    std::string page_;
    Source source_ = Source::Address;
    WebView* webView_ = nullptr;
    bool closing_ = false;
};

} // namespace bramfin
