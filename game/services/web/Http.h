#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Plain requests to the services. A handler runs once, on the main thread, in a later frame.
namespace bramfin::http {

struct Answer {
    /// The HTTP status; below 0 without one.
    int status;
    const std::string& body;

    bool isOk() const { return status == 200; }

    /// Nothing at all came back.
    bool isMissing() const { return status < 0 && body.empty(); }
};

using Handler = std::function<void(const Answer&)>;

void get(std::string_view url, Handler handler);

/// A time-out of 0 is the one that all requests have.
void post(std::string_view url, std::string_view body, Handler handler, std::vector<std::string> headers = {},
          int timeoutSeconds = 0);

} // namespace bramfin::http
