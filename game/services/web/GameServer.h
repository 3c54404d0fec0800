#pragma once

#include "server/protocol/Json.h"

#include <functional>

/// The frame that all calls of the game server share: address, keys, and the sorting of replies.
///
///     GameServer::send(kCall, GameServer::withAccount(json::ofTexts({{"userId", id}})), [](const auto& reply) {
///         if (const auto* key = reply.find<std::string>("backupKey"))
///             ...
///         else
///             fail(reply.errorCode);
///     });
namespace bramfin::GameServer {

struct Call {
    std::string_view path;

    /// Starts the line that a refusal leaves in the crash log.
    std::string_view name;

    /// The body is scrambled and carries a nonce, with which the reply is scrambled in turn.
    bool usesNonce = false;

    /// That line quotes the refusal.
    bool logsRefusal = false;

    /// 0 for the usual time.
    int timeoutSeconds = 0;
};

struct Reply {
    /// Empty unless the call succeeded, so that a failure is told by the fields that are missing.
    json::Object message;

    /// Why the call failed. After a success it is the code for a message that lacks what the caller needs.
    std::string errorCode;

    /// The reply's text as it came, after a success; otherwise empty.
    std::string body;

    template <class T>
    const T* find(const std::string& key) const {
        return json::find<T>(message, key);
    }
};

/// Adds the client token to the body and sends it. The handler runs once, in a later frame.
void send(const Call& call, json::Object body, std::function<void(const Reply&)> handler);

/// The body with the support id and the secret key that proves it.
json::Object withAccount(json::Object body = {});

} // namespace bramfin::GameServer
