#pragma once

#include "engine/network/HttpRequest.h"

#include <string>
#include <vector>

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

/// The result of a request. It dies when the callback returns, unless a `RefPtr` keeps it. Only the client makes
/// one, and fills it in before it is handed on.
class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request) : request_(request) {}

    HttpRequest* getHttpRequest() const { return request_; }

    /// Whether the server answered at all, be it with 404 or 500.
    bool isSucceed() const { return succeed_; }
    /// The body, as any bytes, in the order they came.
    std::vector<char>* getResponseData() { return &responseData_; }
    const std::vector<char>* getResponseData() const { return &responseData_; }
    /// The status line and the header lines, parted by line feeds.
    std::vector<char>* getResponseHeader() { return &responseHeader_; }
    const std::vector<char>* getResponseHeader() const { return &responseHeader_; }
    /// The HTTP status, or -1 without an answer.
    int getResponseCode() const { return responseCode_; }
    /// Why there was no answer; otherwise empty.
    const char* getErrorBuffer() const { return errorBuffer_.c_str(); }

    void setSucceed(bool succeed) { succeed_ = succeed; }
    void setResponseCode(int code) { responseCode_ = code; }
    void setErrorBuffer(const char* text) { errorBuffer_ = text; }

    // The web view fetches its pages through the client, and reads these two to show them.

    /// Such as "text/html; charset=utf-8"; empty where the server named none.
    const std::string& getContentType() const { return contentType_; }
    void setContentType(std::string type) { contentType_ = std::move(type); }
    /// The address that answered in the end, where redirects led there; otherwise empty.
    const std::string& getRedirectedUrl() const { return redirectedUrl_; }
    void setRedirectedUrl(std::string url) { redirectedUrl_ = std::move(url); }

private:
    RefPtr<HttpRequest> request_;
    bool succeed_ = false;
    std::vector<char> responseData_;
    std::vector<char> responseHeader_;
    /// The client sets it before the response is handed on; until then it reads as no answer.
    int responseCode_ = HttpResult::kNoAnswer;
    std::string errorBuffer_;
    std::string contentType_;
    std::string redirectedUrl_;
};

/// The bytes as a text.
inline std::string textOf(const std::vector<char>* bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

} // namespace rill::network
