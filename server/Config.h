#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace bramfin::server {

/// How one instance of the services is set up.
struct Config {
    /// What the database is called, in the game's writable folder and in an operator's alike.
    static constexpr const char* kDatabaseName = "services.db";

    /// The database file. It is made when missing, in a folder that must exist.
    std::string databasePath;

    /// The game's bundle, which holds the web pages.
    std::string bundleRoot;

    /// What a client must know: the header, the token and the scramble key of the game's own calls, and the key of
    /// the country service and the word filter.
    std::string apiKey;
    std::string authToken;
    std::string requestKey;
    std::string serviceKey;

    std::string host = "127.0.0.1";

    /// 0 takes any free port.
    int port = 0;

    /// PEM files. With them the services speak HTTPS; without them they listen on loopback only.
    std::string certificatePath;
    std::string privateKeyPath;

    /// The country of every caller.
    std::string country = "US";

    /// What the version file announces.
    int latestVersion = 1000;
    int termsVersion = 1;

    /// Unix seconds. It is asked on the services' own threads.
    std::function<std::int64_t()> now = [] { return std::time(nullptr); };

    bool isLoopback() const { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }

    /// Takes the four keys from the game's settings, which name them alike.
    template <class Settings>
    void takeKeysFrom(const Settings& settings) {
        apiKey = settings.apiKey;
        authToken = settings.authToken;
        requestKey = settings.requestKey;
        serviceKey = settings.serviceKey;
    }

    /// Takes the country from a locale such as "en_GB.UTF-8". One that names none changes nothing.
    void setCountryFromLocale(std::string_view locale);
};

} // namespace bramfin::server
