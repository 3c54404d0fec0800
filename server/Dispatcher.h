#pragma once

#include "server/Config.h"
#include "server/Database.h"
#include "server/protocol/ErrorCodes.h"
#include "server/protocol/Json.h"

#include <map>
#include <mutex>

namespace bramfin::server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    Fault = 500
};

/// Thrown by a service to answer with an error code. All that the call has written is undone.
struct Refusal {
    Status status;
    const char* errorCode;
};

inline constexpr Refusal kMalformed{Status::BadRequest, error::kMalformedRequest};
inline constexpr Refusal kNotFound{Status::NotFound, error::kNotFound};
inline constexpr Refusal kTooLarge{Status::TooLarge, error::kRequestTooLarge};

/// The members of a call's body. Asking for one that is missing, or of another type, refuses the call.
class Fields {
public:
    explicit Fields(json::Object members) : members_(std::move(members)) {}

    template <class T>
    const T& get(const std::string& key) const {
        const T* member = json::find<T>(members_, key);
        if (!member)
            throw kMalformed;
        return *member;
    }

    const std::string& text(const std::string& key) const { return get<std::string>(key); }

private:
    json::Object members_;
};

struct Request {
    std::string_view path;
    /// The scheme, host and port by which the caller came.
    std::string origin;
    /// The header "x-api-key".
    std::string apiKey;
    std::string_view body;
};

struct Response {
    std::string body;
    std::string contentType = "application/json";
    Status status = Status::Ok;

    static Response of(const Refusal& refusal);
};

/// Where the services register their calls and files, and what they share. It checks a client's keys, wraps and
/// unwraps the bodies, and runs one request at a time, each call in a transaction of its own. It knows no sockets.
class Dispatcher {
public:
    /// Gives the message of the reply, or throws a Refusal.
    using Call = std::function<json::Object(const Fields&)>;

    /// `name` is the part of the path after the prefix.
    using Files = std::function<Response(std::string_view name, const Request&)>;

    static constexpr std::size_t kUsualBodyLimit = 16 * 1024;

    /// Opens the database and registers every service.
    explicit Dispatcher(Config config);

    const Config& config() const { return config_; }
    Database& database() { return database_; }

    /// A JSON POST of the game.
    void addCall(std::string_view path, Call call, std::size_t bodyLimit = kUsualBodyLimit);

    /// The same with a scrambled body, whose reply is scrambled with the nonce that the body carries.
    void addNonceCall(std::string_view path, Call call, std::size_t bodyLimit = kUsualBodyLimit);

    /// A form POST that carries the service key. The call's result is the whole reply.
    void addForm(std::string_view path, Call call);

    /// GETs of all paths that start with `prefix`. The longest prefix that fits is taken.
    void addFiles(std::string_view prefix, Files files);

    /// The most bytes that a POST to the path may carry; nothing where there is no such call.
    std::optional<std::size_t> getBodyLimit(std::string_view path) const;

    /// These may be called on any thread, and do not throw.
    Response get(const Request& request);
    Response post(const Request& request);

private:
    struct Post {
        std::function<json::Object(const Request&)> answer;
        std::size_t bodyLimit;
    };

    Fields admit(const Request& request, std::string_view body) const;
    Response respond(const std::function<Response()>& work);

    Config config_;
    Database database_;
    std::map<std::string, Post, std::less<>> posts_;
    /// In descending order, so that a prefix comes after those that extend it.
    std::map<std::string, Files, std::greater<>> files_;
    std::mutex mutex_;
};

} // namespace bramfin::server
