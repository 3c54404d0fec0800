#include "engine/renderer/TextureCache.h"

#include "engine/core/Scheduler.h"
#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/ImageLoader.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/NinePatchImageParser.h"

#include <algorithm>

namespace rill {

namespace {

constexpr std::string_view kPollKey = "addImageAsyncCallBack";
constexpr std::size_t kKilobyte = 1024;
constexpr std::size_t kLongestInfoLine = 4095;

std::string fullPathOf(std::string_view name) {
    return FileUtils::getInstance()->fullPathForFilename(name);
}

void parseNinePatchImage(const Image& image, Texture2D& texture, std::string_view name) {
    if (!NinePatchImageParser::isNinePatchImage(name))
        return;
    const NinePatchImageParser parser(&image, Rect({}, texture.getContentSizeInPixels()), false);
    texture.addSpriteFrameCapInset(nullptr, parser.parseCapInset());
}

} // namespace

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
    waitForQuit();
}

Texture2D* TextureCache::addImage(std::string_view path) {
    const std::string fullPath = fullPathOf(path);
    if (fullPath.empty())
        return nullptr;
    if (Texture2D* cached = findExact(fullPath))
        return cached;
    Image image;
    return image.initWithImageFile(fullPath) ? addFileImage(&image, fullPath, path) : nullptr;
}

Texture2D* TextureCache::addImage(const Image* image, std::string_view key) {
    std::string ownKey(key);
    if (Texture2D* cached = findExact(ownKey))
        return cached;
    const auto texture = makeRef<Texture2D>();
    if (!texture->initWithImage(image))
        return nullptr;
    textures_.emplace(std::move(ownKey), texture);
    return texture;
}

void TextureCache::addImageAsync(std::string_view path, Callback callback) {
    std::string fullPath = fullPathOf(path);
    Texture2D* cached = findExact(fullPath);
    if (cached || fullPath.empty() || !FileUtils::getInstance()->isFileExist(fullPath)) {
        if (callback)
            callback(cached);
        return;
    }

    if (!loader_)
        loader_ = std::make_unique<ImageLoader>();
    Scheduler& scheduler = *Director::getInstance()->getScheduler();
    if (!scheduler.isScheduled(kPollKey, this))
        scheduler.scheduleForever([this](float) { addImageAsyncCallBack(); }, this, 0, false, kPollKey);
    loader_->request(fullPath);
    asyncStructQueue_.push_back({std::string(path), std::move(fullPath), std::move(callback)});
}

void TextureCache::unbindImageAsync(std::string_view path) {
    if (asyncStructQueue_.empty())
        return;
    const std::string fullPath = fullPathOf(path);
    for (AsyncStruct& request : asyncStructQueue_) {
        if (request.fullPath == fullPath)
            request.callback = nullptr;
    }
}

void TextureCache::unbindAllImageAsync() {
    for (AsyncStruct& request : asyncStructQueue_)
        request.callback = nullptr;
}

Texture2D* TextureCache::getTextureForKey(std::string_view key) const {
    const auto found = findByKeyOrPath(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

std::string TextureCache::getTextureFilePath(const Texture2D* texture) const {
    for (const auto& [key, cached] : textures_) {
        if (cached.get() == texture)
            return key;
    }
    return {};
}

void TextureCache::removeTextureForKey(std::string_view key) {
    if (const auto found = findByKeyOrPath(key); found != textures_.end())
        textures_.erase(found);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

// The pending requests go with the thread: their completion would otherwise run on a cache that is going away.
void TextureCache::waitForQuit() {
    if (!loader_)
        return;
    loader_.reset();
    asyncStructQueue_.clear();
    stopPolling();
}

std::string TextureCache::getCachedTextureInfo() const {
    std::string info;
    std::size_t totalBytes = 0;
    for (const auto& [key, texture] : textures_) {
        const int bits = texture->getBitsPerPixelForFormat();
        const auto bytes =
            static_cast<std::size_t>(std::int64_t{bits} * texture->getPixelsWide() * texture->getPixelsHigh() / 8);
        totalBytes += bytes;
        std::string line = StringUtils::format(
            "\"%s\" rc=%u id=%u %d x %d @ %d bpp => %zu KB\n", key.c_str(), texture->getReferenceCount(),
            texture->getName(), texture->getPixelsWide(), texture->getPixelsHigh(), bits, bytes / kKilobyte);
        line.resize(std::min(line.size(), kLongestInfoLine));
        info += line;
    }
    return info + StringUtils::format("TextureCache dumpDebugInfo: %zu textures, for %zu KB (%.2f MB)\n",
                                      textures_.size(), totalBytes / kKilobyte,
                                      static_cast<double>(totalBytes) / (kKilobyte * kKilobyte));
}

std::string TextureCache::getDescription() const {
    return StringUtils::format("<TextureCache | Number of textures = %zu>", textures_.size());
}

TextureCache::Textures::const_iterator TextureCache::findByKeyOrPath(std::string_view key) const {
    const auto found = textures_.find(std::string(key));
    // A key need not name a file, and asking for its path would report a missing resource.
    if (found != textures_.end() || !FileUtils::getInstance()->isFileExist(key))
        return found;
    return textures_.find(fullPathOf(key));
}

Texture2D* TextureCache::findExact(const std::string& key) const {
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

// Only the logical name tells a nine-patch: the full path is a hash. A texture that is cached already keeps its insets,
// and the image is not looked at.
Texture2D* TextureCache::addFileImage(const Image* image, const std::string& fullPath, std::string_view name) {
    if (Texture2D* cached = findExact(fullPath))
        return cached;
    Texture2D* texture = addImage(image, fullPath);
    if (texture && image)
        parseNinePatchImage(*image, *texture, name);
    return texture;
}

void TextureCache::addImageAsyncCallBack() {
    // A callback may make further requests, or stop the loader.
    while (!asyncStructQueue_.empty()) {
        const auto image = loader_->takeResponse();
        if (!image)
            return;
        const AsyncStruct request = std::move(asyncStructQueue_.front());
        asyncStructQueue_.pop_front();
        const RefPtr<Texture2D> texture = addFileImage(image->get(), request.fullPath, request.name);
        if (request.callback)
            request.callback(texture);
    }
    stopPolling();
}

void TextureCache::stopPolling() {
    if (const Director* director = Director::findInstance(); director && director->getScheduler())
        director->getScheduler()->unschedule(kPollKey, this);
}

} // namespace rill
