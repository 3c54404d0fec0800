#pragma once

#include "game/app/web/PageView.h"
#include "game/ui/Layout.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

/// One web page, or one HTML file of the game, under a header with a close button. It is pushed over another screen,
/// which comes back as it was.
class WebviewBaseScene : public BaseScene {
public:
    /// A page is an address, or with `localFile` the path of one of the game's files; the header is brown unless
    /// `blueHeader`.
    static rill::Scene* createScene(std::string_view page, bool localFile, bool blueHeader) {
        return makeScene<WebviewBaseScene>(page, localFile, blueHeader);
    }
    static void push(std::string_view page, bool localFile = false, bool blueHeader = false);

    ~WebviewBaseScene() override;
    using BaseScene::init;
    bool init(std::string_view page, bool localFile, bool blueHeader);
    void onEnterTransitionDidFinish() override;

    /// The screen below may have popups open, so this one claims the back key as a popup would.
    void onKeyReleased(rill::EventKeyboard::KeyCode key, rill::Event* event) override;

    /// Takes the busy indicator away and goes back to the screen below.
    void close();

private:
    void onBackKey() override { close(); }
    void failedLoad();

    const VisibleArea visible_; ///< As the window showed it when the screen was made.
    std::string page_;
    bool localFile_ = false;
    bool backKeyInProgress_ = false;
    WebView* webView_ = nullptr;
    Node* closeMenu_ = nullptr;
    /// A second pop would take the screen below away too.
    bool closing_ = false;
};

} // namespace bramfin
