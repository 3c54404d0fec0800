#include "game/services/web/APIUtils.h"

#include "game/base/DataUtil.h"
#include "game/base/Text.h"
#include "game/services/reporting/CrashlyticsUtils.h"
#include "server/protocol/Encoding.h"

namespace bramfin::APIUtils {
namespace {

/// A reply is read as text, which ends at its first zero byte.
json::Object parseReply(std::string_view reply, std::string_view check) {
    reply = reply.substr(0, reply.find('\0'));
    std::string complaint;
    std::optional<json::Object> root = json::parseObject(reply, &complaint);
    if (!complaint.empty())
        CrashlyticsUtils::setLog(format("APIUtils::%s err:%s", check, complaint));
    return std::move(root).value_or(json::Object());
}

template <class Message>
std::optional<Message> successMessage(const json::Object& root) {
    const auto* result = json::find<std::string>(root, "result");
    const auto* message = json::find<Message>(root, "message");
    return result && *result == "success" && message ? std::optional(*message) : std::nullopt;
}

} // namespace

bool validateResponse(std::string_view reply, json::Object& message) {
    const auto found = successMessage<json::Object>(parseReply(reply, "validateResponse"));
    if (found)
        message = *found;
    return found.has_value();
}

bool validateResponseWithBase64AndNonce(std::string_view reply, json::Object& message, std::string_view nonce) {
    const auto scrambled = successMessage<std::string>(parseReply(reply, "validateResponseWithBase64AndNonce"));
    if (!scrambled)
        return false;
    const auto found = json::parseObject(DataUtil::xorWithKey(DataUtil::base64DecodeToBytes(*scrambled), nonce));
    if (found)
        message = *found;
    return found.has_value();
}

bool validateErrorResponse(std::string_view reply, std::string& errorCode) {
    const json::Object root = parseReply(reply, "validateErrorResponse");
    const auto* code = json::find<std::string>(root, "errorCode");
    if (code)
        errorCode = *code;
    return code != nullptr;
}

/// Drawn from the system's source of randomness rather than from the C library's `rand`, whose sequence can be foreseen
/// and is the one that the game's own draws follow.
std::string generateNonce(std::size_t length) {
    return protocol::randomText(length);
}

} // namespace bramfin::APIUtils
