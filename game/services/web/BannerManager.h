#pragma once

#include <string>

namespace rill {
class Texture2D;
}

namespace bramfin {

/// Downloads the start screen's banner and the TV's notice for the player's country. Every failure is silent.
class BannerManager {
public:
    static BannerManager* getInstance();

    /// Posts notif::kBannerDataDidFetch when both the picture and its link have come. The notice goes into the save.
    void fetchAll();

    bool hasBanner() const { return !linkUrl_.empty() && getBannerTexture(); }

    /// Null until it has come, and after the texture cache has dropped it.
    static rill::Texture2D* getBannerTexture();
    const std::string& getLinkUrl() const { return linkUrl_; }

    /// Opens a web address in the player's browser. False where that could not be done, and for any other kind of
    /// address, which is never opened.
    static bool openUrl(const std::string& url);

private:
    void fetchUrl();
    void fetchImage();
    static void fetchTvData();
    void notifyIfReady() const;

    std::string linkUrl_;
};

} // namespace bramfin
