#pragma once

#include <cstdint>
#include <optional>

namespace bramfin::server {

/// How many bytes have come in on a TCP socket since it was connected, read or not; nothing where the system does
/// not say.
std::optional<std::uint64_t> bytesReceived(int socket);

} // namespace bramfin::server
