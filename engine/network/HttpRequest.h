#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rill::network {

class HttpClient;
class HttpResponse;

/// One HTTP call, and whom to tell of its result. Changes made after `HttpClient::send` do not reach the server.
class HttpRequest : public Ref {
public:
    /// A request of unknown type goes out as a GET. The names are not in capitals: the C library's resolver header
    /// defines DELETE as a macro, which would rename such an enumerator wherever it is included.
    enum class Type { Get, Post, Put, Delete, Unknown };

    using Callback = std::function<void(HttpClient*, HttpResponse*)>;
    /// A method of the target that hears of the result.
    using Selector = void (Ref::*)(HttpClient*, HttpResponse*);

    static HttpRequest* create(Type type = Type::Unknown, std::string_view url = {}) {
        return make<HttpRequest>(type, url);
    }

    explicit HttpRequest(Type type = Type::Unknown, std::string_view url = {}) : requestType_(type), url_(url) {}

    void setRequestType(Type type) { requestType_ = type; }
    Type getRequestType() const { return requestType_; }
    void setUrl(std::string_view url) { url_ = url; }
    const char* getUrl() const { return url_.c_str(); }

    /// The body, as any bytes, copied. Only a POST or a PUT sends it.
    void setRequestData(const char* buffer, std::size_t length) { requestData_.assign(buffer, buffer + length); }
    char* getRequestData() { return requestData_.data(); }
    std::size_t getRequestDataSize() const { return requestData_.size(); }

    /// Lines of the form "Name: value"; a later one replaces an earlier of the same name. A POST has only the
    /// content type given here, and a PUT is always sent as a form.
    void setHeaders(std::vector<std::string> lines) { headers_ = std::move(lines); }
    std::vector<std::string> getHeaders() const { return headers_; }

    /// For the caller's use.
    void setTag(std::string_view tag) { tag_ = tag; }
    const char* getTag() const { return tag_.c_str(); }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
    /// Keeps `target` alive as long as the request. It is told only where there is no function as well.
    void setResponseCallback(Ref* target, Selector selector) {
        target_ = target;
        selector_ = selector;
    }
    template <std::derived_from<Ref> T>
    void setResponseCallback(T* target, void (T::*method)(HttpClient*, HttpResponse*)) {
        setResponseCallback(static_cast<Ref*>(target), static_cast<Selector>(method));
    }
    const Callback& getResponseCallback() const { return callback_; }
    Ref* getTarget() const { return target_; }
    Selector getSelector() const { return selector_; }

    /// For the whole call, in seconds. 0 leaves it to the client; the social network's calls wait longer
    /// than the rest.
    void setTimeout(int seconds) { timeout_ = seconds; }
    int getTimeout() const { return timeout_; }

private:
    Type requestType_;
    std::string url_;
    std::vector<char> requestData_;
    std::string tag_;
    RefPtr<Ref> target_;
    Selector selector_ = nullptr;
    Callback callback_;
    void* userData_ = nullptr;
    std::vector<std::string> headers_;
    int timeout_ = 0;
};

} // namespace rill::network
