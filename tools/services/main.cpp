/*
 * Runs the services as a server, or puts a gift straight into their database, from the command
 * line. The first word picks the command, the second names the folder, and the rest become
 * options. Each command takes out the options it knows and refuses what is left before it opens
 * the database or starts the server. Problems travel as exceptions to one place, which prints them
 * and returns a failing exit code.
 */
#include "game/base/Settings.h"
#include "server/Server.h"
#include "server/services/GiftService.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <span>

namespace bramfin::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(Runs Bramfin's services on their own. See docs/services.md.

  bramfin-services serve FOLDER [--host ADDRESS] [--port N] [--certificate PEM --private-key PEM]
                                [--country XX] [--latest-version N] [--terms-version N] [--bundle FOLDER]
  bramfin-services gift FOLDER --to SUPPORT_ID [--dia N] [--coin N] [--ticket N] [--candy N] [--dia-machine 1]

FOLDER holds the services' database, and their keys in settings.json.
)";

constexpr int kDefaultPort = 8470;
constexpr int kLargestPort = 65535;
constexpr int kLargestAmount = 1'000'000'000;

/// The "--name value" pairs of a command line. Each is taken out as it is read.
class Options {
public:
    explicit Options(std::span<char*> words) {
        for (; !words.empty(); words = words.subspan(2)) {
            // Options go in pairs, so "--dia 5 --coin" fails at "--coin". The check also keeps
            // subspan(2) within the words that remain.
            if (words.size() < 2)
                throw std::runtime_error(std::string(words[0]) + " lacks its value");
            // A name given twice keeps its last value.
            values_[words[0]] = words[1];
        }
    }

    std::string takeText(const std::string& name, const std::string& absent = {}) {
        // extract removes the entry from the map, which is how refuseTheRest can later tell that
        // an option was known.
        if (auto entry = values_.extract(name))
            return std::move(entry.mapped());
        return absent;
    }

    int takeNumber(const std::string& name, int absent = 0, int largest = kLargestAmount) {
        // The default goes through the same parsing as typed digits, so it too has to lie between
        // 0 and the largest value.
        const std::string digits = takeText(name, std::to_string(absent));
        const char* end = digits.data() + digits.size();
        int number = -1;
        // "12x" fails because parsing stops before the end. Empty text and a number too large for
        // an int both leave the -1 in place, and so fail as negative.
        if (std::from_chars(digits.data(), end, number).ptr != end || number < 0 || number > largest)
            throw std::runtime_error(name + " takes a number from 0 to " + std::to_string(largest));
        return number;
    }

    void refuseTheRest() const {
        if (!values_.empty())
            throw std::runtime_error("unknown option " + values_.begin()->first);
    }

private:
    std::map<std::string, std::string> values_;
};

std::string_view userLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable with a value wins, in the order of precedence that POSIX gives them.
        // One that is set but empty counts as not set.
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

bool hasDefaultKey(const Settings& settings) {
    const Settings defaults;
    // One key left at its default is enough, so all four have to differ for this to be false.
    return settings.apiKey == defaults.apiKey || settings.authToken == defaults.authToken ||
           settings.requestKey == defaults.requestKey || settings.serviceKey == defaults.serviceKey;
}

Config readConfig(const fs::path& folder, Options& options) {
    Config config{.databasePath = folder / Config::kDatabaseName};
    // The default is a folder beside the executable. It is worked out even when the option is
    // given, and /proc ties it to Linux.
    config.bundleRoot = options.takeText("--bundle", fs::canonical("/proc/self/exe").parent_path() / "bundle");
    config.host = options.takeText("--host", config.host);
    config.port = options.takeNumber("--port", kDefaultPort, kLargestPort);
    config.certificatePath = options.takeText("--certificate");
    config.privateKeyPath = options.takeText("--private-key");
    // Comes before "--country" is read, so that the locale only supplies the default and the
    // option wins.
    config.setCountryFromLocale(userLocale());
    config.country = options.takeText("--country", config.country);
    config.latestVersion = options.takeNumber("--latest-version", config.latestVersion);
    config.termsVersion = options.takeNumber("--terms-version", config.termsVersion);
    options.refuseTheRest();

    const fs::path settingsPath = folder / "settings.json";
    const Settings settings = Settings::load(settingsPath);
    // Needs both the host from the options and the keys from the file, so it follows the reading
    // of each.
    if (!config.isLoopback() && hasDefaultKey(settings))
        throw std::runtime_error("listening beyond loopback takes keys of your own in " + settingsPath.string());
    config.takeKeysFrom(settings);
    return config;
}

void serve(const fs::path& folder, Options options) {
    // Blocked before any thread starts, so that the signals come to this one.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Threads inherit the signal mask of the thread that starts them, so the server is built after
    // the blocking. It lives until this function returns.
    const Server server(readConfig(folder, options));
    // endl flushes, so a program reading the address through a pipe gets it before the wait below.
    std::cout << server.getUrl() << std::endl;
    int signal = 0;
    sigwait(&endings, &signal);
}

void grant(const fs::path& folder, Options options) {
    std::string supportId = options.takeText("--to");
    // An id may be typed in groups: "12 34 56" becomes "123456".
    std::erase(supportId, ' ');
    const Gift gift{.dia = options.takeNumber("--dia"),
                    .coin = options.takeNumber("--coin"),
                    .ticket = options.takeNumber("--ticket"),
                    .candy = options.takeNumber("--candy"),
                    .diaMachine = options.takeNumber("--dia-machine", 0, 1) == 1};
    options.refuseTheRest();
    if (gift.dia == 0 && gift.coin == 0 && gift.ticket == 0 && gift.candy == 0 && !gift.diaMachine)
        throw std::runtime_error("the gift is empty");
    // Asked first, so that a mistyped folder ends here and no database is opened in it.
    if (!fs::exists(folder / Config::kDatabaseName))
        throw std::runtime_error("the services have never run in " + folder.string());

    Database database(folder / Config::kDatabaseName);
    if (!grantGift(database, supportId, gift))
        throw std::runtime_error("nobody has the support id \"" + supportId + '"');
    std::cout << "The gift is waiting for " << supportId << ".\n";
}

int run(std::span<char*> arguments) {
    const std::map<std::string_view, void (*)(const fs::path&, Options)> commands{{"serve", serve}, {"gift", grant}};
    // The program's own name counts as a word, so three are the least. The size is tested first,
    // since arguments[1] may not exist.
    if (arguments.size() < 3 || !commands.contains(arguments[1])) {
        std::cerr << kUsage;
        return EXIT_FAILURE;
    }
    try {
        // The options are parsed inside the try, so a missing value is reported like any other
        // failure.
        commands.at(arguments[1])(fs::absolute(arguments[2]), Options(arguments.subspan(3)));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bramfin-services: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace bramfin::server

int main(int count, char* arguments[]) {
    return bramfin::server::run({arguments, static_cast<std::size_t>(count)});
}
