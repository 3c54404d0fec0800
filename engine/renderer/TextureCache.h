#pragma once

#include "engine/core/Ref.h"
#include "engine/renderer/Image.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace rill {

class Texture2D;

/// The director's textures, each under the full path of its file or under a key of the caller's choice. The cache keeps
/// them alive until they are removed. Main thread only; asynchronous loads decode on a thread of their own.
class TextureCache : public Ref {
public:
    using Callback = std::function<void(Texture2D*)>;

    /// One pending asynchronous request, owned by the cache from its making to its completion.
    struct AsyncStruct {
        AsyncStruct(std::string fullPath, Callback done, std::string asked)
            : filename(std::move(fullPath)), callback(std::move(done)), name(std::move(asked)) {}

        std::string filename;
        Callback callback;
        Image image;
        bool loadSuccess = false;
        /// The name that was asked for; only it tells a nine-patch, since the full path of a resource is a hash.
        std::string name;
    };

    TextureCache();
    /// Needs `waitForQuit` first.
    ~TextureCache() override;

    virtual std::string getDescription() const;

    /// Hands `callback` the texture or null: at once when it is cached or the file is missing, otherwise in a later
    /// frame, in the order of the requests.
    virtual void addImageAsync(std::string_view path, Callback callback);

    /// Drop the callbacks of pending requests. The textures are still loaded and cached.
    virtual void unbindImageAsync(std::string_view path);
    virtual void unbindAllImageAsync();

    /// The texture of a file, loaded now unless it is cached; null when it cannot be read, decoded or uploaded. The
    /// cache holds the only reference of a new texture.
    Texture2D* addImage(std::string_view path);

    /// The texture under `key`, made from `image` unless there is one; null when it cannot be uploaded.
    Texture2D* addImage(const Image* image, std::string_view key);

    /// Whether any such request is still pending.
    bool isLoading() const { return !asyncStructQueue_.empty(); }

    /// Looks under `key` itself, then under its full path.
    Texture2D* getTextureForKey(std::string_view key) const;
    /// The key under which `texture` is held, or an empty string.
    std::string getTextureFilePath(const Texture2D* texture) const;

    void removeTextureForKey(std::string_view key);
    /// Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    /// Tells the loader thread to end, and waits for it. The request in hand is still decoded; the rest are not.
    void waitForQuit();

    /// How many textures the cache holds.
    std::size_t getCount() const { return textures_.size(); }
    /// One line for each texture with its size in memory, and a total.
    std::string getCachedTextureInfo() const;

private:
    /// The loader thread's loop.
    void loadImage();
    /// Turns the decoded requests into textures, once a frame while any are pending.
    void addImageAsyncCallBack(float dt);
    /// Gives the texture the insets of a nine-patch image.
    void parseNinePatchImage(const Image* image, Texture2D* texture, std::string_view path);

    std::thread* loadingThread_ = nullptr;
    std::deque<AsyncStruct*> asyncStructQueue_;
    std::deque<AsyncStruct*> requestQueue_;
    std::deque<AsyncStruct*> responseQueue_;
    std::mutex requestMutex_;
    std::mutex responseMutex_;
    std::condition_variable sleepCondition_;
    bool needQuit_ = false;
    int asyncRefCount_ = 0;
    std::unordered_map<std::string, Texture2D*> textures_;
};

} // namespace rill
