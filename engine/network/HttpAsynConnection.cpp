/*
 * Carries out one HTTP call on a libcurl easy handle and gives the answer as plain values.
 * `startRequest` sets the options and then blocks in `perform`, while libcurl calls back with
 * header lines and body bytes, which gather in `headerFields_` and `result_`. `perform` joins the
 * two once the transfer has ended. Cookies are handed over before the call and collected after it.
 * As the received size is not reset and the result is moved out, one object serves one call.
 */
#include "engine/network/HttpAsynConnection.h"

#include "engine/core/Ascii.h"
#include "engine/io/Base64.h"
#include "engine/io/WholeFile.h"
#include "engine/network/WebAddress.h"

#include <algorithm>
#include <map>

namespace rill::network {
namespace {

using namespace std::string_view_literals;
using Type = HttpRequest::Type;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 16;
constexpr long kStatusOk = 200;
// In the cookie lines that libcurl reads and writes, an expiry of 0 marks a session cookie, so a
// time in the past has to be at least 1.
constexpr std::int64_t kLongAgo = 1;

HttpResult failure(std::string reason) {
    HttpResult result;
    result.error = std::move(reason);
    return result;
}

/// libcurl takes "Name:" as an order to leave that header out, and wants "Name;" for an empty one.
std::string headerForCurl(const std::string& line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos)
        return line + ':' + line;
    const bool empty = line.find_first_not_of(" \t", colon + 1) == std::string::npos;
    return empty ? line.substr(0, colon) + ';' : line;
}

/// What follows the code in a status line.
std::string_view reasonPhrase(std::string_view statusLine) {
    // In "HTTP/1.1 404 Not Found" the inner search stops at 8 and the outer at 12, which leaves
    // "Not Found". Without a blank, npos + 1 wraps round to 0 and the outer search fails too.
    const std::size_t blank = statusLine.find(' ', statusLine.find(' ') + 1);
    return blank != std::string_view::npos ? statusLine.substr(blank + 1) : "";
}

std::string certificateAsPem(ByteSpan der) {
    // Gives lines of 64 characters, as PEM has them. 48 is a multiple of three, so padding can
    // occur only in the last line.
    constexpr std::size_t kBytesPerLine = 48;
    std::string pem = "-----BEGIN CERTIFICATE-----\n";
    for (std::size_t offset = 0; offset < der.size(); offset += kBytesPerLine)
        pem += base64Encode(der.subspan(offset, std::min(kBytesPerLine, der.size() - offset))) + '\n';
    return pem + "-----END CERTIFICATE-----\n";
}

std::string_view trimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

std::string textInfo(CURL* handle, CURLINFO which) {
    const char* text = nullptr;
    curl_easy_getinfo(handle, which, &text);
    return text ? text : "";
}

// A result other than 0 makes libcurl give up the transfer, which `perform` then reports as a
// failure.
int abortIfStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

} // namespace

void HttpAsynConnection::initLibrary() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpAsynConnection::HttpAsynConnection(std::stop_token stop) : stop_(std::move(stop)) {}

// The value passes through C varargs, so its type has to be just what the option reads: 1L and not
// 1 for a long, `curl_off_t` for a large size.
template <class T>
bool HttpAsynConnection::set(CURLoption option, T value) {
    return curl_easy_setopt(handle_.get(), option, value) == CURLE_OK;
}

void HttpAsynConnection::useCookies(std::optional<CookieRecord> cookie) {
    // libcurl's own jar, unlike a fixed header, keeps the cookie from following a redirect to another host.
    set(CURLOPT_COOKIEFILE, "");
    sentCookie_ = std::move(cookie);
    if (sentCookie_)
        set(CURLOPT_COOKIELIST, sentCookie_->toLine().c_str());
}

HttpResult HttpAsynConnection::startRequest(const HttpCall& call) {
    const auto address = WebAddress::parse(call.url);
    // A redirect may send the body again, so it must not lead from a secure address to a plain one.
    if (!address || !set(CURLOPT_URL, call.url.c_str()) || !set(CURLOPT_PROTOCOLS_STR, kProtocols) ||
        !set(CURLOPT_REDIR_PROTOCOLS_STR, address->secure ? "https" : kProtocols))
        return failure("Unsupported URL");
    if (!setHeaders(call))
        return failure("A header line holds a line break");
    if (call.pinnedCertificate && !pinCertificate(*call.pinnedCertificate))
        return failure("The pinned certificate cannot be read");

    if (address->isLoopback())
        set(CURLOPT_PROXY, ""); // A proxy would look for the server on its own machine.
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_TIMEOUT, std::max<long>(call.timeoutSeconds, 1));
    set(CURLOPT_NOSIGNAL, 1L);
    setMethodAndBody(call);
    setReceivers();
    return perform();
}

void HttpAsynConnection::setMethodAndBody(const HttpCall& call) {
    // The size is given since a body may hold null bytes, and libcurl would otherwise stop at the
    // first. It keeps only a pointer to the bytes, so `call` has to outlive `perform`.
    if (call.type == Type::Post || call.type == Type::Put) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body.size()));
        set(CURLOPT_POSTFIELDS, call.body.c_str());
    }
    if (call.type == Type::Put) {
        set(CURLOPT_CUSTOMREQUEST, "PUT");
        set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL}); // The method survives a redirect, so the body must too.
    } else if (call.type == Type::Delete) {
        set(CURLOPT_CUSTOMREQUEST, "DELETE");
    }
}

bool HttpAsynConnection::setHeaders(const HttpCall& call) {
    // These two start out switched off; libcurl would add them to a body by itself.
    std::map<std::string, std::string> lineOfName{{"content-type", "Content-Type:"}, {"expect", "Expect:"}};
    for (const std::string& line : call.headers) {
        // The view literal counts its null byte, so that is searched for too. A line break would
        // split one header into two, and a null would cut the C string short.
        if (line.find_first_of("\r\n\0"sv) != std::string::npos)
            return false;
        // Keyed by the name in lower case: "X-Id: 1" and then "x-id: 2" leave just "x-id: 2". A
        // caller's content type replaces the switched-off entry in the same way.
        lineOfName[lowerCase(line.substr(0, line.find(':')))] = headerForCurl(line);
    }
    if (call.type == Type::Put)
        lineOfName["content-type"] = "Content-Type: application/x-www-form-urlencoded";

    for (const auto& [name, line] : lineOfName)
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    // libcurl does not copy the list. `headers_` is declared before `handle_` and so is freed
    // after it.
    return set(CURLOPT_HTTPHEADER, headers_.get());
}

bool HttpAsynConnection::pinCertificate(const std::string& path) {
    const Data der = readWholeFile(path);
    std::string pem = certificateAsPem(der);
    // The blob is copied because `pem` ends with this function. Clearing the file and the folder
    // of authorities leaves the blob as the sole anchor. For an unreadable file the first test
    // fails and no option is touched.
    curl_blob anchor{pem.data(), pem.size(), CURL_BLOB_COPY};
    return !der.isNull() && set(CURLOPT_CAINFO_BLOB, &anchor) && set(CURLOPT_CAINFO, nullptr) &&
           set(CURLOPT_CAPATH, nullptr);
}

template <void (HttpAsynConnection::*Receiver)(std::string_view)>
std::size_t HttpAsynConnection::receive(char* bytes, std::size_t itemSize, std::size_t itemCount, void* self) {
    auto& connection = *static_cast<HttpAsynConnection*>(self);
    const std::size_t size = itemSize * itemCount;
    // Counts header and body bytes together, over all redirects. Exactly 33554432 bytes still
    // pass; one more returns 0, a short count that makes libcurl end the transfer.
    connection.receivedSize_ += size;
    if (connection.receivedSize_ > kMaxAnswerSize)
        return 0;
    (connection.*Receiver)({bytes, size});
    return size;
}

void HttpAsynConnection::setReceivers() {
    set(CURLOPT_HEADERFUNCTION, &receive<&HttpAsynConnection::receiveHeaderLine>);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &receive<&HttpAsynConnection::receiveBody>);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_XFERINFOFUNCTION, &abortIfStopped);
    set(CURLOPT_XFERINFODATA, &stop_);
    set(CURLOPT_NOPROGRESS, 0L);
}

void HttpAsynConnection::receiveHeaderLine(std::string_view line) {
    // The blank line that ends the headers becomes empty, as npos + 1 is 0, and then matches no
    // branch below.
    line = line.substr(0, line.find_last_not_of("\r\n") + 1);
    if (line.starts_with("HTTP/")) { // Of several answers, as with redirects, only the last counts.
        long code = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &code);
        // This drops the body of an earlier answer too: after a 302 and then a 200, nothing of the
        // 302 is left.
        result_ = {};
        headerFields_.clear();
        result_.code = static_cast<int>(code);
        result_.headerText = "HTTP/1.1 " + std::to_string(code) + ' ';
        result_.headerText += code == kStatusOk ? "OK" : reasonPhrase(line);
    } else if (line.starts_with(' ') || line.starts_with('\t')) { // The rest of the field before.
        if (!headerFields_.empty())
            headerFields_.back().second.append(" ").append(trimmedBlanks(line));
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        const std::string name(line.substr(0, colon));
        const std::string_view value = trimmedBlanks(line.substr(colon + 1));
        const auto same =
            std::ranges::find(headerFields_, lowerCase(name), [](const auto& field) { return lowerCase(field.first); });
        if (same == headerFields_.end())
            headerFields_.emplace_back(name, value);
        else
            same->second.append(", ").append(value); // Fields of one name make one list.
    }
}

HttpResult HttpAsynConnection::perform() {
    const CURLcode outcome = curl_easy_perform(handle_.get());
    // Comes before the test of the outcome, where an answer cut off by `receive` would show up as
    // a mere write error.
    if (receivedSize_ > kMaxAnswerSize)
        return failure("The answer is too large");
    if (outcome != CURLE_OK)
        return failure(curl_easy_strerror(outcome));

    long redirects = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_REDIRECT_COUNT, &redirects);
    if (redirects > 0)
        result_.redirectedUrl = textInfo(handle_.get(), CURLINFO_EFFECTIVE_URL);
    result_.contentType = textInfo(handle_.get(), CURLINFO_CONTENT_TYPE);
    for (const auto& [name, value] : headerFields_)
        result_.headerText.append("\n").append(name).append(": ").append(value);
    return std::move(result_);
}

// The jar lists the sent cookie along with the new ones. Found unchanged, it is taken out. If the
// server replaced A by B, the result is A expired, then B, so that whoever applies them in order
// drops the old before taking the new.
std::vector<CookieRecord> HttpAsynConnection::getChangedCookies() const {
    curl_slist* lines = nullptr;
    curl_easy_getinfo(handle_.get(), CURLINFO_COOKIELIST, &lines);
    const TextList jar(lines, curl_slist_free_all);

    std::vector<CookieRecord> cookies;
    for (const curl_slist* line = jar.get(); line; line = line->next) {
        if (auto cookie = CookieRecord::fromLine(line->data))
            cookies.push_back(std::move(*cookie));
    }
    // The cookie that was sent is either still in the jar, and no news, or it was replaced or deleted.
    if (sentCookie_ && std::erase(cookies, *sentCookie_) == 0)
        cookies.insert(cookies.begin(), *sentCookie_)->expires = kLongAgo;
    return cookies;
}

} // namespace rill::network
