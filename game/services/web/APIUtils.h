#pragma once

#include "server/protocol/Json.h"

/// The rules by which a reply of the game server is judged. Each check gives nothing for a reply of any other shape,
/// and logs a reply that is no JSON. The popup for a failed call is in game/ui/popups/ErrorPopups.h.
namespace bramfin::APIUtils {

/// The message of a success reply.
std::optional<json::Object> validateResponse(std::string_view reply);

/// The same for a message that was scrambled with the request's nonce.
std::optional<json::Object> validateResponseWithBase64AndNonce(std::string_view reply, std::string_view nonce);

/// The code of an error reply.
std::optional<std::string> validateErrorResponse(std::string_view reply);

/// Letters and digits that nobody can foresee.
std::string generateNonce(std::size_t length);

} // namespace bramfin::APIUtils
