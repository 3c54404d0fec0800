/*
 * Keeps a note of the account that logged in and of what it was allowed, and passes requests on to
 * the friends service through GameServer. The note is read at launch, replaced by a login that
 * succeeds and emptied by logging out; the latter two also write it to disk. Refusals that concern
 * the account, met in activateApp or request, end the session just as a logout does.
 */
#include "game/services/social/SocialClient.h"

#include "engine/io/FileUtils.h"
#include "engine/io/WholeFile.h"
#include "engine/network/WebAddress.h"
#include "game/base/Settings.h"
#include "game/data/fish/B.h"
#include "game/data/note/PatternHistory.h"
#include "game/data/system/SystemData.h"
#include "game/services/web/GameServer.h"
#include "server/protocol/ErrorCodes.h"
#include "server/protocol/Paths.h"

namespace bramfin {
namespace {

using GameServer::Reply;

constexpr GameServer::Call kLogin{path::kSocialLogin, "SocialClient::logIn"};
constexpr GameServer::Call kRefresh{path::kSocialRefresh, "SocialClient::activateApp"};
constexpr GameServer::Call kGraph{.path = path::kSocialGraph, .name = "SocialClient::request", .timeoutSeconds = 20};

std::string sessionPath() {
    return rill::FileUtils::getInstance()->getWritablePath() + "social_session.json";
}

/// The ranking must not give away the pattern of a fish that has yet to grow up.
json::Object profile() {
    B* fish = B::getInstance();
    // Both conditions must hold: another growth type, or a pattern id of 0 or less, puts the
    // default pattern in its place.
    const bool isShown = fish->getGrowthType() == GrowthType::Normal && fish->getPatternId() > 0;
    const int patternId = isShown ? fish->getPatternId() : PatternHistory::kDefaultPatternId;
    return GameServer::withAccount(
        json::ofTexts({{"name", fish->getName()}, {"patternId", std::to_string(patternId)}}));
}

} // namespace

SocialClient* SocialClient::getInstance() {
    static SocialClient instance;
    return &instance;
}

void SocialClient::didFinishLaunching() {
    // Cleared first, so that a missing or unreadable file leaves no session behind.
    account_.clear();
    const auto session = json::parseObject(rill::asText(rill::readWholeFile(sessionPath())));
    if (const auto* account = session ? json::find<std::string>(*session, "account") : nullptr)
        adopt(*session, *account);
}

void SocialClient::activateApp() {
    if (hasSession())
        GameServer::send(kRefresh, profile(), [this](const Reply& reply) { noteRefusal(reply.errorCode); });
}

void SocialClient::logIn(std::initializer_list<std::string_view> permissions, std::function<void()> done) {
    json::Array asked;
    for (const std::string_view permission : permissions)
        asked.emplace_back(std::string(permission));
    json::Object body = profile();
    body.emplace("permissions", asked);

    // The support id is read now and travels with the handler, so the session belongs to the
    // account that asked, even if the save changes before the answer comes.
    GameServer::send(kLogin, body,
                     [this, done = std::move(done), account = SystemData().getSupportId()](const Reply& reply) {
                         // A reply with a list of permissions counts as a login. done() runs
                         // either way and is told nothing, so the caller has to ask hasPermission.
                         if (adopt(reply.message, account))
                             save();
                         done();
                     });
}

void SocialClient::logOut() {
    account_.clear();
    permissions_.clear();
    save();
}

// Comparing with the present support id makes a session lapse as soon as the save has another
// account.
bool SocialClient::hasSession() const {
    return !account_.empty() && account_ == SystemData().getSupportId();
}

void SocialClient::request(Method method, std::string_view path, json::Object parameters, Handler handler) {
    json::Object body = json::ofTexts({{"method", method == Method::Post ? "POST" : "GET"}, {"path", path}});
    body.emplace("parameters", std::move(parameters));
    GameServer::send(kGraph, GameServer::withAccount(body), [this, handler = std::move(handler)](const Reply& reply) {
        if (!reply.message.empty())
            return handler(&reply.message, "");
        // Comes before the handler, so that a handler asking hasSession() already sees the session
        // ended.
        noteRefusal(reply.errorCode);
        handler(nullptr, reply.errorCode);
    });
}

// An address that cannot be parsed gives the same empty text as a loopback one.
std::string SocialClient::getRemoteHost() {
    const auto address = rill::network::WebAddress::parse(Settings::current().serverUrl);
    return address && !address->isLoopback() ? address->host : "";
}

// The list replaces what was held, so a login reply must also name the permissions given earlier.
// Without a list nothing changes.
bool SocialClient::adopt(const json::Object& session, const std::string& account) {
    const auto* granted = json::find<json::Array>(session, "permissions");
    if (!granted)
        return false;
    account_ = account;
    permissions_.clear();
    for (const json::Value& permission : *granted)
        permissions_.insert(permission.to_str());
    return true;
}

/// Should this fail, the player is asked to log in again after the next launch.
void SocialClient::save() const {
    // After a logout this writes an empty account rather than deleting the file, and hasSession()
    // turns that down at the next launch.
    json::Object session = json::ofTexts({{"account", account_}});
    session.emplace("permissions", json::Array(permissions_.begin(), permissions_.end()));
    rill::writeFileAtomically(sessionPath(), rill::asBytes(json::serialize(session)));
}

void SocialClient::noteRefusal(const std::string& errorCode) {
    if (errorCode == error::kNotAllowed || errorCode == error::kUnknownAccount)
        logOut();
}

} // namespace bramfin
