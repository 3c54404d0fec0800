#pragma once

#include <stdexcept>
#include <string>

namespace bramfin {

/// Says, in words fit for the player, what is wrong with the settings file.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What settings.json holds: whatever belongs to the installation rather than to the player's save.
struct Settings {
    /// Enciphers the save: 64 hexadecimal digits, drawn at the first launch. The save is lost without it.
    std::string databaseKey;

    /// Enciphers backups: 64 hexadecimal digits. Installations that exchange backups must agree on it.
    std::string backupKey = std::string(64, '0');

    /// Base address of the services. Empty runs them inside the game, which then puts their address here.
    std::string serverUrl;

    /// The full path of the one certificate to trust, as a ".der" file. Empty trusts the system's authorities.
    std::string serverCertificate;

    /// What the services ask of a client. The defaults suit only the services that run inside the game.
    std::string apiKey = "local-api-key";
    std::string authToken = "local-auth-token";
    std::string requestKey = "local-request-key";
    std::string serviceKey = "local-service-key";
    std::string analyticsKey = "local-analytics-key";

    /// The window's size in screen points; 0 suits it to the display.
    int windowWidth = 0;
    int windowHeight = 0;

    /// Reads a settings file, where a missing entry takes its default. A missing file or database key is made and
    /// written, readable by its owner only, unless there is something at `savePath`: that save's key would be lost.
    /// Throws SettingsError for a broken file or a missing key of a save, and leaves both files alone.
    static Settings load(const std::string& path, const std::string& savePath = {});

    /// settings.json in the user's configuration folder.
    static std::string getDefaultPath();

    /// The settings in force. Start-up assigns them once, before the save is opened.
    static Settings& current();
};

} // namespace bramfin
