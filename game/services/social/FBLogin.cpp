#include "game/services/social/FBLogin.h"

#include "game/services/social/FBGraph.h"
#include "game/services/social/SocialClient.h"
#include "server/protocol/Social.h"

namespace bramfin::FBLogin {
namespace {

void requestPermission(std::string_view permission, Callback callback) {
    SocialClient::getInstance()->logIn({permission}, [asked = std::string(permission), callback = std::move(callback)] {
        callback(hasPermission(asked));
    });
}

} // namespace

bool isLoggedIn() {
    return SocialClient::getInstance()->hasSession();
}

bool hasPermission(std::string_view permission) {
    return SocialClient::getInstance()->hasPermission(permission);
}

void loginFromViewController(Callback callback) {
    FBGraph::forgetMe(); // The new session may be another player's.
    // Every answer, a refusal or no answer at all among them, tells whether a session is open now.
    SocialClient::getInstance()->logIn({social::kPublicProfile, social::kUserFriends},
                                       [callback = std::move(callback)] { callback(isLoggedIn()); });
}

void requestWritePermissionFromViewController(Callback callback) {
    requestPermission(social::kPublishActions, std::move(callback));
}

void requestFriendPermissionFromViewController(Callback callback) {
    requestPermission(social::kUserFriends, std::move(callback));
}

void initLoginManager() {
    SocialClient::getInstance();
}

void logoutWithCallback(const Callback& callback) {
    SocialClient::getInstance()->logOut();
    FBGraph::forgetMe();
    callback(true);
}

} // namespace bramfin::FBLogin
