#pragma once

#include <memory>

namespace bramfin {

namespace server {
class Server;
}

/// Gives the game its services for as long as the object lives. Where the settings name no address, it runs them on a
/// free loopback port, with their data in the writable folder, and puts their address into the settings in force.
class LocalServices {
public:
    /// The bundle and the writable folder must be set. Throws std::runtime_error, in words fit for the player, when
    /// the settings name an address that is not safe to use, or the services cannot start.
    LocalServices();
    ~LocalServices();

private:
    std::unique_ptr<server::Server> server_;
};

} // namespace bramfin
