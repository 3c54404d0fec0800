#include "engine/io/FileUtils.h"
#include "engine/io/WholeFile.h"
#include "server/protocol/Paths.h"
#include "server/services/Services.h"

#include <charconv>

namespace bramfin::server {
namespace {

/// When the news last changed. A later time lights the TV's lamp again.
constexpr std::int64_t kNewsTimestamp = 1'767'225'600;

constexpr std::pair<std::string_view, const char*> kContentTypes[] = {
    {".html", "text/html; charset=utf-8"}, {".css", "text/css"}, {".png", "image/png"}};

/// A page that a language's part of the site lacks leads to the English one.
constexpr std::pair<std::string_view, std::string_view> kFallbacks[] = {
    {"tollop/help/", "tollop/help/en.html"}, {"tollop/news/", "tollop/news/en.html"},
    {"tollop/fr/", "tollop/en/index.html"},  {"tollop/it/", "tollop/en/index.html"},
    {"tollop/de/", "tollop/en/index.html"},  {"tollop/es/", "tollop/en/index.html"},
    {"tollop/ko/", "tollop/en/index.html"},  {"tollop/sc/", "tollop/en/index.html"},
    {"tollop/tc/", "tollop/en/index.html"},
};

/// The names that the game gives a country's banner and notice, and the language that each is written in.
constexpr std::pair<std::string_view, std::string_view> kEditionLanguages[] = {
    {"jp", "ja"}, {"ja", "ja"}, {"fr", "fr"},      {"it", "it"},      {"de", "de"},
    {"es", "es"}, {"kr", "ko"}, {"sc", "zh-Hans"}, {"tc", "zh-Hant"},
};

/// The bundle names its files by a digest of their path, so no request can reach outside "site/".
std::optional<Response> findFile(const Config& config, std::string_view name) {
    for (const auto& [extension, contentType] : kContentTypes) {
        if (!name.ends_with(extension))
            continue;
        const std::string storedName = rill::FileUtils::hashedName("site/" + std::string(name));
        const rill::Data content = rill::readWholeFile(config.bundleRoot + '/' + storedName);
        if (!content.isNull())
            return Response{std::string(rill::asText(content)), contentType};
    }
    return std::nullopt;
}

/// Every version up to the current one has the same text.
Response serveTerms(const Config& config, std::string_view name) {
    int version = 0;
    const char* end = name.data() + name.size();
    const std::string_view rest(std::from_chars(name.data(), end, version).ptr, end);
    if (version < 1 || version > config.termsVersion || (rest != "/" && rest != "/kiyaku.html"))
        throw kNotFound;
    return serveSiteFile(config, "tollop/webview/kiyaku.html");
}

/// The language of a country's banner or notice, from the name of that file. English is for every other country.
std::string languageOf(std::string_view name) {
    const std::string_view edition = name.substr(0, name.find('.'));
    for (const auto& [known, language] : kEditionLanguages) {
        if (edition == known)
            return std::string(language);
    }
    return "en";
}

Response serveBanner(const Config& config, std::string_view name, const Request& request) {
    if (name.ends_with(".txt"))
        return {request.origin + "/tollop/help/" + languageOf(name) + ".html", "text/plain"};
    if (name.ends_with(".jpg"))
        return serveSiteFile(config, "tollop/banner_" + languageOf(name) + ".png");
    throw kNotFound;
}

Response serveTvNotice(std::string_view name, const Request& request) {
    if (!name.ends_with(".txt"))
        throw kNotFound;
    json::Object notice = json::ofTexts({{"url", request.origin + "/tollop/news/" + languageOf(name) + ".html"}});
    notice["timestamp"] = json::number(kNewsTimestamp);
    return {json::serialize(notice)};
}

Response serveVersionFile(const Config& config) {
    return {json::serialize(
        {{"version", json::number(config.latestVersion)}, {"terms_version", json::number(config.termsVersion)}})};
}

} // namespace

Response serveSiteFile(const Config& config, std::string_view name) {
    if (auto file = findFile(config, name.empty() ? "tollop/en/index.html" : name))
        return std::move(*file);
    for (const auto& [folder, fallback] : kFallbacks) {
        if (name.starts_with(folder) && name.ends_with(".html") && name != fallback)
            return serveSiteFile(config, fallback);
    }
    throw kNotFound;
}

void addSiteService(Dispatcher& dispatcher) {
    const Config& config = dispatcher.config();
    dispatcher.addFiles("/", [&config](auto name, auto&) { return serveSiteFile(config, name); });
    dispatcher.addFiles(path::kTerms, [&config](auto name, auto&) { return serveTerms(config, name); });
    dispatcher.addFiles(path::kVersionFile, [&config](auto, auto&) { return serveVersionFile(config); });
    dispatcher.addFiles(path::kBanners,
                        [&config](auto name, auto& request) { return serveBanner(config, name, request); });
    dispatcher.addFiles(path::kTvNotices, serveTvNotice);
    // A shared link leads to the front page.
    dispatcher.addFiles(path::kShareLink, [&config](auto name, auto&) {
        if (!name.empty())
            throw kNotFound;
        return serveSiteFile(config, "");
    });
}

} // namespace bramfin::server
