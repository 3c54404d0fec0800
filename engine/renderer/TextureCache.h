#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rill {

class Image;
class ImageLoader;
class Texture2D;

/// The director's textures, each under the full path of its file or under a key of the caller's choice. The cache keeps
/// them alive until they are removed. Main thread only; asynchronous loads decode on a thread of their own.
class TextureCache : public Ref {
public:
    using Callback = std::function<void(Texture2D*)>;

    TextureCache();
    ~TextureCache() override;

    /// The texture of a file, loaded now unless it is cached; null when it cannot be read, decoded or uploaded.
    Texture2D* addImage(std::string_view path);

    /// The texture under `key`, made from `image` unless there is one; null when it cannot be uploaded.
    Texture2D* addImage(const Image* image, std::string_view key);

    /// Hands `callback` the texture or null: at once when it is cached or the file is missing, otherwise in a later
    /// frame, in the order of the requests.
    void addImageAsync(std::string_view path, Callback callback);

    /// Whether any such request is still pending.
    bool isLoading() const { return !asyncStructQueue_.empty(); }

    /// Drop the callbacks of pending requests. The textures are still loaded and cached.
    void unbindImageAsync(std::string_view path);
    void unbindAllImageAsync();

    /// Looks under `key` itself, then under its full path.
    Texture2D* getTextureForKey(std::string_view key) const;
    /// The key under which `texture` is held, or an empty string.
    std::string getTextureFilePath(const Texture2D* texture) const;

    void removeTextureForKey(std::string_view key);
    /// Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    /// Stops the loader thread and drops the pending requests without calling back.
    void waitForQuit();

    /// How many textures the cache holds.
    std::size_t getCount() const { return textures_.size(); }
    /// One line for each texture with its size in memory, and a total.
    std::string getCachedTextureInfo() const;
    std::string getDescription() const;

private:
    struct AsyncStruct {
        std::string name;
        std::string fullPath;
        Callback callback;
    };
    using Textures = std::unordered_map<std::string, RefPtr<Texture2D>>;

    Textures::const_iterator findByKeyOrPath(std::string_view key) const;
    Texture2D* findExact(const std::string& key) const;
    Texture2D* addFileImage(const Image* image, const std::string& fullPath, std::string_view name);
    void addImageAsyncCallBack();
    void stopPolling();

    Textures textures_;
    std::deque<AsyncStruct> asyncStructQueue_;
    std::unique_ptr<ImageLoader> loader_;
};

} // namespace rill
