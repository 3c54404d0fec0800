#pragma once

#include "server/Config.h"

#include <memory>
#include <string>

namespace bramfin::server {

/// The services on a port. They answer on threads of their own for as long as the object lives.
class Server {
public:
    /// Returns once requests are taken. Throws std::runtime_error, in words fit for an operator, when the database,
    /// the certificate or the port cannot be had.
    explicit Server(const Config& config);

    /// Waits for the requests that are under way.
    ~Server();

    /// The base address, without a slash at its end.
    const std::string& getUrl() const { return url_; }

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    std::string url_;
};

} // namespace bramfin::server
