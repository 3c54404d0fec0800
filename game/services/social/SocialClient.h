#pragma once

#include "server/protocol/Json.h"

#include <functional>
#include <set>

namespace bramfin {

/// The client of the friends service, which is one of the game's own services (docs/services.md). A player appears
/// there under the name and the portrait of the current fish.
///
/// The session is a note of what the player has allowed, kept in the writable folder. It holds no secret, since every
/// call proves the save's account, and it is good for that account alone. Handlers run once, in a later frame.
class SocialClient {
public:
    enum class Method { Get, Post };

    /// `result` is null when the request failed, and `errorCode` then says why.
    using Handler = std::function<void(const json::Object* result, const std::string& errorCode)>;

    static SocialClient* getInstance();

    /// At launch: takes up the session of an earlier run.
    void didFinishLaunching();

    /// Tells the service who the player's fish is now, and ends a session that the service no longer knows.
    void activateApp();

    /// Adds to what has been allowed before. A refusal goes into the crash log.
    void logIn(std::initializer_list<std::string_view> permissions, std::function<void()> done);
    void logOut();

    bool hasSession() const;
    bool hasPermission(std::string_view permission) const { return hasSession() && permissions_.contains(permission); }

    void request(Method method, std::string_view path, json::Object parameters, Handler handler);

    /// The machine that the service runs on; empty for this one.
    static std::string getRemoteHost();

private:
    bool adopt(const json::Object& session, const std::string& account);
    void save() const;
    void noteRefusal(const std::string& errorCode);

    std::string account_;
    std::set<std::string, std::less<>> permissions_;
};

} // namespace bramfin
