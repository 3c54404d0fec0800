#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bramfin {

/// Who someone is at the friends service.
struct FBUserDetails {
    std::string first_name;
    std::int64_t fbid = 0;
};

/// One line of the ranking.
struct FBUserData {
    int score = 0; ///< The best jump, in centimetres.
    std::string name;
    std::uint64_t fbid = 0;
    bool hasNoPicture = false;
};

/// What can be read from the friends service. Callbacks run once, in a later frame.
namespace FBGraph {

/// Empty after a failure, and past the last score.
struct ScorePage {
    std::vector<FBUserData> entries;
    std::string nextCursor; ///< Empty on the last page.
    std::string errorCode;
};

using FriendsCallback = std::function<void(const std::optional<std::vector<FBUserDetails>>&)>;

/// The callback gets nothing when the request fails.
void fetchMeDetailsWithCallback(std::function<void(const std::optional<FBUserDetails>&)> callback);
void fetchFriendDetailsWithCallback(FriendsCallback callback);

/// The friends who have yet to post a score.
void fetchInvitableFriendsWithCallback(FriendsCallback callback);

/// The first page is the one after the empty cursor.
void fetchScoresWithCallback(const std::string& cursor, std::function<void(const ScorePage&)> callback);

/// The player, as last fetched: 0 and empty before that, and again after `forgetMe`.
std::int64_t meFbid();
const std::string& meFirstName();
void forgetMe();

std::string meProfilePictureURL(std::uint64_t fbid, int pixels = 256);

} // namespace FBGraph
} // namespace bramfin
