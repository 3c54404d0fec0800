/*
 * Turns get and post calls into requests to the engine's shared HTTP client, and its responses
 * into an Answer for the handler.
 */
#include "game/services/web/Http.h"

#include "engine/network/HttpClient.h"

namespace bramfin::http {
namespace {

using rill::network::HttpClient;
using rill::network::HttpRequest;
using rill::network::HttpResponse;

void send(HttpRequest* request, Handler handler) {
    request->setResponseCallback([handler = std::move(handler)](HttpClient*, HttpResponse* response) {
        // Answer holds only a reference to this text, which is gone once the handler returns, so a
        // handler that needs it later must copy it.
        const std::string body = rill::network::textOf(response->getResponseData());
        handler({response->getResponseCode(), body});
    });
    HttpClient* client = HttpClient::getInstance();
    client->enableCookies();
    client->send(request);
}

} // namespace

void get(std::string_view url, Handler handler) {
    send(HttpRequest::create(HttpRequest::Type::Get, url), std::move(handler));
}

void post(std::string_view url, std::string_view body, Handler handler, std::vector<std::string> headers,
          int timeoutSeconds) {
    HttpRequest* request = HttpRequest::create(HttpRequest::Type::Post, url);
    request->setHeaders(std::move(headers));
    // The length goes along because a string_view need not end in a zero byte.
    request->setRequestData(body.data(), body.size());
    request->setTimeout(timeoutSeconds);
    send(request, std::move(handler));
}

} // namespace bramfin::http
