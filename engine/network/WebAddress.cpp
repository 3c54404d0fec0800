/*
 * Splits a URL with libcurl's parser and keeps only what tells an http or https destination apart.
 */
#include "engine/network/WebAddress.h"

#include "engine/core/Ascii.h"

#include <curl/curl.h>

#include <memory>

namespace rill::network {

std::optional<WebAddress> WebAddress::parse(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (url.find('\0') != std::string::npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;

    const auto part = [&parsed](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        // libcurl allocates the text and curl_free must release it; a part that cannot be read
        // becomes an empty string.
        const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
        return std::string(text ? text : "");
    };
    const std::string scheme = part(CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https")
        return std::nullopt;
    return WebAddress{scheme == "https", lowerCase(part(CURLUPART_HOST)), part(CURLUPART_PATH)};
}

} // namespace rill::network
