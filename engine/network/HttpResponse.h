#pragma once

#include "engine/network/HttpRequest.h"

#include <string>

namespace rill::network {

/// What came of a call, as plain values that can pass between threads.
struct HttpResult {
    static constexpr int kNoAnswer = -1;

    int code = kNoAnswer;
    std::string headerText;
    std::string body;
    std::string contentType;
    std::string redirectedUrl;
    std::string error;
};

/// The result of a request. It dies when the callback returns, unless a `RefPtr` keeps it.
class HttpResponse : public Ref {
public:
    HttpResponse(HttpRequest* request, HttpResult result) : request_(request), result_(std::move(result)) {}

    HttpRequest* getHttpRequest() const { return request_; }

    /// Whether the server answered at all, be it with 404 or 500.
    bool isSucceed() const { return result_.code != HttpResult::kNoAnswer; }
    /// The HTTP status, or -1 without an answer.
    int getResponseCode() const { return result_.code; }
    /// The body, as any bytes.
    const std::string& getResponseData() const { return result_.body; }
    /// The status line and the header lines, parted by line feeds.
    const std::string& getResponseHeader() const { return result_.headerText; }
    // The web view fetches its pages through the client, and reads these two to show them.

    /// Such as "text/html; charset=utf-8"; empty where the server named none.
    const std::string& getContentType() const { return result_.contentType; }
    /// The address that answered in the end, where redirects led there; otherwise empty.
    const std::string& getRedirectedUrl() const { return result_.redirectedUrl; }
    /// Why there was no answer; otherwise empty.
    const std::string& getErrorBuffer() const { return result_.error; }

private:
    RefPtr<HttpRequest> request_;
    HttpResult result_;
};

} // namespace rill::network
