/*
 * Routes requests to handlers held in two tables, by exact path for posts and by prefix for files.
 * The constructor opens the database and has the services register in one transaction. A post then
 * runs under the mutex, where its handler unpacks the body and checks the keys before the call
 * does its work. A Refusal thrown on the way first passes through the transaction, which rolls
 * back, and then reaches respond, which makes it an error reply.
 */
#include "server/Dispatcher.h"

#include "engine/io/Base64.h"
#include "server/Secrets.h"
#include "server/protocol/Encoding.h"
#include "server/services/Services.h"

#include <algorithm>
#include <cstdio>

namespace bramfin::server {
namespace {

/// The first characters of the request key take no part in the scrambling.
constexpr std::size_t kKeyFiller = 2;

// Both sides are compared as digests, so the compared texts have equal lengths whatever the caller
// sent.
void requireKey(std::string_view given, std::string_view expected) {
    if (!matchesDigest(given, digestOf(expected)))
        throw Refusal{Status::Forbidden, error::kUnknownClient};
}

// XOR undoes itself, so the same function scrambles and unscrambles. The key repeats along the
// bytes: with three key characters, byte 4 meets key[1]. An empty key leaves the bytes as they
// are.
std::string scrambled(std::string_view bytes, std::string_view key) {
    std::string result(bytes);
    for (std::size_t i = 0; i < result.size() && !key.empty(); ++i)
        result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    return result;
}

// Only the values are percent-decoded, not the names. A pair without an equals sign is skipped.
json::Object parseForm(std::string_view body) {
    json::Object members;
    while (!body.empty()) {
        const std::string_view pair = body.substr(0, body.find('&'));
        if (const auto equals = pair.find('='); equals != std::string_view::npos)
            members.emplace(pair.substr(0, equals), protocol::percentDecode(pair.substr(equals + 1)));
        // The separator goes with its pair: "a=1&b" loses four characters and leaves "b". The last
        // pair has no separator, so the count is capped at what remains.
        body.remove_prefix(std::min(body.size(), pair.size() + 1));
    }
    return members;
}

json::Object success(json::Value message) {
    json::Object reply = json::ofTexts({{"result", "success"}});
    reply["message"].swap(message);
    return reply;
}

} // namespace

Response Response::of(const Refusal& refusal) {
    return {.body = json::serialize(json::ofTexts({{"result", "error"}, {"errorCode", refusal.errorCode}})),
            .status = refusal.status};
}

// config_ must stay declared before database_, whose initializer reads the path from it.
Dispatcher::Dispatcher(Config config) : config_(std::move(config)), database_(config_.databasePath) {
    database_.transact([this] { addAllServices(*this); });
}

void Dispatcher::addCall(std::string_view path, Call call, std::size_t bodyLimit) {
    const auto answer = [this, call = std::move(call)](const Request& request) {
        return success(json::Value(call(admit(request, request.body))));
    };
    // emplace keeps the first entry, so registering a path again changes nothing.
    posts_.emplace(path, Post{answer, bodyLimit});
}

void Dispatcher::addNonceCall(std::string_view path, Call call, std::size_t bodyLimit) {
    const auto answer = [this, call = std::move(call)](const Request& request) {
        // A request key "xy123" scrambles with "123". The minimum keeps substr from throwing on a
        // key shorter than the filler.
        const std::string key = config_.requestKey.substr(std::min(kKeyFiller, config_.requestKey.size()));
        const Fields fields = admit(request, scrambled(rill::asText(rill::base64Decode(request.body)), key));
        const std::string& nonce = fields.text("nonce");
        // Checked before the call runs, so that a bad nonce costs no work.
        if (nonce.size() != protocol::kNonceLength)
            throw kMalformed;
        // The scrambled reply can hold any byte value, so it is Base64-encoded before it becomes a
        // JSON text.
        const std::string message = scrambled(json::serialize(call(fields)), nonce);
        return success(json::Value(rill::base64Encode(rill::asBytes(message))));
    };
    posts_.emplace(path, Post{answer, bodyLimit});
}

void Dispatcher::addForm(std::string_view path, Call call) {
    const auto answer = [this, call = std::move(call)](const Request& request) {
        const Fields fields(parseForm(request.body));
        // The service key in the form is the only key checked here; the header and the token play
        // no part.
        requireKey(fields.text("key"), config_.serviceKey);
        return call(fields);
    };
    posts_.emplace(path, Post{answer, kUsualBodyLimit});
}

void Dispatcher::addFiles(std::string_view prefix, Files files) {
    files_.emplace(prefix, std::move(files));
}

// Reads the table without the mutex, so registration must be over before other threads ask.
std::optional<std::size_t> Dispatcher::getBodyLimit(std::string_view path) const {
    const auto found = posts_.find(path);
    return found == posts_.end() ? std::nullopt : std::optional(found->second.bodyLimit);
}

Response Dispatcher::get(const Request& request) {
    return respond([&] {
        // With the prefixes "/a/" and "/a/b/", the path "/a/b/c" meets "/a/b/" first, and its
        // handler gets "c".
        for (const auto& [prefix, files] : files_) {
            if (request.path.starts_with(prefix))
                return files(request.path.substr(prefix.size()), request);
        }
        throw kNotFound;
    });
}

Response Dispatcher::post(const Request& request) {
    return respond([&] {
        const auto found = posts_.find(request.path);
        if (found == posts_.end())
            throw kNotFound;
        Response response;
        // If the commit fails, the exception discards the body already filled in, and the caller
        // gets a fault instead of a success.
        database_.transact([&] { response.body = json::serialize(found->second.answer(request)); });
        return response;
    });
}

Fields Dispatcher::admit(const Request& request, std::string_view body) const {
    // The header's key comes first, so a caller without it is refused before its body is parsed.
    // The token can be checked only after parsing, as it is a member of the body.
    requireKey(request.apiKey, config_.apiKey);
    std::optional<json::Object> members = json::parseObject(body);
    if (!members)
        throw kMalformed;
    Fields fields(std::move(*members));
    requireKey(fields.text("authToken"), config_.authToken);
    return fields;
}

Response Dispatcher::respond(const std::function<Response()>& work) {
    // The mutex is not recursive: a handler that called get or post on this object would deadlock.
    const std::scoped_lock lock(mutex_);
    try {
        return work();
    } catch (const Refusal& refusal) {
        return Response::of(refusal);
    } catch (const std::exception& fault) {
        // The cause goes to the log only; the caller sees a general error code.
        std::fprintf(stderr, "services: %s\n", fault.what());
        return Response::of({Status::Fault, error::kServerFault});
    }
}

} // namespace bramfin::server
