/*
 * Settles which server the game talks to. Without an address in the settings it starts a server of
 * its own and writes that address there for the clients; a given address is checked instead.
 */
#include "game/app/LocalServices.h"

#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"
#include "engine/network/HttpClient.h"
#include "engine/network/WebAddress.h"
#include "engine/platform/Service.h"
#include "engine/platform/Shell.h"
#include "game/base/Settings.h"
#include "game/base/WallClock.h"
#include "server/Server.h"

namespace bramfin {
namespace {

server::Config configForThisGame() {
    server::Config config{.databasePath =
                              rill::FileUtils::getInstance()->getWritablePath() + server::Config::kDatabaseName,
                          .bundleRoot = rill::FileUtilsApple::getBundleRoot(),
                          .now = WallClock::now};
    config.takeKeysFrom(Settings::current());
    // Without a shell there is no locale to ask, and the configuration keeps the country it has.
    if (rill::Shell* shell = rill::Service<rill::Shell>::get())
        config.setCountryFromLocale(shell->getLocale());
    return config;
}

} // namespace

LocalServices::LocalServices() {
    Settings& settings = Settings::current();
    if (settings.serverUrl.empty()) {
        server_ = std::make_unique<server::Server>(configForThisGame());
        settings.serverUrl = server_->getUrl();
        return;
    }
    const auto address = rill::network::WebAddress::parse(settings.serverUrl);
    // An address that does not parse is refused, and so is plain http to another machine.
    if (!address || !address->isPrivate())
        throw SettingsError("The setting \"server_url\" must be an https address, or an http address on this machine.");
    rill::network::HttpClient::getInstance()->setCertificateFileName(settings.serverCertificate);
}

LocalServices::~LocalServices() {
    // Only an address written by the constructor is cleared. Left in place, it would make a later
    // LocalServices take the stopped server for one that the player had set.
    if (server_)
        Settings::current().serverUrl.clear();
}

} // namespace bramfin
