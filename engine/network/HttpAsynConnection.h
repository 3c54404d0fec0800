#pragma once

#include "engine/network/CookieStore.h"
#include "engine/network/HttpResponse.h"

#include <curl/curl.h>

#include <memory>
#include <stop_token>
#include <utility>
#include <vector>

namespace rill::network {

/// What to send, as plain values that can pass between threads.
struct HttpCall {
    HttpRequest::Type type = HttpRequest::Type::Unknown;
    std::string url;
    std::vector<std::string> headers;
    std::string body;
    int timeoutSeconds = 0;
    /// The full path of a certificate in DER form, which then is the only one trusted.
    std::optional<std::string> pinnedCertificate;
};

/// Performs one call on the client's worker thread, with libcurl.
///
/// It speaks http and https only, after a redirect too, and always checks the certificate and its host name.
class HttpAsynConnection {
public:
    /// A larger answer fails the call, so that no server can fill the memory.
    static constexpr std::size_t kMaxAnswerSize = std::size_t{32} * 1024 * 1024;

    /// Call once before any thread makes a connection.
    static void initLibrary();

    /// A stop request ends the call, as a failure, within about a second.
    explicit HttpAsynConnection(std::stop_token stop);

    /// Has the call collect cookies, and send the one given wherever it belongs.
    void useCookies(std::optional<CookieRecord> cookie);

    /// Blocks until the call has ended, one way or the other.
    HttpResult startRequest(const HttpCall& call);

    /// The cookies that the answers set. One that they deleted comes back expired.
    std::vector<CookieRecord> getChangedCookies() const;

private:
    using TextList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

    template <class T>
    bool set(CURLoption option, T value);
    void setMethodAndBody(const HttpCall& call);
    bool setHeaders(const HttpCall& call);
    bool pinCertificate(const std::string& path);
    void setReceivers();
    HttpResult perform();

    template <void (HttpAsynConnection::*Receiver)(std::string_view)>
    static std::size_t receive(char* bytes, std::size_t itemSize, std::size_t itemCount, void* self);
    void receiveHeaderLine(std::string_view line);
    void receiveBody(std::string_view bytes) { result_.body += bytes; }

    std::stop_token stop_;
    std::optional<CookieRecord> sentCookie_;
    HttpResult result_;
    /// The last answer's header fields, one for each name, in the order that the names first came.
    std::vector<std::pair<std::string, std::string>> headerFields_;
    std::size_t receivedSize_ = 0;
    TextList headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace rill::network
