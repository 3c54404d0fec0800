#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rill::network {
class HttpResponse;
}

namespace rill::web {

class Page;

/// What to show: an address, with the document itself where that need not be fetched.
struct PageRequest {
    std::string url;
    std::optional<std::string> html;
};

/// Fetches one page and then whatever it needs. Dropping the loader cancels it.
class PageLoader : public std::enable_shared_from_this<PageLoader> {
public:
    /// Null where the document itself could not be had, or the server answered with an error status.
    using Callback = std::function<void(std::unique_ptr<Page>)>;

    explicit PageLoader(Callback callback);
    ~PageLoader();

    /// The callback runs once: at once, if nothing has to come from the network.
    void start(const PageRequest& request);

private:
    /// The answer is null where there is none, or only an error.
    void get(const std::string& url, std::function<void(const network::HttpResponse*)> onAnswer);
    void openRemote(const std::string& url);
    void open(std::string html, const std::string& url);
    void fetchResources();

    Callback callback_;
    std::unique_ptr<Page> page_;
    std::size_t outstanding_ = 0;
};

} // namespace rill::web
