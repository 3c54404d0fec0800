#pragma once

#include <functional>
#include <string_view>

namespace rill {

/// Writes one printf-style line, cut at 16380 characters, to standard output. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Names the one function that is also handed every line, with its line feed, on the thread that logged it: the
/// director's console, which the log lies below and so cannot name. The function must not log. An empty one stops
/// the forwarding.
void setLogObserver(std::function<void(std::string_view)> observer);

} // namespace rill
