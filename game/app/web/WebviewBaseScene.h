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

    /// Takes the busy indicator away and goes back to the screen below.
    void close();

private:
    void onBackKey() override { close(); }
    void failedLoad();

    std::string page_;
    Source source_ = Source::Address;
    bool backKeyInProgress_ = false;
    WebView* webView_ = nullptr;
    Node* closeMenu_ = nullptr;
    /// A second pop would take the screen below away too.
    bool closing_ = false;
};

} // namespace bramfin
