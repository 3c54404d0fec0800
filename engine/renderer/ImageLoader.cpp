#include "engine/renderer/ImageLoader.h"

namespace rill {

namespace {

template <class T>
std::optional<T> popFront(std::deque<T>& queue) {
    if (queue.empty())
        return std::nullopt;
    std::optional<T> front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

ImageLoader::ImageLoader() : thread_([this](const std::stop_token& stop) { loadImages(stop); }) {}

void ImageLoader::request(std::string fullPath) {
    {
        const std::lock_guard lock(mutex_);
        requestQueue_.push_back(std::move(fullPath));
    }
    requested_.notify_one();
}

std::optional<std::unique_ptr<Image>> ImageLoader::takeResponse() {
    const std::lock_guard lock(mutex_);
    return popFront(responseQueue_);
}

void ImageLoader::loadImages(const std::stop_token& stop) {
    while (const auto path = waitForRequest(stop)) {
        auto image = std::make_unique<Image>();
        if (!image->initWithImageFileThreadSafe(*path))
            image.reset();
        const std::lock_guard lock(mutex_);
        responseQueue_.push_back(std::move(image));
    }
}

std::optional<std::string> ImageLoader::waitForRequest(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    requested_.wait(lock, stop, [this] { return !requestQueue_.empty(); });
    return stop.stop_requested() ? std::nullopt : popFront(requestQueue_);
}

} // namespace rill
