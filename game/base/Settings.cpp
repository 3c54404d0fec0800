/*
 * Reads the settings from a JSON file, checks them, and creates the file with a fresh database key
 * when there is none. One table ties each name in the file to a member of Settings, and both
 * reading and writing walk that table. Loading starts from the defaults and a drawn key, lets the
 * file's entries replace them, and checks both raw keys. It writes the file only when the file
 * gave no database key, and not when a save exists that such a key could not open. Each failure to
 * use the file ends in a SettingsError.
 */
#include "game/base/Settings.h"

#include "engine/io/WholeFile.h"
#include "game/base/Text.h"

#include <picojson.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <variant>

namespace bramfin {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kKeyDigits = 64;
// Keeps numbers well within an int, since converting a double that does not fit is undefined.
constexpr int kLargestNumber = 16384;

// The variant holds a pointer to a member, and its type selects the matching overloads of assign
// and toJson. A setting of a third type needs a new alternative here and one overload of each.
struct Entry {
    const char* name;
    std::variant<std::string Settings::*, int Settings::*> member;
};

// A setting left out of this table is neither read nor written, and keeps its default.
constexpr std::array kEntries{
    Entry{"database_key", &Settings::databaseKey},
    Entry{"backup_key", &Settings::backupKey},
    Entry{"server_url", &Settings::serverUrl},
    Entry{"api_key", &Settings::apiKey},
    Entry{"auth_token", &Settings::authToken},
    Entry{"request_key", &Settings::requestKey},
    Entry{"analytics_key", &Settings::analyticsKey},
    Entry{"window_width", &Settings::windowWidth},
    Entry{"window_height", &Settings::windowHeight},
    Entry{"service_key", &Settings::serviceKey},
    Entry{"server_certificate", &Settings::serverCertificate},
};

[[noreturn]] void refuse(const std::string& path, const std::string& reason) {
    throw SettingsError(format("The settings file %s cannot be used: %s.", path, reason));
}

// Returns false and leaves the setting alone when the JSON value is of another type. The caller
// turns that into a refusal.
bool assign(std::string& setting, const picojson::value& value) {
    if (!value.is<std::string>())
        return false;
    setting = value.get<std::string>();
    return true;
}

bool assign(int& setting, const picojson::value& value) {
    if (!value.is<double>() || value.get<double>() < 0 || value.get<double>() > kLargestNumber)
        return false;
    // A fraction is dropped, so 800.5 is taken as 800.
    setting = static_cast<int>(value.get<double>());
    return true;
}

picojson::value toJson(const std::string& setting) {
    return picojson::value(setting);
}

picojson::value toJson(int setting) {
    return picojson::value(static_cast<double>(setting));
}

// Accepts small and capital hexadecimal digits. The length is checked as well, so an empty key
// fails.
bool isRawKey(const std::string& key) {
    return key.size() == kKeyDigits && key.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

std::string drawKey() {
    std::random_device device("/dev/urandom");
    std::string key;
    // Each draw adds exactly eight digits, as %08x pads with zeros, so eight draws make the 64.
    while (key.size() < kKeyDigits)
        key += format("%08x", device());
    return key;
}

picojson::object readDocument(const std::string& path) {
    std::error_code error;
    // The status is that of the path itself, not of what a link points to. A link whose target is
    // gone therefore does not count as a missing file.
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found)
        return {};

    const rill::Data file = rill::readWholeFile(path);
    const std::string_view source = rill::asText(file);
    picojson::value document;
    std::string complaint;
    auto end = source.begin();
    try {
        // The parser stops after the first complete value and returns that place, so what follows
        // has to be checked separately.
        end = picojson::parse(document, source.begin(), source.end(), &complaint);
    } catch (const std::overflow_error&) {
        // The parser throws this for a number too large for a double, such as 1e999, instead of
        // filling in the complaint.
        refuse(path, "it holds a number that is out of range");
    }
    // Blanks and line ends may follow the object; anything else, as in "{} x", makes the file
    // refused.
    const bool hasLeftovers = source.find_first_not_of(" \t\r\n", end - source.begin()) != std::string_view::npos;
    // The parser's complaint quotes the text near the fault, which may be a key, so it is not passed on.
    if (!complaint.empty() || hasLeftovers || !document.is<picojson::object>())
        refuse(path, "it is unreadable or is not a JSON object");
    return document.get<picojson::object>();
}

/// Entries that this version does not know stay in the document.
void write(const std::string& path, const Settings& settings, picojson::object document) {
    // Each known entry is set, also one that the file did not have, so the defaults end up in the
    // file too.
    for (const Entry& entry : kEntries)
        document[entry.name] = std::visit([&](auto member) { return toJson(settings.*member); }, entry.member);

    std::error_code error;
    const fs::path folder = fs::path(path).parent_path();
    // The result is true only when a folder was made, so the permissions of a folder that was
    // already there are left as they are.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    if (!rill::writeFileAtomically(path, rill::asBytes(picojson::value(document).serialize(true))))
        refuse(path, "it cannot be written");
}

} // namespace

Settings Settings::load(const std::string& path, const std::string& savePath) {
    std::error_code error;
    const bool isMissing = fs::symlink_status(path, error).type() == fs::file_type::not_found;
    const picojson::object document = readDocument(path);
    Settings settings;
    // Drawn before the entries are read, so that a key in the file replaces it.
    settings.databaseKey = drawKey();
    for (const Entry& entry : kEntries) {
        const auto found = document.find(entry.name);
        const auto assignTo = [&](auto member) { return assign(settings.*member, found->second); };
        // The test against end() must come first, because assignTo reads through the iterator.
        if (found != document.end() && !std::visit(assignTo, entry.member))
            refuse(path, format("\"%s\" has a value of the wrong kind", entry.name));
    }
    // Checked after the loop, so a key that the file leaves out is checked too, by the value it
    // has without the file.
    if (!isRawKey(settings.databaseKey) || !isRawKey(settings.backupKey))
        refuse(path, "\"database_key\" and \"backup_key\" must each be 64 hexadecimal digits");
    if (!document.contains("database_key")) {
        // A key drawn now would not open that save, and writing it would bury the true one for good.
        const fs::file_type save = fs::symlink_status(savePath, error).type();
        // An empty save path skips this check, and a directory at that path does not count as a
        // save.
        if (!savePath.empty() && save != fs::file_type::not_found && save != fs::file_type::directory)
            throw SettingsError(
                format(isMissing ? "The settings file %s is missing, and with it the \"database_key\" of the save %s, "
                                   "which cannot be read without it. Put back the settings file that was kept with "
                                   "the save, and start Bramfin again; to begin a new game instead, move the save "
                                   "elsewhere."
                                 : "The settings file %s has no \"database_key\", which the save %s needs to be read. "
                                   "Put that save's key back into the file as \"database_key\", and start Bramfin "
                                   "again; to begin a new game instead, move the save elsewhere.",
                       path, savePath));
        // Reached only with a newly drawn key. If writing fails this throws, so no caller gets a
        // key that was not stored.
        write(path, settings, document);
    }
    return settings;
}

// XDG_CONFIG_HOME goes before HOME. A value that is empty or not an absolute path is passed over
// as if it were not set.
std::string Settings::getDefaultPath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (configHome && *configHome == '/')
        return fs::path(configHome) / "bramfin/settings.json";
    if (home && *home == '/')
        return fs::path(home) / ".config/bramfin/settings.json";
    throw SettingsError("There is no folder for the settings: neither XDG_CONFIG_HOME nor HOME names one.");
}

// One shared object that starts with the defaults. load does not fill it but returns a separate
// object, so the caller has to assign the result here before other code reads it.
Settings& Settings::current() {
    static Settings settings;
    return settings;
}

} // namespace bramfin
