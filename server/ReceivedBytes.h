#pragma once

#include <cstdint>
#include <optional>

namespace bramfin::server {

/// How many bytes have come in on a TCP socket since it was connected, read or not; nothing where the system does
/// not say.
std::optional<std::uint64_t> bytesReceived(int socket);

/// How many of those the process has read: a body that has come in but waits unread behind its headers is not counted.
std::optional<std::uint64_t> bytesTaken(int socket);

} // namespace bramfin::server
