#include "server/Server.h"

#include "engine/io/FileTrouble.h"
#include "server/ConnectionPool.h"
#include "server/Database.h"
#include "server/Dispatcher.h"

#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace bramfin::server {
namespace {

using Handling = httplib::Server::HandlerResponse;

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

/// Digits alone, but for the spaces around them.
bool isDecimal(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    return first != std::string_view::npos &&
           std::all_of(text.begin() + first, text.begin() + last + 1, [](char c) { return c >= '0' && c <= '9'; });
}

/// What keeps the database from being used, and what to do about it, naming the file.
std::string explain(const std::string& path, const DatabaseError& error) {
    using enum rill::FileTrouble;
    const std::string folder = std::filesystem::path(path).parent_path();
    switch (rill::findFileTrouble(path)) {
    case IsAFolder:
        return "The services' database " + path + " is a folder, not a file. Move that folder elsewhere, and start " +
               "again.";
    case FileLocked:
        return "The services' database " + path + " may not be read and written by this user. Give this user the " +
               "right to read and write it, and start again.";
    case FolderLocked:
        return "The folder " + folder + " cannot be written, so the services' database in it cannot be used. Make " +
               "the folder writable, and start again.";
    case DiskFull:
        return "The disk that holds the services' database " + path + " is full. Free some space on that disk, and " +
               "start again.";
    case None:
        break;
    }
    const std::string afresh = " Move it elsewhere, and start again: the services then begin a new one, without the "
                               "accounts and backups that it held.";
    if (error.code() == SQLITE_NOTADB || error.code() == SQLITE_CORRUPT)
        return "The services' database " + path + " is damaged." + afresh;
    return "The services' database " + path + " cannot be used: SQLite says \"" + error.reason() + "\"." + afresh;
}

} // namespace

class Server::Listener {
public:
    explicit Listener(const Config& config) : http_(makeHttpServer(config)), dispatcher_(config) {
        http_->new_task_queue = [this] { return std::make_unique<ConnectionPool>(port_).release(); };
        http_->set_socket_options(allowQuickRestart);
        http_->set_tcp_nodelay(true);
        // A refused body stays unread, and must not be taken for the connection's next request.
        http_->set_keep_alive_max_count(1);
        http_->set_pre_routing_handler([this](const auto& request, auto& reply) { return screen(request, reply); });
        http_->set_error_handler(httplib::Server::HandlerWithResponse(explainRefusal));
        http_->Post(".*", [this](const httplib::Request& request, httplib::Response& reply) {
            ConnectionPool::requestRead();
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
        port_ = port;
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
        ConnectionPool::headersRead();
        ignoreRanges(request);
        if (request.method == "GET" || request.method == "HEAD") {
            ConnectionPool::requestRead();
            send(dispatcher_.get(translate(request)), reply);
        } else if (const auto refusal = findObjection(request)) {
            send(Response::of(*refusal), reply);
        } else {
            return Handling::Unhandled;
        }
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
        // The library would read the body by the first length, and someone in between might go by another. It would
        // also read "9, 90", "+9" or "9a" as 9: only digits are a length.
        for (std::size_t i = 0; i < request.get_header_value_count("Content-Length"); ++i) {
            const std::string length = request.get_header_value("Content-Length", i);
            if (!isDecimal(length) || length != request.get_header_value("Content-Length"))
                return kMalformed;
        }
        if (request.get_header_value<std::uint64_t>("Content-Length") > *limit)
            return kTooLarge;
        return std::nullopt;
    }

    std::unique_ptr<httplib::Server> http_;
    Dispatcher dispatcher_;
    int port_ = 0;
    std::atomic<bool> hasEnded_ = false;
    std::thread thread_;
};

Server::Server(const Config& config) {
    try {
        listener_ = std::make_unique<Listener>(config);
    } catch (const DatabaseError& error) {
        throw std::runtime_error(explain(config.databasePath, error));
    }
    const int port = listener_->start(config.host, config.port);
    const bool isIpv6 = config.host.find(':') != std::string::npos;
    url_ = schemeOf(config) + (isIpv6 ? '[' + config.host + ']' : config.host) + ':' + std::to_string(port);
}

Server::~Server() = default;

} // namespace bramfin::server
