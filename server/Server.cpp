#include "server/Server.h"

#include "server/Dispatcher.h"

#include <httplib.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace bramfin::server {
namespace {

using Handling = httplib::Server::HandlerResponse;

constexpr std::size_t kThreads = 4;

std::string schemeOf(const Config& config) {
    return config.certificatePath.empty() ? "http://" : "https://";
}

std::unique_ptr<httplib::Server> makeHttpServer(const Config& config) {
    if (config.certificatePath.empty()) {
        if (!config.isLoopback())
            throw std::runtime_error("listening beyond loopback takes a certificate and its key");
        return std::make_unique<httplib::Server>();
    }
    auto secure = std::make_unique<httplib::SSLServer>(config.certificatePath.c_str(), config.privateKeyPath.c_str());
    if (!secure->is_valid())
        throw std::runtime_error("the certificate or its key cannot be read, or they do not belong together");
    return secure;
}

/// The library's own choice would let a second instance share the port unnoticed.
void allowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void send(const Response& response, httplib::Response& reply) {
    reply.status = static_cast<int>(response.status);
    reply.set_content(response.body, response.contentType);
}

/// Files are served whole. The library would hold one in memory once for each range that a request names, however many.
void ignoreRanges(const httplib::Request& request) {
    const_cast<httplib::Request&>(request).ranges.clear(); // Only the handlers' view of it is const.
}

/// Gives an error code to what the library refuses by itself.
Handling explainRefusal(const httplib::Request& request, httplib::Response& reply) {
    if (!reply.body.empty())
        return Handling::Unhandled;
    ignoreRanges(request);
    const bool isTooLarge = reply.status == static_cast<int>(Status::TooLarge);
    send(Response::of(isTooLarge ? kTooLarge : kMalformed), reply);
    return Handling::Handled;
}

} // namespace

class Server::Listener {
public:
    explicit Listener(const Config& config) : http_(makeHttpServer(config)), dispatcher_(config) {
        http_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
        http_->set_socket_options(allowQuickRestart);
        http_->set_tcp_nodelay(true);
        // A refused body stays unread, and must not be taken for the connection's next request.
        http_->set_keep_alive_max_count(1);
        http_->set_pre_routing_handler([this](const auto& request, auto& reply) { return screen(request, reply); });
        http_->set_error_handler(httplib::Server::HandlerWithResponse(explainRefusal));
        http_->Post(".*", [this](const httplib::Request& request, httplib::Response& reply) {
            send(dispatcher_.post(translate(request)), reply);
        });
    }

    ~Listener() {
        http_->stop();
        if (thread_.joinable())
            thread_.join();
    }

    /// Gives the port.
    int start(const std::string& host, int wantedPort) {
        const int port = wantedPort == 0 ? http_->bind_to_any_port(host) : wantedPort;
        if (port < 0 || (wantedPort != 0 && !http_->bind_to_port(host, port)))
            throw std::runtime_error("cannot listen on " + host + ", port " + std::to_string(wantedPort));
        thread_ = std::thread([this] {
            http_->listen_after_bind();
            hasEnded_ = true;
        });
        // A stop before the loop has begun would be lost.
        while (!http_->is_running() && !hasEnded_)
            std::this_thread::yield();
        return port;
    }

private:
    Request translate(const httplib::Request& request) const {
        return {.path = request.path,
                .origin = schemeOf(dispatcher_.config()) + request.get_header_value("Host"),
                .apiKey = request.get_header_value("x-api-key"),
                .body = request.body};
    }

    /// Answers all but the POSTs that are fit to be read, before any body is.
    Handling screen(const httplib::Request& request, httplib::Response& reply) {
        ignoreRanges(request);
        if (request.method == "GET" || request.method == "HEAD")
            send(dispatcher_.get(translate(request)), reply);
        else if (const auto refusal = findObjection(request))
            send(Response::of(*refusal), reply);
        else
            return Handling::Unhandled;
        return Handling::Handled;
    }

    std::optional<Refusal> findObjection(const httplib::Request& request) const {
        const auto limit = dispatcher_.getBodyLimit(request.path);
        if (request.method != "POST" || !limit)
            return kNotFound;
        // A body in chunks, or a compressed one, could grow beyond the length that was checked.
        if (!request.has_header("Content-Length") || request.has_header("Transfer-Encoding") ||
            request.has_header("Content-Encoding"))
            return kMalformed;
        if (request.get_header_value<std::uint64_t>("Content-Length") > *limit)
            return kTooLarge;
        return std::nullopt;
    }

    std::unique_ptr<httplib::Server> http_;
    Dispatcher dispatcher_;
    std::atomic<bool> hasEnded_ = false;
    std::thread thread_;
};

Server::Server(const Config& config) : listener_(std::make_unique<Listener>(config)) {
    const int port = listener_->start(config.host, config.port);
    const bool isIpv6 = config.host.find(':') != std::string::npos;
    url_ = schemeOf(config) + (isIpv6 ? '[' + config.host + ']' : config.host) + ':' + std::to_string(port);
}

Server::~Server() = default;

} // namespace bramfin::server
