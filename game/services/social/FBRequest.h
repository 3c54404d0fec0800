#pragma once

#include <cstdint>
#include <span>

/// Messages in English that wait at the friends service for other players. Nobody is told whether one has arrived; a
/// refusal goes into the crash log.
namespace bramfin::FBRequest {

/// Challenges them to beat a jump of so many centimetres.
void sendRequestWithFriendIDs(std::span<const std::uint64_t> friendIds, int score);

/// Asks them to join the ranking.
void sendInviteWithFriendIDs(std::span<const std::uint64_t> friendIds);

} // namespace bramfin::FBRequest
