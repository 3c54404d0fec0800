/*
 * Loads pages into a web view from resources, strings and a small HTTP server, then checks
 * callbacks, pixels, scrolling and history. Both loading callbacks write their result into one
 * string, which awaitOutcome waits for, returns and clears, so each load has to be awaited before
 * the next one starts. The server runs on a thread of its own and only in the tests that call
 * serve. Two plain tests cover resolving addresses and turning received bytes into HTML.
 */
#include "engine/webview/WebView.h"

#include "engine/io/FileUtils.h"
#include "engine/webview/Html.h"
#include "engine/webview/Url.h"
#include "tests/support/EngineTest.h"

#include <httplib.h>

#include <thread>

namespace rill::experimental::ui {
namespace {

using test::isNear;

/// A link that fills the top 100 pixels of its page.
std::string linkTo(const std::string& url) {
    // The body is left open so that a caller can append more markup. The address goes in unescaped
    // and must not contain a single quote.
    return "<body style='margin:0'><a style='display:block;height:100px' href='" + url + "'>link</a>";
}

class WebViewTest : public test::EngineTest {
protected:
    static constexpr Vec2 kNearTop{50, 390};

    // The view covers the window exactly, and window heights count upwards: a point at y shows the
    // page at 400 - y. So kNearTop, at 390, is 10 below the top of the page and inside the link.
    WebViewTest() : EngineTest(Size(420, 400)), view_(show(WebView::create())) {
        view_->setContentSize({420, 400});
        view_->setPosition(210, 200);
        view_->setOnDidFinishLoading([this](WebView*, const std::string& url) { outcome_ = "finished " + url; });
        view_->setOnDidFailLoading([this](WebView*, const std::string& url) { outcome_ = "failed " + url; });
        writeImage("html/red.png", 40, 40, Color4B::RED);
    }

    ~WebViewTest() override {
        // The thread returns from listening only once the server is stopped, so the join has to
        // come second. Destroying a thread that is still joinable would end the program.
        server_.stop();
        if (serverThread_.joinable())
            serverThread_.join();
    }

    /// Serves the files of the writable folder, with "old/start" leading to "a.html", and gives its address.
    std::string serve() {
        server_.set_mount_point("/", writable().path());
        server_.Get("/old/start", [](const auto&, httplib::Response& answer) { answer.set_redirect("/a.html"); });
        server_.set_keep_alive_max_count(1);
        // Binding here, before the thread starts, gives the port to this function at once; the
        // thread then only has to listen.
        const int port = server_.bind_to_any_port("127.0.0.1");
        serverThread_ = std::thread([this] { server_.listen_after_bind(); });
        stepUntil([this] { return server_.is_running(); });
        return "http://127.0.0.1:" + std::to_string(port) + '/';
    }

    std::string awaitOutcome() {
        EXPECT_EQ(outcome_, "") << "no callback comes from inside the call";
        stepUntil([this] { return !outcome_.empty(); });
        // One more step after the callback, so that the tests can read pixels of the new page.
        step();
        return std::exchange(outcome_, "");
    }

    WebView* view_;
    std::string outcome_;

private:
    httplib::Server server_;
    std::thread serverThread_;
};

TEST(Url, ResolvesReferences) {
    const std::string base = "https://host/a/b.html?q#old";
    // A path drops the query and the fragment of the base, while a bare fragment, as in the next
    // check, keeps the query.
    EXPECT_EQ(web::resolve("../c d.png", base), "https://host/c%20d.png");
    EXPECT_EQ(web::resolve("#new", base), "https://host/a/b.html?q#new");
    EXPECT_EQ(web::resolve("//other/x#y", base), "https://other/x#y");
    // The "#" in the folder name has to be escaped on the way to an address, or the rest of the
    // path would be read as a fragment.
    EXPECT_EQ(web::fileOfUrl(web::resolve("a.css", web::urlOfFile("my docs/#1/index.html"))), "my docs/#1/a.css");
    EXPECT_EQ(web::fileOfUrl(web::resolve("../a.css", web::urlOfFile("/x/y/z.html"))), "/x/a.css");
    // A folder of the resources, and a full path.
    EXPECT_EQ(web::urlOfFile("docs/my page"), "resource://bundle/docs/my%20page");
    EXPECT_EQ(web::urlOfFile("/x/y/"), "file:///x/y/");
}

TEST(Html, HeedsTheTypeAndTheCharacterSet) {
    EXPECT_EQ(web::toHtml("<p>\x82\xa0", "text/html; Charset=\"Shift_JIS\"; x=y"), "<p>あ");
    // A byte that is not valid UTF-8 passes through unchanged, and an unknown character set in the
    // next check does not stop the conversion either.
    EXPECT_EQ(web::toHtml("<p>\xff.", "text/html;charset=UTF-8"), "<p>\xff.");
    EXPECT_EQ(web::toHtml("<p>", "text/plain; charset=unheard-of"), "<pre>&lt;p>");
    EXPECT_EQ(web::toHtml("<p>", ""), "<p>");
}

TEST_F(WebViewTest, ShowsALocalPageWithItsStyleAndImagesAtTheViewsWidth) {
    // The style sheet imports itself and the page names an image that is never written; the load
    // must still end, and as finished.
    resources().writeResource("html/a.css",
                              "@import 'a.css'; body { margin: 0; background: #00f } img { display: block }");
    resources().writeResource("html/a.html", "<link rel=stylesheet href=a.css><img src=red.png><img src=none.png>");
    view_->loadFile("html/a.html");
    EXPECT_EQ(awaitOutcome(), "finished resource://bundle/html/a.html");
    EXPECT_TRUE(isNear(pixelAt({30, 370}), Color4B::RED));
    EXPECT_TRUE(isNear(pixelAt({300, 100}), Color4B::BLUE));

    view_->setContentSize({210, 400});
    view_->setPosition(105, 200);
    view_->setScalesPageToFit(true);
    step();
    // The image of 40 now covers the point 15 from the corner but not the one at 30, as it does
    // when drawn at 20.
    EXPECT_TRUE(isNear(pixelAt({15, 385}), Color4B::RED));
    EXPECT_TRUE(isNear(pixelAt({30, 370}), Color4B::BLUE));
}

TEST_F(WebViewTest, ScrollsByDragWheelAndAnchor) {
    // The page is 100 + 900 + 900 = 1900 high, so in a view of 400 it scrolls by at most 1500, and
    // the anchor lies at 1000.
    const std::string html =
        linkTo("#end") + "<div style='height:900px'></div><a name=end></a><div style='height:900px'>";
    view_->loadData(asBytes(html), "text/html", "utf-8", "https://host.invalid/terms/");
    awaitOutcome();
    drag({50, 310}, {50, 390});
    EXPECT_NEAR(view_->getScrollPosition().y, 80, 1);
    scroll(kNearTop, 5);
    EXPECT_EQ(view_->getScrollPosition().y, 0);
    scroll(kNearTop, -100);
    EXPECT_EQ(view_->getScrollPosition().y, 1500);
    // Back to the top, as the tap below needs the link under it.
    scroll(kNearTop, 100);

    tap(kNearTop);
    EXPECT_EQ(awaitOutcome(), "finished https://host.invalid/terms/#end");
    EXPECT_EQ(view_->getScrollPosition().y, 1000);
    view_->goBack();
    EXPECT_EQ(awaitOutcome(), "finished https://host.invalid/terms/");
    EXPECT_TRUE(view_->canGoForward());
}

TEST_F(WebViewTest, ARemotePageGetsRemoteImagesButNoLocalFiles) {
    const std::string red = FileUtils::getInstance()->fullPathForFilename("html/red.png", 1);
    FileUtils::getInstance()->writeDataToFile(FileUtils::getInstance()->getDataFromFile(red),
                                              writable().path("red.png"));
    // The images span 200 to 240 down the page, which is 160 to 200 in the window, so the tests
    // read at 180. They start at 0, 100 and 200 across; only the one from the server may show.
    writable().write("a.css", "img { position: absolute; top: 200px; width: 40px; height: 40px }");
    writable().write("a.html", "<link rel=stylesheet href=a.css>" + linkTo("file://" + red) +
                                   "<img src=red.png style='left:0'><img src='file://" + red +
                                   "' style='left:100px'>"
                                   "<img src='resource://bundle/html/red.png' style='left:200px'>");
    const std::string url = serve() + "a.html";
    view_->loadURL(url);
    EXPECT_EQ(awaitOutcome(), "finished " + url);
    EXPECT_TRUE(isNear(pixelAt({20, 180}), Color4B::RED));
    EXPECT_TRUE(isNear(pixelAt({120, 180}), Color4B::WHITE));
    EXPECT_TRUE(isNear(pixelAt({220, 180}), Color4B::WHITE));
    tap(kNearTop);
    // Following the link to a local file gives no callback at all, neither finished nor failed.
    step(3);
    EXPECT_EQ(outcome_, "");
}

TEST_F(WebViewTest, LinksStartFromWhereARedirectLedAndAnErrorStatusFails) {
    writable().write("a.html", "<body style='background:#00f'>" + linkTo("gone.html"));
    const std::string site = serve();
    view_->loadURL(site + "old/start#top");
    // The fragment of the requested address survives the redirect. The link then resolves against
    // "a.html", not against "old/", which would give "old/gone.html".
    EXPECT_EQ(awaitOutcome(), "finished " + site + "a.html#top");
    tap(kNearTop);
    EXPECT_EQ(awaitOutcome(), "failed " + site + "gone.html");
    // A failed load leaves the old page on show and adds nothing to the history.
    EXPECT_TRUE(isNear(pixelAt({300, 350}), Color4B::BLUE));
    EXPECT_FALSE(view_->canGoBack());
}

TEST_F(WebViewTest, ReportsWhatCannotBeLoadedEvenWhileHidden) {
    // A copy hears through the same callbacks.
    auto* copy = show(static_cast<WebView*>(view_->clone()));
    copy->loadURL("file:///no/such.html");
    EXPECT_EQ(awaitOutcome(), "failed file:///no/such.html");

    view_->setVisible(false);
    for (const std::string url : {"http://127.0.0.1:1/", "file:///no/such.html", "gopher://host/", ""}) {
        view_->loadURL(url);
        EXPECT_EQ(awaitOutcome(), "failed " + url);
    }
    // Removing the view while its load is under way must silence the callback.
    view_->loadURL("http://127.0.0.1:1/");
    view_->removeFromParent();
    step(3);
    EXPECT_EQ(outcome_, "");
}

TEST_F(WebViewTest, TheOwnerMayRefuseOrTakeOverALink) {
    view_->setJavascriptInterfaceScheme("app");
    view_->setOnJSCallback([this](WebView*, const std::string& url) { outcome_ = url; });
    view_->loadHTMLString(linkTo("app://close"));
    awaitOutcome();
    // The refusal keeps the first page and its link in place. The "app" link still reaches its own
    // callback, although this one answers false to everything.
    view_->setOnShouldStartLoading([](WebView*, const std::string&) { return false; });
    view_->loadHTMLString("another page");
    step(3);
    EXPECT_EQ(outcome_, "");
    tap(kNearTop);
    step();
    EXPECT_EQ(outcome_, "app://close");
}

} // namespace
} // namespace rill::experimental::ui
