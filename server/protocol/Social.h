#pragma once

#include <string_view>

/// The names that the friends service and its client share.
namespace bramfin::social {

/// The scores of all players are found under this id.
inline constexpr std::string_view kApplicationId = "bramfin";

// What a player may allow.
inline constexpr std::string_view kPublicProfile = "public_profile";   ///< To show the name and the picture.
inline constexpr std::string_view kUserFriends = "user_friends";       ///< To look up the other players.
inline constexpr std::string_view kPublishActions = "publish_actions"; ///< To post scores.

} // namespace bramfin::social
