#pragma once

#include <optional>
#include <string>

namespace rill::network {

/// The parts of an http or https URL that decide where a request goes.
struct WebAddress {
    /// Nothing for a malformed URL or any other scheme.
    static std::optional<WebAddress> parse(const std::string& url);

    bool isLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }

    /// Whether what is sent there is hidden from the network.
    bool isPrivate() const { return secure || isLoopback(); }

    bool secure = false;
    std::string host; ///< In lower case.
    std::string path;
};

} // namespace rill::network
