/*
 * Asks the Linux kernel for a TCP socket's byte counts; what has been read is what was received
 * less what still waits.
 */
#include "server/ReceivedBytes.h"

// The C library's own form of this record stops short of the byte counts.
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cstddef>

namespace bramfin::server {

std::optional<std::uint64_t> bytesReceived(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    // An older kernel may fill in a shorter record, and the returned size shows whether it reached
    // this count.
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
        return std::nullopt;
    return info.tcpi_bytes_received;
}

std::optional<std::uint64_t> bytesTaken(int socket) {
    // If 100 bytes were received and read, and 20 more arrive between the two queries, the result
    // is 80: it errs low.
    const auto received = bytesReceived(socket);
    int waiting = 0;
    if (!received || ioctl(socket, FIONREAD, &waiting) != 0 || waiting < 0 ||
        static_cast<std::uint64_t>(waiting) > *received)
        return std::nullopt;
    return *received - static_cast<std::uint64_t>(waiting);
}

} // namespace bramfin::server
