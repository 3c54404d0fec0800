/*
 * Takes addresses apart, resolves them against the page they stand on, and maps file names to
 * addresses and back. Resolving relative addresses is left to curl's URL parser, with fragments
 * kept out of it and put back afterwards. `encode` and `decode` do the escaping, so that
 * `fileOfUrl` undoes `urlOfFile`.
 */
#include "engine/webview/Url.h"

#include "engine/core/Ascii.h"
#include "engine/core/StringUtils.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace rill::web {
namespace {

constexpr std::string_view kFilePrefix = "file://";
constexpr std::string_view kResourcePrefix = "resource://bundle/";

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string decode(std::string_view text) {
    // curl takes a length of 0 as a request to measure the text itself, but a view need not end in
    // a null.
    if (text.empty())
        return {};
    const CurlText decoded(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), nullptr), curl_free);
    return decoded ? decoded.get() : "";
}

/// Escapes blanks and what lies outside ASCII, and the characters named as well.
std::string encode(std::string_view text, std::string_view reserved = {}) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A percent sign passes unless reserved, so `a b%20c` becomes `a%20b%20c` and nothing is
        // escaped twice.
        if (byte <= ' ' || byte > '~' || reserved.find(c) != reserved.npos)
            encoded += StringUtils::format("%%%02X", byte);
        else
            encoded += c;
    }
    return encoded;
}

} // namespace

std::string schemeOf(std::string_view url) {
    // A colon counts only before any slash, question mark or hash: `a/b:c` has no scheme.
    const std::size_t end = url.find_first_of(":/?#");
    return end != url.npos && url[end] == ':' ? lowerCase(std::string(url.substr(0, end))) : "";
}

std::string_view withoutFragment(std::string_view url) {
    return url.substr(0, url.find('#'));
}

std::string fragmentOf(std::string_view url) {
    return decode(url.substr(std::min(withoutFragment(url).size() + 1, url.size())));
}

std::string resolve(std::string_view reference, std::string_view base) {
    if (!schemeOf(reference).empty())
        return encode(reference);
    const std::string_view target = withoutFragment(reference);
    const std::string fragment(reference.substr(target.size()));
    const std::string page(withoutFragment(base));
    if (target.empty())
        return page + fragment;

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* whole = nullptr;
    // The first call sets the base, and the second resolves the target against it. The flag lets
    // curl accept schemes it does not know, such as that of bundled resources.
    if (curl_url_set(url.get(), CURLUPART_URL, page.c_str(), CURLU_NON_SUPPORT_SCHEME) ||
        curl_url_set(url.get(), CURLUPART_URL, encode(target).c_str(), CURLU_NON_SUPPORT_SCHEME) ||
        curl_url_get(url.get(), CURLUPART_URL, &whole, 0))
        return {};
    return CurlText(whole, curl_free).get() + fragment;
}

bool isRemote(std::string_view url) {
    const std::string scheme = schemeOf(url);
    return scheme == "http" || scheme == "https";
}

bool isLocal(std::string_view url) {
    return url.starts_with(kFilePrefix) || url.starts_with(kResourcePrefix);
}

// A page from the network cannot reach local files, and other schemes, such as `mailto`, are out
// of reach for every page.
bool mayReach(std::string_view pageUrl, std::string_view url) {
    return isRemote(url) || (isLocal(url) && isLocal(pageUrl));
}

std::string urlOfFile(std::string_view name) {
    return std::string(name.starts_with('/') ? kFilePrefix : kResourcePrefix) + encode(name, "%#?");
}

std::string fileOfUrl(std::string_view url) {
    // Expects an address that `isLocal` accepts. The cut below comes before decoding, so a name
    // like `a#b`, escaped as `a%23b`, survives whole.
    url.remove_prefix(url.starts_with(kFilePrefix) ? kFilePrefix.size() : kResourcePrefix.size());
    return decode(url.substr(0, url.find_first_of("?#")));
}

} // namespace rill::web
