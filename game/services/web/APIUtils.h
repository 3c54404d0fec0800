#pragma once

#include "server/protocol/Json.h"

/// The rules by which a reply of the game server is judged. Each check gives nothing for a reply of any other shape,
/// and logs a reply that is no JSON. The popup for a failed call is in game/ui/popups/ErrorPopups.h.
namespace bramfin::APIUtils {

/// Whether the reply is a success whose "message" is an object, which then goes into `message`. On false `message`
/// is left as it was.
bool validateResponse(std::string_view reply, json::Object& message);

/// The same for a message that was scrambled with the request's nonce.
bool validateResponseWithBase64AndNonce(std::string_view reply, json::Object& message, std::string_view nonce);

/// Whether the reply is an error with a text "errorCode", which then goes into `errorCode`.
bool validateErrorResponse(std::string_view reply, std::string& errorCode);

/// Letters and digits that nobody can foresee.
std::string generateNonce(std::size_t length);

} // namespace bramfin::APIUtils
