/*
 * Sends read requests through SocialClient and turns the JSON replies into user details and score
 * pages. Only a null result counts as a failure; a missing or mistyped member becomes an empty
 * value. The player's own details are kept in one static object, which fetchMeDetailsWithCallback
 * fills and forgetMe clears.
 */
#include "game/services/social/FBGraph.h"

#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/services/social/SocialClient.h"
#include "game/services/web/WebAddress.h"
#include "server/protocol/Paths.h"
#include "server/protocol/Social.h"

namespace bramfin::FBGraph {
namespace {

FBUserDetails& me() {
    static FBUserDetails details;
    return details;
}

/// A member; an empty one where it is missing or of another type.
template <class T>
T memberOf(const json::Object& object, const std::string& key) {
    const T* member = json::find<T>(object, key);
    return member ? *member : T();
}

// The id arrives as text and is parsed to a number. The name's key varies, "first_name" for the
// player and "name" for others, but both end up in first_name.
FBUserDetails userOf(const json::Object& user, const std::string& nameKey) {
    const auto id = NumberUtil::parseLongLong(memberOf<std::string>(user, "id"));
    return {memberOf<std::string>(user, nameKey), static_cast<std::int64_t>(id)};
}

// Entries that are not objects are skipped, and a missing "data" gives an empty list.
std::vector<json::Object> entriesOf(const json::Object& result) {
    std::vector<json::Object> entries;
    for (const json::Value& entry : memberOf<json::Array>(result, "data")) {
        if (entry.is<json::Object>())
            entries.push_back(entry.get<json::Object>());
    }
    return entries;
}

ScorePage pageOf(const json::Object& result) {
    ScorePage page;
    for (const json::Object& entry : entriesOf(result)) {
        const FBUserDetails user = userOf(memberOf<json::Object>(entry, "user"), "name");
        page.entries.push_back(
            {json::findInt(entry, "score").value_or(0), user.first_name, static_cast<std::uint64_t>(user.fbid)});
    }
    // memberOf returns copies, so the nested calls keep no pointer into a temporary object.
    const auto cursors = memberOf<json::Object>(memberOf<json::Object>(result, "paging"), "cursors");
    // A page without entries ends the paging, even if the reply carries an "after" cursor.
    if (!page.entries.empty())
        page.nextCursor = memberOf<std::string>(cursors, "after");
    return page;
}

void get(std::string_view path, json::Object parameters, SocialClient::Handler handler) {
    SocialClient::getInstance()->request(SocialClient::Method::Get, path, std::move(parameters), std::move(handler));
}

void fetchFriends(std::string_view path, FriendsCallback callback) {
    get(path, json::ofTexts({{"fields", ""}}), [callback = std::move(callback)](const json::Object* result, auto&) {
        // Callers can tell a failure, which gives nothing, from a player without friends, which
        // gives an empty list.
        if (!result)
            return callback(std::nullopt);
        std::vector<FBUserDetails> friends;
        for (const json::Object& entry : entriesOf(*result))
            friends.push_back(userOf(entry, "name"));
        callback(friends);
    });
}

} // namespace

void fetchMeDetailsWithCallback(std::function<void(const std::optional<FBUserDetails>&)> callback) {
    get("me", json::ofTexts({{"fields", "first_name,id"}}),
        [callback = std::move(callback)](const json::Object* result, auto&) {
            if (!result)
                return callback(std::nullopt);
            // Stored before the callback runs, so that meFbid and meFirstName already answer with
            // the new details inside it. After a failure the earlier details stay.
            me() = userOf(*result, "first_name");
            callback(me());
        });
}

void fetchFriendDetailsWithCallback(FriendsCallback callback) {
    fetchFriends("me/friends", std::move(callback));
}

void fetchInvitableFriendsWithCallback(FriendsCallback callback) {
    fetchFriends("me/invitable_friends", std::move(callback));
}

void fetchScoresWithCallback(const std::string& cursor, std::function<void(const ScorePage&)> callback) {
    json::Object parameters = json::ofTexts({{"fields", "score,user"}});
    if (!cursor.empty())
        parameters.emplace("after", cursor);
    get(format("%s/scores", social::kApplicationId), parameters,
        [callback = std::move(callback)](const json::Object* result, const std::string& errorCode) {
            callback(result ? pageOf(*result) : ScorePage{{}, {}, errorCode});
        });
}

std::int64_t meFbid() {
    return me().fbid;
}

// The reference points into the shared details, so its text changes with the next fetch or
// forgetMe; copy it to keep it.
const std::string& meFirstName() {
    return me().first_name;
}

void forgetMe() {
    me() = {};
}

// The picture is asked for as a square: id 42 with the default size gives a path ending in
// "42/picture?width=256&height=256".
std::string meProfilePictureURL(std::uint64_t fbid, int pixels) {
    return WebAddress::of(format("%s%llu/picture?width=%d&height=%d", path::kSocialPictures, fbid, pixels, pixels));
}

} // namespace bramfin::FBGraph
