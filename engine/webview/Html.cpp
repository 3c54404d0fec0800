/*
 * Brings a document to UTF-8 first and then, if it is plain text, escapes it into HTML. The
 * overload for a content type splits that into type and encoding and calls the other.
 */
#include "engine/webview/Html.h"

#include "engine/core/Ascii.h"

#include <iconv.h>

#include <cstdint>

namespace rill::web {
namespace {

constexpr std::size_t kMaxBytesPerCharacter = 4;

std::string toUtf8(std::string text, const std::string& encoding) {
    if (encoding.empty() || encoding == "utf-8")
        return text;
    iconv_t converter = iconv_open("UTF-8", encoding.c_str());
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        return text;
    // A UTF-8 character takes at most 4 bytes, so this leaves room even if each input byte is a
    // character. What `iconv` did not fill is cut off below.
    std::string converted(kMaxBytesPerCharacter * text.size(), '\0');
    char* in = text.data();
    char* out = converted.data();
    std::size_t inLeft = text.size();
    std::size_t outLeft = converted.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    converted.resize(converted.size() - outLeft);
    return converted;
}

std::string plainTextAsHtml(std::string_view text) {
    std::string html = "<pre>";
    // Escaping these two is enough to keep text from starting a tag or an entity.
    for (const char c : text)
        html += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
    return html;
}

std::string_view firstWord(std::string_view text) {
    return text.substr(0, text.find_first_of("; "));
}

} // namespace

std::string toHtml(std::string_view document, std::string_view mimeType, std::string_view encoding) {
    const std::string text = toUtf8(std::string(document), lowerCase(std::string(encoding)));
    return mimeType == "text/plain" ? plainTextAsHtml(text) : text;
}

std::string toHtml(std::string_view document, std::string_view contentType) {
    constexpr std::string_view kCharset = "charset=";
    std::string type = lowerCase(std::string(contentType));
    // With the case and quotes gone, `text/html; charset="Shift_JIS"` gives "text/html" and
    // "shift_jis".
    std::erase(type, '"');
    const std::size_t charset = type.find(kCharset);
    const std::string encoding = charset != type.npos ? type.substr(charset + kCharset.size()) : "";
    return toHtml(document, firstWord(type), firstWord(encoding));
}

} // namespace rill::web
