#pragma once

#include <functional>
#include <string_view>

namespace rill {

/// Writes one printf-style line, cut at 16380 characters, to standard output. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Names the one function that is also handed every line, with its line feed, on the thread that logged it: the
/// director's console, which sets it. The log does not ask the director for its console, since a line logged before
/// there is a director would make one, and a line logged on another thread while the director goes could meet a freed
/// console; the console is named here and taken away again under the lock that each line holds. The function must not
/// log. An empty one stops the forwarding.
void setLogObserver(std::function<void(std::string_view)> observer);

} // namespace rill
