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
    /// A request of unknown type goes out as a GET.
    enum class Type { Get, Post, Put, Delete, Unknown };

    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    static HttpRequest* create(Type type = Type::Unknown, std::string_view url = {}) {
        return make<HttpRequest>(type, url);
    }

    explicit HttpRequest(Type type = Type::Unknown, std::string_view url = {}) : type_(type), url_(url) {}

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    void setUrl(std::string_view url) { url_ = url; }
    const std::string& getUrl() const { return url_; }

    /// The body, as any bytes. Only a POST or a PUT sends it.
    void setRequestData(std::string_view body) { body_ = body; }
    const std::string& getRequestData() const { return body_; }

    /// Lines of the form "Name: value"; a later one replaces an earlier of the same name. A POST has only the
    /// content type given here, and a PUT is always sent as a form.
    void setHeaders(std::vector<std::string> lines) { headers_ = std::move(lines); }
    std::vector<std::string> getHeaders() const { return headers_; }

    /// For the whole call, in seconds. 0 leaves it to the client; the social network's calls wait longer
    /// than the rest.
    void setTimeout(int seconds) { timeout_ = seconds; }
    int getTimeout() const { return timeout_; }

    /// For the caller's use.
    void setTag(std::string_view tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
    const Callback& getResponseCallback() const { return callback_; }

    /// Keeps `target` alive as long as the request. It is told only where there is no function as well.
    template <std::derived_from<Ref> T>
    void setResponseCallback(T* target, void (T::*method)(HttpClient*, HttpResponse*)) {
        targetCallback_ = [target = RefPtr<T>(target), method](HttpClient* client, HttpResponse* response) {
            if (target && method)
                (target.get()->*method)(client, response);
        };
    }

private:
    friend class HttpClient;

    Type type_;
    std::string url_;
    std::string body_;
    std::string tag_;
    /// The target and its method.
    Callback targetCallback_;
    Callback callback_;
    void* userData_ = nullptr;
    std::vector<std::string> headers_;
    int timeout_ = 0;
};

} // namespace rill::network
