/*
 * Fetches the terms of use, shows them in a web view and lets the player agree or decline.
 * startLoading gets the HTML with the game's own HTTP client and hands it to the web view, whose
 * finish handler, didLoad, reveals the page and the buttons. The first finished load also
 * schedules a jump to the player's section, and that second load comes back through didLoad.
 * Failures give an alert retry as its callback, and retry runs startLoading again after a growing
 * wait.
 */
#include "game/app/web/TermsLayer.h"

#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "game/base/Text.h"
#include "game/data/system/SystemData.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/web/VersionManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/HudLayer.h"
#include "server/protocol/ErrorCodes.h"

namespace bramfin {
namespace {

using namespace rill::network;

constexpr float kMoment = 0.2f;

constexpr const char* kLoadFailed = error::kUnexplained;

} // namespace

// The country is tested first, so "JP" with French gives "#ja", while "CA" with French gives
// "#fr". Japanese or Korean read elsewhere falls to the default, "#en".
std::string_view termsSection(std::string_view country, Language language) {
    if (country == "JP")
        return "#ja";
    if (country == "KR")
        return "#kr";
    switch (language) {
    case Language::TraditionalChinese:
        return "#tc";
    case Language::French:
        return "#fr";
    case Language::Italian:
        return "#it";
    case Language::German:
        return "#de";
    case Language::Spanish:
        return "#es";
    case Language::SimplifiedChinese:
        return "#sc";
    default:
        return "#en";
    }
}

TermsLayer* TermsLayer::showOn(Node* screen, int z, Callback onAgreed) {
    auto* layer = place(screen, create(), {}, z);
    layer->setCallback(std::move(onAgreed));
    layer->scheduleOnce([layer](float) { layer->startLoading(); }, kMoment, "showTerms");
    return layer;
}

// The centre is worked out from the two members before it, which the class declares first and so
// initialises first. An origin of (0, 0) and a size of 640 by 1136 give (320, 568).
TermsLayer::TermsLayer()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      centerPosition_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

bool TermsLayer::init() {
    if (!Layer::init())
        return false;
    swallowTouches(this);
    place(this, rill::LayerColor::create(Color4B(palette::kWhite)), {});

    Sprite* header = place(this, sprite("images/signup_terms_header.png"), {centerPosition_.x, 1104}, 1);
    place(header, bodyLabel(text("term_title", "利用規約の同意"), 28, palette::kWhite), {427, 31});
    Sprite* footer = place(this, sprite("images/signup_terms_footer.png"), {centerPosition_.x, 137}, 1);
    place(footer, bodyLabel(text("term_desc", "上記「利用規約」に\n同意しますか？"), 26), {426, 195});

    // 798 high about y 673; as wide as the window, even once it is resized. It keeps to secure pages.
    constexpr float kPageY = 673, kPageHeight = 798;
    // The edges come to 673 - 399 = 274 and 673 + 399 = 1072. addPageView places the view by its
    // bottom edge; the next two lines hold the same area by its centre.
    webView_ = addPageView(this, kPageY - kPageHeight / 2, kPageY + kPageHeight / 2, {}, {});
    webView_->setAnchorPoint(anchor::kCenter);
    webView_->setPosition({centerPosition_.x, kPageY});
    // These take the place of the handlers that addPageView set, so didLoad and failedLoad have to
    // hide the busy indicator themselves, and didLoad has to show the view.
    webView_->setOnDidFinishLoading([this](WebView*, const std::string&) { didLoad(); });
    webView_->setOnDidFailLoading([this](WebView*, const std::string&) { failedLoad(kLoadFailed); });
    addButtons(footer);
    return true;
}

void TermsLayer::addButtons(Node* footer) {
    const auto answer = [](std::string_view caption, const OnTap& onTap) {
        auto* button = MenuItemFile::createScale9(skin::kSquareButton, {238, 98}, onTap);
        place(button, LabelUtil::addOutlineBehind(outlinedLabel(caption, 30, palette::kGreenOutline)), {120, 51});
        button->setVisible(false);
        return button;
    };
    // The menu holds nothing but the two answers: didLoad shows all its children, and onExit reads
    // the first to tell whether a page has come.
    menu_ = place(footer, rill::Menu::create(), Vec2::ZERO);
    place(menu_, repeatable(answer(text("term_cancel", "いいえ"), [this] { tapCancel(); })), {298, 80});
    place(menu_, answer(text("term_ok", "はい"), [this] { agree(); }), {554, 80});
}

void TermsLayer::startLoading() {
    constexpr int kOk = 200;
    if (!NetworkUtil::isReachable()) {
        HudLayer::hide();
        webView_->setVisible(false);
        return ConnectionUtils::showConnectionError([this] { retry(); });
    }
    HudLayer::show();
    auto* request = HttpRequest::create(HttpRequest::Type::Get, VersionManager::getInstance()->getTermsPageUrl());
    // An answer that comes after the player has left the layer is dropped, so that no alert stands over the next
    // screen.
    request->setResponseCallback([self = RefPtr(this)](HttpClient*, HttpResponse* response) {
        if (!self->isRunning())
            return;
        if (!response || response->getResponseCode() != kOk)
            return self->failedLoad(kLoadFailed);
        // The base address lets relative links in the HTML resolve as if the page had been loaded
        // from there.
        self->webView_->loadData(rill::asBytes(rill::network::textOf(response->getResponseData())), "text/html",
                                 "UTF-8", VersionManager::getInstance()->getTermsBaseUrl());
    });
    HttpClient::getInstance()->enableCookies();
    HttpClient::getInstance()->send(request);
}

void TermsLayer::onExit() {
    // The page that would take the busy indicator away is never going to come.
    if (!menu_->getChildren().front()->isVisible())
        HudLayer::hide();
    Layer::onExit();
}

void TermsLayer::didLoad() {
    HudLayer::hide();
    webView_->setVisible(true);
    for (Node* item : menu_->getChildren())
        item->setVisible(true);
    // The exchange returns the old value: false on the first load, which goes on to the jump, and
    // true on the load that the jump causes. Without this, each load would schedule another.
    if (std::exchange(didJump_, true))
        return;
    scheduleOnce(
        [this](float) {
            webView_->loadURL(VersionManager::getInstance()->getTermsBaseUrl().append(
                termsSection(SystemData().getCountry(), LanguageUtils::getLanguageType())));
        },
        kMoment, "jump");
}

void TermsLayer::failedLoad(const std::string& errorCode) {
    HudLayer::hide();
    webView_->setVisible(false);
    const std::string message =
        errorCode == error::kNoAnswer
            ? text("register_error",
                   "ユーザー登録に\nインターネット通信が必要です。\n通信状況を確認して、\n再度お試しください。")
            : format(text("common_error_message", "エラーが発生しました。\n通信状態を確認して、\n少し時間をおいてから\n"
                                                  "お試しください。\nサポート番号: %s"),
                     errorCode);
    AlertView::create()->showWithCallback(text("connection_error_title", "通信エラー"), message, [this] { retry(); });
}

void TermsLayer::retry() {
    webView_->setVisible(false);
    HudLayer::show();
    // The count goes up before it is used and is not reset, so the waits are 1, 2, 3 and so on.
    scheduleOnce([this](float) { startLoading(); }, static_cast<float>(++retryCount_), "retry");
}

void TermsLayer::tapCancel() {
    webView_->setVisible(false);
    AlertView::create()->showWithCallback(
        text("term_disagree_popup_title", "注意"),
        text("term_disagree_popup_body", "利用規約に同意できない場合は\n本アプリを遊ぶことはできません"),
        [this] { webView_->setVisible(true); });
}

void TermsLayer::agree() {
    // The callback may remove the layer, and this reference keeps callback_ alive while it runs.
    const RefPtr alive = this;
    unschedule("jump"); // It would show the page again.
    webView_->setVisible(false);
    callIfSet(callback_);
}

void whenTermsVersionIsKnown(Node* owner, const Callback& onKnown, Callback onErrorClosed) {
    auto* versions = VersionManager::getInstance();
    if (versions->isFetched())
        return onKnown();
    if (!NetworkUtil::isReachable())
        return ConnectionUtils::showConnectionError(std::move(onErrorClosed));
    HudLayer::show();
    // The answer may come after this function has returned, so the callbacks are captured as
    // copies, and the reference to the owner keeps it valid for the isRunning test.
    versions->checkUpdate([=, owner = RefPtr(owner)](bool ok, const std::string& errorCode) {
        // Done before the test, so that the indicator goes even when the owner has stopped
        // running.
        HudLayer::hide();
        if (owner->isRunning())
            ok ? onKnown() : APIUtils::showError(errorCode, onErrorClosed);
    });
}

} // namespace bramfin
