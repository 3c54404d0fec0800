/*
 * Builds page addresses by joining paths to the server address in the current settings. The pages
 * that differ by language take their part from one table, looked up at each call, so a change of
 * language or server shows in the next address.
 */
#include "game/services/web/WebAddress.h"

#include "game/base/LanguageUtils.h"
#include "game/base/Settings.h"
#include "game/base/Text.h"
#include "server/protocol/Paths.h"

namespace bramfin::WebAddress {
namespace {

struct Pages {
    Language language;
    std::string_view helpName;
    std::string_view frontPage;
};

// The English row has to stay, since pagesInForce dereferences its lookup without a check.
constexpr Pages kPages[] = {
    {Language::Japanese, "ja", "/tollop/index.html"},
    {Language::English, "en", "/tollop/en/index.html"},
    {Language::French, "fr", "/tollop/fr/index.html"},
    {Language::Italian, "it", "/tollop/it/index.html"},
    {Language::German, "de", "/tollop/de/index.html"},
    {Language::Spanish, "es", "/tollop/es/index.html"},
    {Language::SimplifiedChinese, "zh-Hans", "/tollop/sc/index.html"},
    {Language::TraditionalChinese, "zh-Hant", "/tollop/tc/index.html"},
    {Language::Korean, "ko", "/tollop/ko/index.html"},
};

const Pages* pagesOf(Language language) {
    for (const Pages& pages : kPages) {
        if (pages.language == language)
            return &pages;
    }
    return nullptr;
}

/// English stands in for any language that is not listed.
const Pages& pagesInForce() {
    const Pages* pages = pagesOf(LanguageUtils::getLanguageType());
    return pages ? *pages : *pagesOf(Language::English);
}

} // namespace

std::string of(std::string_view path) {
    const std::string& base = Settings::current().serverUrl;
    // Strips every trailing slash, as the path brings its own: "host//" becomes "host". If the
    // base is empty or all slashes, the search gives npos, npos + 1 wraps to 0, and the path is
    // returned alone.
    return base.substr(0, base.find_last_not_of('/') + 1).append(path);
}

std::string getHelpPageUrl() {
    return of(format("/tollop/help/%s.html", pagesInForce().helpName));
}

std::string getCommerceNoticeUrl() {
    return of("/tollop/webview/asct.html");
}

std::string getProductPageUrl() {
    return of(pagesInForce().frontPage);
}

std::string getShareUrl() {
    return of(path::kShareLink);
}

std::string getSupportPageUrl() {
    return getProductPageUrl() + "#faq";
}

// A desktop game has no store page of its own: its versions and their news are on the product page.
std::string getStorePageUrl(std::string_view query) {
    // The query has to come before the "#", because whatever follows that sign belongs to the
    // anchor.
    std::string url = getProductPageUrl();
    if (!query.empty())
        url.append("?").append(query);
    return url + "#updates";
}

} // namespace bramfin::WebAddress
