/*
 * Joins login, ranking and pictures to the rest of the game. Login and permission answers become
 * one of two events through announce. Score pages are requested one after another and gathered in
 * a single static Fetch, whose serial tells the current fetch from replaced ones. Pictures go to a
 * callback instead of an event.
 */
#include "game/services/social/FBManager.h"

#include "engine/core/Data.h"
#include "engine/director/Director.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/services/reporting/CrashlyticsUtils.h"
#include "game/services/social/FBLogin.h"
#include "game/services/social/FBShare.h"
#include "game/services/social/SocialClient.h"
#include "game/services/web/Http.h"
#include "server/protocol/Social.h"

namespace bramfin {
namespace {

struct Fetch {
    int serial = 0;
    FBManager::Scores scores;
};

Fetch& latestFetch() {
    static Fetch fetch;
    return fetch;
}

// Keeps the two pointers, not copies of the names, so both strings must outlive the request.
FBLogin::Callback announce(const char* success, const char* failure) {
    return [success, failure](bool granted) { post(granted ? success : failure); };
}

// Gives null for a failed download or data that is no readable image. Texture and frame share the
// address as their key, so either cache can be asked with it.
rill::Texture2D* cachePicture(const std::string& address, const http::Answer& answer) {
    rill::Image image;
    if (!answer.isOk() || !image.initWithImageData(rill::asBytes(answer.body)))
        return nullptr;
    rill::Texture2D* texture = rill::Director::getInstance()->getTextureCache()->addImage(&image, address);
    if (texture) {
        auto* frame = rill::SpriteFrame::createWithTexture(texture, {rill::Vec2(), texture->getContentSize()});
        rill::SpriteFrameCache::getInstance()->addSpriteFrame(frame, address);
    }
    return texture;
}

} // namespace

void FBManager::login() {
    FBLogin::loginFromViewController(announce(notif::kFBLoginSuccess, notif::kFBLoginFailed));
}

void FBManager::requestWritePermission() {
    FBLogin::requestWritePermissionFromViewController(
        announce(notif::kFBRequestWritePermissionSuccess, notif::kFBRequestWritePermissionFailed));
}

void FBManager::requestFriendPermission() {
    FBLogin::requestFriendPermissionFromViewController(
        announce(notif::kFBRequestReadPermissionSuccess, notif::kFBRequestReadPermissionFailed));
}

bool FBManager::isLoggedIn() {
    return FBLogin::isLoggedIn();
}

bool FBManager::hasPublishPermission() {
    return FBLogin::hasPermission(social::kPublishActions);
}

bool FBManager::hasReadPermissions() {
    return FBLogin::hasPermission(social::kUserFriends) && FBLogin::hasPermission(social::kPublicProfile);
}

std::string FBManager::getMyFbid() {
    return format("%llu", static_cast<std::uint64_t>(FBGraph::meFbid()));
}

void FBManager::sendScore(int score) {
    SocialClient::getInstance()->activateApp(); // The fish may have been renamed, or have an heir by now.
    // The player's details are fetched first if they are not known yet. The score is sent
    // afterwards even if that fetch fails, since the callback ignores its result.
    if (FBGraph::meFbid() != 0)
        FBShare::sendScore(score);
    else
        FBGraph::fetchMeDetailsWithCallback([score](auto&) { FBShare::sendScore(score); });
}

void FBManager::fetchScores() {
    // Raising the serial and emptying the scores belong together: if fetch 3 is replaced by fetch
    // 4, a late page of 3 is dropped rather than mixed in. The success event points to this same
    // list, so a receiver must copy what it needs beyond the next fetch.
    latestFetch() = {latestFetch().serial + 1, {}};
    fetchScoresPage("");
}

void FBManager::fetchScoresPage(const std::string& cursor) {
    FBGraph::fetchScoresWithCallback(cursor, [cursor, serial = latestFetch().serial](const FBGraph::ScorePage& page) {
        // A page of a fetch that a newer one has replaced, or a cursor that leads back to itself, ends nothing.
        if (serial != latestFetch().serial)
            return;
        Scores& scores = latestFetch().scores;
        scores.insert(scores.end(), page.entries.begin(), page.entries.end());
        // Each page starts the request for the next: cursors "", "a" and "b" make three requests,
        // and the event follows the page that brings no new cursor.
        if (!page.nextCursor.empty() && page.nextCursor != cursor)
            return fetchScoresPage(page.nextCursor);
        // A failed page has no cursor and so ends the fetch too. If the first page brought 25
        // scores and the second fails, success is reported with those 25.
        if (!scores.empty())
            return post(notif::kFBFetchScoresSuccess, &scores);
        CrashlyticsUtils::setLog(format("FBManager::fetchScores errorCode: %s", page.errorCode));
        post(notif::kFBFetchScoresFailed);
    });
}

void FBManager::fetchUserIcon(const std::string& address, std::uint64_t fbid,
                              std::function<void(rill::Texture2D*, std::uint64_t)> callback) {
    http::get(address, [address, fbid, callback = std::move(callback),
                        owner = std::weak_ptr(lifetime_)](const http::Answer& answer) {
        rill::Texture2D* texture = cachePicture(address, answer);
        // The weak pointer expires with the manager that holds lifetime_, which keeps the callback
        // from reaching a screen that went with it. The picture is cached in either case.
        if (!owner.expired())
            callback(texture, fbid);
    });
}

} // namespace bramfin
