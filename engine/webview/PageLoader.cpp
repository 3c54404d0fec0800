#include "engine/webview/PageLoader.h"

#include "engine/io/FileUtils.h"
#include "engine/network/HttpClient.h"
#include "engine/webview/Page.h"
#include "engine/webview/Url.h"

namespace rill::web {

using namespace network;

PageLoader::PageLoader(Callback callback) : callback_(std::move(callback)) {}

PageLoader::~PageLoader() = default;

void PageLoader::start(const PageRequest& request) {
    const std::string& url = request.url;
    if (request.html)
        open(request.html, url);
    else if (isRemote(url))
        get(url, [this, url](std::optional<std::string> body) { open(std::move(body), url); });
    else if (isLocal(url) && FileUtils::getInstance()->isFileExist(fileOfUrl(url)))
        open(FileUtils::getInstance()->getStringFromFile(fileOfUrl(url)), url);
    else
        open(std::nullopt, url);
}

void PageLoader::get(const std::string& url, std::function<void(std::optional<std::string>)> onBody) {
    HttpRequest* request = HttpRequest::create(HttpRequest::Type::Get, withoutFragment(url));
    request->setResponseCallback([loader = weak_from_this(), onBody](HttpClient*, HttpResponse* response) {
        if (const auto alive = loader.lock())
            onBody(response->isSucceed() ? std::optional(response->getResponseData()) : std::nullopt);
    });
    HttpClient::getInstance()->send(request);
}

void PageLoader::open(std::optional<std::string> html, const std::string& url) {
    if (!html) {
        callback_(nullptr);
        return;
    }
    page_ = std::make_unique<Page>(std::move(*html), url);
    fetchResources();
}

// A style sheet may ask for more, so this goes round until nothing is missing.
void PageLoader::fetchResources() {
    const std::vector<std::string> wanted = page_->parse();
    outstanding_ = wanted.size();
    for (const std::string& url : wanted) {
        get(url, [this, url](std::optional<std::string> body) {
            page_->supply(url, std::move(body).value_or(""));
            if (--outstanding_ == 0)
                fetchResources();
        });
    }
    if (wanted.empty())
        callback_(std::move(page_));
}

} // namespace rill::web
