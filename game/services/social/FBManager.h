#pragma once

#include "game/services/social/FBGraph.h"

#include <memory>

namespace rill {
class Texture2D;
}

namespace bramfin {

/// The game's side of the friends' ranking. Each static request answers with one of the notif::kFB... events.
class FBManager {
public:
    using FBUserData = bramfin::FBUserData;

    /// What notif::kFBFetchScoresSuccess points to, in the service's order. It lasts until the next fetch.
    using Scores = std::vector<FBUserData>;

    static void login();
    static void requestWritePermission();
    static void requestFriendPermission();

    static bool isLoggedIn();
    static bool hasPublishPermission();
    static bool hasReadPermissions();

    /// "0" until the service has told who the player is, which the first score of a run asks.
    static std::string getMyFbid();

    /// In centimetres. See `FBShare::ScoreStatus` for the outcomes.
    static void sendScore(int score);

    /// Gathers all pages. It fails only if not one score arrives, and replaces a fetch that is still under way.
    static void fetchScores();

    /// Downloads a picture into the texture and frame caches, under its address. The callback gets null when that
    /// fails, and is dropped if this object is gone by then.
    void fetchUserIcon(const std::string& address, std::uint64_t fbid,
                       std::function<void(rill::Texture2D*, std::uint64_t fbid)> callback);

private:
    static void fetchScoresPage(const std::string& cursor);

    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>();
};

} // namespace bramfin
