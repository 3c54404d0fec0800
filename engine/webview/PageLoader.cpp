/*
 * Turns a request into a finished page, or calls back with null when there is no document to be
 * had. The HTML comes from the request, a local file or the network, and all three ways meet in
 * `open`. From there `fetchResources` alternates between parsing the page and fetching what the
 * parse asks for, until a parse asks for nothing and the page is handed over.
 */
#include "engine/webview/PageLoader.h"

#include "engine/io/FileUtils.h"
#include "engine/network/HttpClient.h"
#include "engine/webview/Html.h"
#include "engine/webview/Page.h"
#include "engine/webview/Url.h"

namespace rill::web {

using namespace network;

namespace {

/// A redirect that names no fragment keeps the one asked for.
std::string finalUrl(const std::string& asked, const HttpResponse& answer) {
    const std::string& reached = answer.getRedirectedUrl();
    if (reached.empty())
        return asked;
    // Asked for `x#top` and sent to `y`, this gives `y#top`; sent to `y#end`, it stays `y#end`.
    return withoutFragment(reached) != reached ? reached : reached + asked.substr(withoutFragment(asked).size());
}

} // namespace

PageLoader::PageLoader(Callback callback) : callback_(std::move(callback)) {}

PageLoader::~PageLoader() = default;

void PageLoader::start(const PageRequest& request) {
    const std::string& url = request.url;
    if (request.html)
        open(*request.html, url);
    else if (isRemote(url))
        openRemote(url);
    else if (isLocal(url) && FileUtils::getInstance()->isFileExist(fileOfUrl(url)))
        open(FileUtils::getInstance()->getStringFromFile(fileOfUrl(url)), url);
    else
        callback_(nullptr);
}

void PageLoader::get(const std::string& url, std::function<void(const HttpResponse*)> onAnswer) {
    constexpr int kFirstErrorStatus = 400;
    HttpRequest* request = HttpRequest::create(HttpRequest::Type::Get, withoutFragment(url));
    // The weak pointer makes an answer that comes after the loader is dropped do nothing, and
    // locking it keeps the `this` that the callers capture valid. The loader must therefore be
    // owned by a shared pointer.
    request->setResponseCallback(
        [loader = weak_from_this(), onAnswer = std::move(onAnswer)](HttpClient*, HttpResponse* response) {
            if (const auto alive = loader.lock())
                onAnswer(response->isSucceed() && response->getResponseCode() < kFirstErrorStatus ? response : nullptr);
        });
    HttpClient::getInstance()->send(request);
}

void PageLoader::openRemote(const std::string& url) {
    get(url, [this, url](const HttpResponse* answer) {
        if (answer)
            open(toHtml(textOf(answer->getResponseData()), answer->getContentType()), finalUrl(url, *answer));
        else
            callback_(nullptr);
    });
}

void PageLoader::open(std::string html, const std::string& url) {
    page_ = std::make_unique<Page>(std::move(html), url);
    fetchResources();
}

// A style sheet may ask for more, so this goes round until nothing is missing.
void PageLoader::fetchResources() {
    const std::vector<std::string> wanted = page_->parse();
    outstanding_ = wanted.size();
    for (const std::string& url : wanted) {
        get(url, [this, url](const HttpResponse* answer) {
            // A resource that fails is supplied empty and still counted, so one missing picture
            // does not keep the page from opening.
            page_->supply(url, answer ? textOf(answer->getResponseData()) : "");
            if (--outstanding_ == 0)
                fetchResources();
        });
    }
    if (wanted.empty())
        callback_(std::move(page_));
}

} // namespace rill::web
