/*
 * Posts a JSON body to the game server and turns the raw HTTP answer into a Reply. send completes
 * the body, encrypts it if the call uses a nonce, and leaves the nonce in the callback, where
 * sortReply needs that same value to unscramble the answer. Nothing is kept here between calls, so
 * several may be under way at once.
 */
#include "game/services/web/GameServer.h"

#include "game/base/DataUtil.h"
#include "game/base/Settings.h"
#include "game/base/Text.h"
#include "game/data/system/SystemData.h"
#include "game/services/account/BackupManager.h"
#include "game/services/account/ItemSupportManager.h"
#include "game/services/reporting/CrashlyticsUtils.h"
#include "game/services/web/APIUtils.h"
#include "game/services/web/Http.h"
#include "server/protocol/Encoding.h"
#include "server/protocol/ErrorCodes.h"

namespace bramfin::GameServer {
namespace {

Reply sortReply(const Call& call, const http::Answer& answer, const std::string& nonce) {
    if (answer.isMissing())
        return {.errorCode = error::kNoAnswer};
    // Only status 200 counts as success. If its body fails the check, the message stays empty, so
    // a handler's find gives null and it sees kUnreadableReply, just as for a missing field.
    if (answer.isOk()) {
        json::Object message;
        const bool valid = call.usesNonce ? APIUtils::validateResponseWithBase64AndNonce(answer.body, message, nonce)
                                          : APIUtils::validateResponse(answer.body, message);
        return {valid ? std::move(message) : json::Object(), error::kUnreadableReply, answer.body};
    }
    // Any other status lands here, and so does an answer that broke off with part of a body and a
    // status below 0.
    std::string code;
    if (!APIUtils::validateErrorResponse(answer.body, code))
        code = error::kUnexplained;
    // Without a status, the body may be the start of a success, with secrets in it.
    const std::string_view refusal = answer.status < 0 ? std::string_view() : answer.body;
    CrashlyticsUtils::setLog(call.logsRefusal ? format("%s error: %s, %s", call.name, refusal, code)
                                              : format("%s errorCode: %s", call.name, code));
    return {.errorCode = code};
}

} // namespace

void send(const Call& call, json::Object body, std::function<void(const Reply&)> handler) {
    const Settings& settings = Settings::current();
    body.emplace("authToken", ItemSupportManager::buildAuthToken());
    std::string nonce;
    if (call.usesNonce) {
        nonce = APIUtils::generateNonce(protocol::kNonceLength);
        body.emplace("nonce", nonce);
    }

    const std::string plain = json::serialize(std::move(body));
    const auto onAnswer = [call, nonce, handler = std::move(handler)](const http::Answer& answer) {
        handler(sortReply(call, answer, nonce));
    };
    // The request is encrypted with the key from the settings, while the reply is unscrambled with
    // the nonce.
    http::post(BackupManager::buildServerBaseUrl().append(call.path),
               call.usesNonce ? DataUtil::encryptToBase64(plain, settings.requestKey) : plain, onAnswer,
               {"Content-Type: application/json;", format("x-api-key: %s", BackupManager::buildApiKey())},
               call.timeoutSeconds);
}

json::Object withAccount(json::Object body) {
    const SystemData system;
    body.emplace("supportId", system.getSupportId());
    body.emplace("secretKey", system.getSecretKey());
    return body;
}

} // namespace bramfin::GameServer
