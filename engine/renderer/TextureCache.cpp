/*
 * Maps full paths and caller's keys to textures, and holds one reference to each. A synchronous
 * load decodes and uploads on the spot. An asynchronous one passes through requestQueue_ to the
 * loader thread, which only decodes, and returns through responseQueue_ to a scheduled step on the
 * main thread, which uploads, caches and calls back. Each of those two queues has its own mutex;
 * textures_, asyncStructQueue_ and asyncRefCount_ are used by the main thread alone and have no
 * lock. waitForQuit has to end the loader before the requests it works on are deleted.
 */
#include "engine/renderer/TextureCache.h"

#include "engine/core/Scheduler.h"
#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/NinePatchImageParser.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace rill {

namespace {

constexpr std::size_t kKilobyte = 1024;
constexpr std::size_t kInfoLineBuffer = 4096;

std::string fullPathOf(std::string_view name) {
    return FileUtils::getInstance()->fullPathForFilename(name, 1);
}

} // namespace

TextureCache::TextureCache() {
    textures_.max_load_factor(1.0f);
}

TextureCache::~TextureCache() {
    // A thread object that is still joinable would end the process as it goes.
    waitForQuit();
    // Requests that never completed go with the cache, and so does the step that would complete them.
    if (asyncRefCount_ > 0) {
        if (const Director* director = Director::findInstance(); director && director->getScheduler())
            director->getScheduler()->unscheduleSelector(&TextureCache::addImageAsyncCallBack, this);
    }
    // asyncStructQueue_ lists each pending request once, whichever of the other two queues also
    // points to it, so deleting through this one alone frees none twice.
    for (AsyncStruct* request : asyncStructQueue_)
        delete request;
    for (auto& [key, texture] : textures_)
        texture->release();
    delete loadingThread_;
}

std::string TextureCache::getDescription() const {
    return StringUtils::format("<TextureCache | Number of textures = %d>", static_cast<int>(textures_.size()));
}

void TextureCache::addImageAsync(std::string_view path, Callback callback) {
    std::string fullPath = fullPathOf(path);
    if (const auto cached = textures_.find(fullPath); cached != textures_.end()) {
        if (callback)
            callback(cached->second);
        return;
    }
    if (fullPath.empty() || !FileUtils::getInstance()->isFileExist(fullPath)) {
        if (callback)
            callback(nullptr);
        return;
    }

    if (!loadingThread_) {
        // An earlier waitForQuit may have set the flag with no thread to stop; left set, it would
        // end the new thread at once. No lock is needed while no loader runs.
        needQuit_ = false;
        loadingThread_ = new std::thread(&TextureCache::loadImage, this);
    }
    // Only the first pending request schedules the step; later ones share it until the count is
    // back at 0.
    if (asyncRefCount_ == 0)
        Director::getInstance()->getScheduler()->scheduleSelectorForever(&TextureCache::addImageAsyncCallBack, this, 0,
                                                                         false);
    ++asyncRefCount_;

    auto* request = new AsyncStruct(std::move(fullPath), std::move(callback), std::string(path));
    // Queued here and in requestQueue_ in the same order, which the completion step relies on when
    // it takes the front entry off.
    asyncStructQueue_.push_back(request);
    {
        const std::lock_guard lock(requestMutex_);
        requestQueue_.push_back(request);
    }
    sleepCondition_.notify_one();
}

void TextureCache::unbindImageAsync(std::string_view path) {
    if (asyncStructQueue_.empty())
        return;
    const std::string fullPath = fullPathOf(path);
    for (AsyncStruct* request : asyncStructQueue_) {
        // The loader thread reads the file name and fills in the image but does not touch the
        // callback, so it can be cleared without a lock even during decoding.
        if (request->filename == fullPath)
            request->callback = nullptr;
    }
}

void TextureCache::unbindAllImageAsync() {
    for (AsyncStruct* request : asyncStructQueue_)
        request->callback = nullptr;
}

Texture2D* TextureCache::addImage(std::string_view path) {
    const std::string fullPath = fullPathOf(path);
    if (fullPath.empty())
        return nullptr;
    if (const auto cached = textures_.find(fullPath); cached != textures_.end())
        return cached->second;

    auto* image = new (std::nothrow) Image();
    if (!image)
        return nullptr;
    Texture2D* texture = nullptr;
    if (image->initWithImageFile(fullPath)) {
        texture = new (std::nothrow) Texture2D();
        if (texture && texture->initWithImage(image)) {
            // The reference from new passes to the cache, so a caller that keeps the texture
            // beyond its removal has to retain it.
            textures_.emplace(fullPath, texture);
            // The logical name, since the full path of a resource is a hash.
            parseNinePatchImage(image, texture, path);
        } else if (texture) {
            texture->release();
            texture = nullptr;
        }
    }
    image->release();
    return texture;
}

Texture2D* TextureCache::addImage(const Image* image, std::string_view key) {
    // The key is used as given, with no path look-up. If it is already taken, the cached texture
    // is returned and the image is ignored.
    std::string ownKey(key);
    if (const auto cached = textures_.find(ownKey); cached != textures_.end())
        return cached->second;
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture)
        return nullptr;
    // A texture that holds nothing is not cached: every later look-up would take it for the picture.
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    textures_.emplace(std::move(ownKey), texture);
    // This second reference is handed to autorelease, so the texture outlives an immediate removal
    // from the cache.
    texture->retain();
    texture->autorelease();
    return texture;
}

Texture2D* TextureCache::getTextureForKey(std::string_view key) const {
    if (const auto found = textures_.find(std::string(key)); found != textures_.end())
        return found->second;
    // A key need not name a file, and asking for its path would report a missing resource.
    if (!FileUtils::getInstance()->isFileExist(key))
        return nullptr;
    const auto found = textures_.find(fullPathOf(key));
    return found == textures_.end() ? nullptr : found->second;
}

std::string TextureCache::getTextureFilePath(const Texture2D* texture) const {
    for (const auto& [key, cached] : textures_) {
        if (cached == texture)
            return key;
    }
    return {};
}

void TextureCache::removeTextureForKey(std::string_view key) {
    auto found = textures_.find(std::string(key));
    // As in the look-up: only a name of a file has a full path to try.
    if (found == textures_.end() && FileUtils::getInstance()->isFileExist(key))
        found = textures_.find(fullPathOf(key));
    if (found == textures_.end())
        return;
    // Gives up the cache's reference only. A texture retained elsewhere lives on, and loading the
    // same file again then makes a second one.
    found->second->release();
    textures_.erase(found);
}

void TextureCache::removeUnusedTextures() {
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        // A count of 1 means that the cache's own reference is the last. erase returns the next
        // entry, so the loop goes on without using the erased iterator.
        if (entry->second->getReferenceCount() == 1) {
            entry->second->release();
            entry = textures_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& [key, texture] : textures_)
        texture->release();
    textures_.clear();
}

// The flag is set under the mutex, so the loader cannot miss it between testing its condition and
// going to sleep. A second call, such as the destructor's after an explicit one, finds the thread
// no longer joinable and skips the join.
void TextureCache::waitForQuit() {
    {
        const std::lock_guard lock(requestMutex_);
        needQuit_ = true;
    }
    sleepCondition_.notify_one();
    if (loadingThread_ && loadingThread_->joinable())
        loadingThread_->join();
}

std::string TextureCache::getCachedTextureInfo() const {
    std::string info;
    std::uint64_t totalBytes = 0;
    for (const auto& [key, texture] : textures_) {
        // The division by 8 comes last so that formats of less than a byte per pixel are not
        // rounded to nothing. A texture of 1024 x 1024 at 32 bits gives 4194304 bytes, shown as
        // 4096 KB.
        const int bits = texture->getBitsPerPixelForFormat();
        // Multiplied in 64 bits: the product of the largest texture and its bits passes 32 bits before the division.
        const auto bytes = static_cast<std::uint32_t>(std::uint64_t(texture->getPixelsWide()) *
                                                      static_cast<std::uint64_t>(texture->getPixelsHigh()) * bits / 8);
        totalBytes += bytes;
        std::string line = StringUtils::format(
            "\"%s\" rc=%lu id=%lu %lu x %lu @ %ld bpp => %lu KB\n", key.c_str(),
            static_cast<unsigned long>(texture->getReferenceCount()), static_cast<unsigned long>(texture->getName()),
            static_cast<unsigned long>(texture->getPixelsWide()), static_cast<unsigned long>(texture->getPixelsHigh()),
            static_cast<long>(bits), static_cast<unsigned long>(bytes / kKilobyte));
        // Cuts a line with a very long key to 4095 characters, which also drops its line break.
        line.resize(std::min(line.size(), kInfoLineBuffer - 1));
        info += line;
    }
    return info + StringUtils::format("TextureCache dumpDebugInfo: %ld textures, for %lu KB (%.2f MB)\n",
                                      static_cast<long>(textures_.size()),
                                      static_cast<unsigned long>(totalBytes / kKilobyte),
                                      static_cast<float>(totalBytes) / (kKilobyte * kKilobyte));
}

void TextureCache::loadImage() {
    for (;;) {
        AsyncStruct* request = nullptr;
        {
            std::unique_lock lock(requestMutex_);
            // Tested before the queue, so a quit leaves waiting requests undecoded; the destructor
            // deletes them.
            if (needQuit_)
                return;
            if (requestQueue_.empty()) {
                // Checked under the lock before each wait, so that a request or a quit given meanwhile is not missed.
                sleepCondition_.wait(lock, [this] { return needQuit_ || !requestQueue_.empty(); });
                continue;
            }
            request = requestQueue_.front();
            requestQueue_.pop_front();
        }
        // Decoding runs with neither mutex held, so the main thread can add requests and collect
        // results meanwhile. The result is written before the request is queued under
        // responseMutex_, which makes it visible to the main thread.
        request->loadSuccess = request->image.initWithImageFileThreadSafe(request->filename);
        const std::lock_guard lock(responseMutex_);
        responseQueue_.push_back(request);
    }
}

void TextureCache::addImageAsyncCallBack(float /*dt*/) {
    std::unique_lock lock(responseMutex_);
    while (!responseQueue_.empty()) {
        AsyncStruct* request = responseQueue_.front();
        responseQueue_.pop_front();
        // The one loader thread answers in the order of the requests.
        asyncStructQueue_.pop_front();
        // Released during the upload and the callback, so that the loader can deliver its next
        // result without waiting for them.
        lock.unlock();

        Texture2D* texture = nullptr;
        // Two requests for one file may both be pending, as neither found it cached. The second to
        // complete takes the first one's texture, and its own decoded image is dropped.
        if (const auto cached = textures_.find(request->filename); cached != textures_.end()) {
            texture = cached->second;
        } else if (request->loadSuccess) {
            texture = new (std::nothrow) Texture2D();
            // A texture that holds nothing is not cached: every later look-up would take it for the picture.
            if (texture && texture->initWithImage(&request->image)) {
                parseNinePatchImage(&request->image, texture, request->name);
                textures_.emplace(request->filename, texture);
                texture->retain();
                texture->autorelease();
            } else if (texture) {
                texture->release();
                texture = nullptr;
            }
        }
        if (request->callback)
            request->callback(texture);
        delete request;
        // Lowered only after the callback, which may itself ask for another image. With one
        // request pending the count then goes from 1 to 2 and back to 1, so the step is neither
        // scheduled twice nor stopped below.
        --asyncRefCount_;
        lock.lock();
    }
    lock.unlock();
    if (asyncRefCount_ == 0)
        Director::getInstance()->getScheduler()->unscheduleSelector(&TextureCache::addImageAsyncCallBack, this);
}

// Reads the image's pixels, so it runs before the caller lets the image go. The null frame files
// the insets under the whole texture.
void TextureCache::parseNinePatchImage(const Image* image, Texture2D* texture, std::string_view path) {
    if (!NinePatchImageParser::isNinePatchImage(path))
        return;
    const NinePatchImageParser parser(image, Rect(0, 0, image->getWidth(), image->getHeight()), false);
    texture->addSpriteFrameCapInset(nullptr, parser.parseCapInset());
}

} // namespace rill
