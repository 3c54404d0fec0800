#include "game/services/social/FBLogin.h"

#include "game/services/social/FBGraph.h"
#include "game/services/social/SocialClient.h"
#include "server/protocol/Social.h"

namespace bramfin::FBLogin {

bool isLoggedIn() {
    return SocialClient::getInstance()->hasSession();
}

bool hasPermission(std::string_view permission) {
    return SocialClient::getInstance()->hasPermission(permission);
}

void login(Callback callback) {
    FBGraph::forgetMe(); // The new session may be another player's.
    SocialClient::getInstance()->logIn({social::kPublicProfile, social::kUserFriends},
                                       [callback = std::move(callback)] { callback(isLoggedIn()); });
}

void requestPermission(std::string_view permission, Callback callback) {
    SocialClient::getInstance()->logIn({permission}, [asked = std::string(permission), callback = std::move(callback)] {
        callback(hasPermission(asked));
    });
}

} // namespace bramfin::FBLogin
