/*
 * Builds an app request from a title, a text and an optional JSON payload, addresses it to a list
 * of player ids and posts it to the friends service, dropping the answer.
 */
#include "game/services/social/FBRequest.h"

#include "game/base/Text.h"
#include "game/services/social/SocialClient.h"

namespace bramfin::FBRequest {
namespace {

void send(std::span<const std::uint64_t> friendIds, std::string_view title, std::string_view message,
          std::string_view data) {
    json::Array recipients;
    // Ids travel as text, because a 64-bit id above 2^53 can lose digits in a JSON number that is
    // read as a double.
    for (const std::uint64_t id : friendIds)
        recipients.emplace_back(std::to_string(id));
    json::Object request = json::ofTexts({{"title", title}, {"message", message}, {"data", data}});
    request.emplace("to", recipients);
    // The handler has nothing to do: request() itself ends the session if the service refuses the
    // account.
    SocialClient::getInstance()->request(SocialClient::Method::Post, "me/apprequests", request, [](auto*, auto&) {});
}

} // namespace

void sendRequestWithFriendIDs(std::span<const std::uint64_t> friendIds, int score) {
    send(friendIds, "A challenge", format("My fish jumped %d cm. Can yours do better?", score),
         json::serialize(json::ofTexts({{"challenge_score", std::to_string(score)}, {"fields", ""}})));
}

void sendInviteWithFriendIDs(std::span<const std::uint64_t> friendIds) {
    send(friendIds, "An invitation", "There is room for your fish in the ranking.", "");
}

} // namespace bramfin::FBRequest
