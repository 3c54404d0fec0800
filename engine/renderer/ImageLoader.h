#pragma once

#include "engine/renderer/Image.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace rill {

/// Decodes image files on a thread of its own, and answers in the order of the requests. Destruction waits for the file
/// in hand and drops the rest.
class ImageLoader {
public:
    ImageLoader();

    void request(std::string fullPath);

    /// The next answer, if it is ready: an image, or null for a file that could not be decoded.
    std::optional<std::unique_ptr<Image>> takeResponse();

private:
    void loadImages(const std::stop_token& stop);
    std::optional<std::string> waitForRequest(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any requested_;
    std::deque<std::string> requestQueue_;
    std::deque<std::unique_ptr<Image>> responseQueue_;
    std::jthread thread_; ///< Last, so that it starts after and stops before all that it uses.
};

} // namespace rill
