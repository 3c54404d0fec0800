#include "game/app/web/TermsLayer.h"

#include "engine/network/HttpClient.h"
#include "game/base/Text.h"
#include "game/data/system/SystemData.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/web/VersionManager.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/HudLayer.h"

namespace bramfin {
namespace {

using namespace rill::network;

constexpr float kMoment = 0.2f;

/// Japan and Korea have terms of their own, whatever the language; elsewhere their languages read the English ones.
std::string_view sectionOfPlayer() {
    static const std::map<std::string, std::string_view> byCountry{{"JP", "#ja"}, {"KR", "#kr"}};
    static const std::map<Language, std::string_view> byLanguage{
        {Language::TraditionalChinese, "#tc"},
        {Language::French, "#fr"},
        {Language::Italian, "#it"},
        {Language::German, "#de"},
        {Language::Spanish, "#es"},
        {Language::SimplifiedChinese, "#sc"},
    };
    if (const auto found = byCountry.find(SystemData().getCountry()); found != byCountry.end())
        return found->second;
    const auto found = byLanguage.find(LanguageUtils::getLanguageType());
    return found != byLanguage.end() ? found->second : "#en";
}

} // namespace

TermsLayer* TermsLayer::showOn(Node* screen, int z, Callback onAgreed) {
    auto* layer = place(screen, create(), {}, z);
    layer->setCallback(std::move(onAgreed));
    layer->scheduleOnce([layer](float) { layer->startLoading(); }, kMoment, "showTerms");
    return layer;
}

bool TermsLayer::init() {
    if (!Layer::init())
        return false;
    swallowTouches(this);
    place(this, rill::LayerColor::create(Color4B(palette::kWhite)), {});
    webView_ = addPageView(
        this, 274, 1072, [this] { didLoad(); }, [this] { failedLoad(); });

    Sprite* header = place(this, sprite("images/signup_terms_header.png"), {kScreenCenter.x, 1104}, 1);
    place(header, fit(bodyLabel(text("term_title", "利用規約の同意"), 28, palette::kWhite), 560), {427, 31});
    Sprite* footer = place(this, sprite("images/signup_terms_footer.png"), {kScreenCenter.x, 137}, 1);
    place(footer, fit(bodyLabel(text("term_desc", "上記「利用規約」に\n同意しますか？"), 26), 580), {426, 195});
    addButtons(footer);
    return true;
}

void TermsLayer::addButtons(Node* footer) {
    const auto answer = [](std::string_view caption, const OnTap& onTap) {
        return squareGreenButton(caption, onTap, 30, {120, 51});
    };
    menu_ = place(footer, Node::create(), {});
    menu_->setVisible(false);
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
    request->setResponseCallback([self = RefPtr(this)](HttpClient*, HttpResponse* response) {
        if (!self->isRunning())
            return;
        if (response->getResponseCode() != kOk)
            return self->failedLoad();
        self->webView_->loadData(rill::asBytes(response->getResponseData()), "text/html", "UTF-8",
                                 VersionManager::getInstance()->getTermsBaseUrl());
    });
    HttpClient::getInstance()->enableCookies();
    HttpClient::getInstance()->send(request);
}

void TermsLayer::onExit() {
    if (!menu_->isVisible()) // The page that would take the busy indicator away is never going to come.
        HudLayer::hide();
    Layer::onExit();
}

void TermsLayer::didLoad() {
    menu_->setVisible(true);
    if (std::exchange(didJump_, true))
        return;
    const std::string section = VersionManager::getInstance()->getTermsBaseUrl().append(sectionOfPlayer());
    scheduleOnce([this, section](float) { webView_->loadURL(section); }, kMoment, "jump");
}

void TermsLayer::failedLoad() {
    HudLayer::hide();
    webView_->setVisible(false);
    APIUtils::showErrorMessage(text("connection_error_title", "通信エラー"), "E9999", [this] { retry(); });
}

void TermsLayer::retry() {
    webView_->setVisible(false);
    HudLayer::show();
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
    versions->checkUpdate([=, owner = RefPtr(owner)](bool ok, const std::string& errorCode) {
        HudLayer::hide();
        if (owner->isRunning())
            ok ? onKnown() : APIUtils::showError(errorCode, onErrorClosed);
    });
}

} // namespace bramfin
