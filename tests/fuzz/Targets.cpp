#include "tests/fuzz/Targets.h"

#include "engine/core/RefPtr.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"
#include "engine/io/PropertyList.h"
#include "engine/io/WholeFile.h"
#include "engine/io/ZipUtils.h"
#include "engine/renderer/Image.h"
#include "engine/text/BMFontConfiguration.h"
#include "game/base/DataUtil.h"
#include "game/base/Settings.h"
#include "game/base/TextUtil.h"
#include "game/data/database/DatabaseManager.h"
#include "game/data/fish/B.h"
#include "game/data/player/E.h"
#include "game/data/system/GameStateManager.h"
#include "game/flipbook/FlipbookMainDef.h"
#include "game/services/web/APIUtils.h"
#include "server/Dispatcher.h"
#include "server/protocol/Encoding.h"
#include "server/protocol/Paths.h"
#include "tests/support/GameDataTest.h"
#include "tests/support/TempFolder.h"

#include <sqlite3.h>

#include <cstdlib>

namespace bramfin::fuzz {

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

/// One game serves all inputs of a process, since making it costs far more than running one.
const test::FreshGame& game() {
    static const test::FreshGame fresh;
    return fresh;
}

void image(std::string_view input) {
    rill::Image decoded;
    if (decoded.initWithImageData(rill::asBytes(input)))
        require(decoded.getWidth() > 0 && decoded.getHeight() > 0 && decoded.getDataLen() > 0);
}

/// The input is the archive; the entry asked for is "entry".
void zipArchive(std::string_view input) {
    static const rill::test::TempFolder folder;
    const rill::Data entry = rill::ZipUtils::readArchiveEntry(folder.write("archive.zip", input), "entry");
    require(static_cast<std::size_t>(entry.getSize()) <= rill::ZipUtils::kMaxUnpackedSize);
}

void animation(std::string_view input) {
    try {
        Flipbook::FlipbookMainDef::parse(rill::asBytes(input));
    } catch (const Flipbook::FlipbookFormatError&) {
        // A refusal is a sound answer.
    }
}

/// What is read can be written, and what is written can be read again.
void propertyList(std::string_view input) {
    const std::string xml = rill::PropertyList::toXml(rill::PropertyList::parse(input));
    require(xml.empty() || !rill::PropertyList::parse(xml).isNull());
}

void bitmapFont(std::string_view input) {
    rill::makeRef<rill::BMFontConfiguration>()->parseContents(input);
}

void reply(std::string_view input) {
    game();
    json::Object message;
    std::string errorCode;
    APIUtils::validateResponse(input, message);
    APIUtils::validateResponseWithBase64AndNonce(input, message, std::string(protocol::kNonceLength, 'n'));
    APIUtils::validateErrorResponse(input, errorCode);
}

/// The input is a path, a line break and a body. In the body, "@" stands for the members that prove a real account.
/// It is sent both plain and scrambled, and no answer may be a fault of the server's.
void request(std::string_view input) {
    static const auto services = [] {
        server::Config config{.databasePath = game().folder().path(server::Config::kDatabaseName),
                              .bundleRoot = rill::FileUtilsApple::getBundleRoot()};
        config.takeKeysFrom(Settings::current());
        return std::make_unique<server::Dispatcher>(config);
    }();
    const auto post = [](std::string_view path, std::string_view body) {
        return services->post({path, "http://localhost", Settings::current().apiKey, body});
    };
    const auto scrambled = [](std::string_view body) {
        return DataUtil::encryptToBase64(body, Settings::current().requestKey);
    };

    static const std::string account = [&] {
        const std::string nonce(protocol::kNonceLength, 'n');
        const std::string client = R"("authToken":")" + Settings::current().authToken + R"(","nonce":")" + nonce + '"';
        const auto answer = post(path::kRegisterSupportId, '{' + client + R"(,"isCoppaModeOn":"0"})");
        json::Object message;
        require(APIUtils::validateResponse(answer.body, message));
        return client + R"(,"supportId":)" + message.at("supportId").serialize() + R"(,"secretKey":)" +
               message.at("secretKey").serialize();
    }();

    const std::string_view path = input.substr(0, input.find('\n'));
    const std::string body = TextUtil::replaceAll(input.substr(path.size()), "@", account);
    for (const auto& response :
         {services->get({path, "http://localhost"}), post(path, body), post(path, scrambled(body))})
        require(response.status != server::Status::Fault);
}

/// Whoever has the backup key can make any database, so the input is SQL that is run on a sound backup.
void tamperWithBackup(const std::string& sql) {
    const DatabaseManager* manager = DatabaseManager::getInstance();
    const std::string key = manager->getBackupKey();
    sqlite3* file = nullptr;
    sqlite3_open(manager->getBackupDatabasePath().c_str(), &file);
    sqlite3_key(file, key.data(), static_cast<int>(key.size()));
    sqlite3_set_authorizer(
        file,
        [](void*, int action, const char*, const char*, const char*, const char*) {
            return action == SQLITE_ATTACH || action == SQLITE_PRAGMA || action == SQLITE_FUNCTION ? SQLITE_DENY
                                                                                                   : SQLITE_OK;
        },
        nullptr);
    sqlite3_progress_handler(
        file, 100'000, [](void*) { return 1; }, nullptr);
    sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(file);
}

/// An input that begins with "!" is the file itself. Taken or refused, there is a save afterwards that can be played.
void backup(std::string_view input) {
    game();
    DatabaseManager* manager = DatabaseManager::getInstance();
    require(manager->resetDatabase() && manager->exportBackupDatabase());
    if (input.starts_with('!'))
        rill::writeFileAtomically(manager->getBackupDatabasePath(), rill::asBytes(input.substr(1)));
    else
        tamperWithBackup(std::string(input));

    manager->importBackupDatabase();
    manager->deleteBackupDatabase();
    require(manager->open() == DatabaseManager::OpenResult::Opened);
    GameStateManager::loadState();
    B::getInstance()->getGrowthType();
    E::getInstance()->getCoinBase();
}

constexpr Target kTargets[] = {
    {"image", image},
    {"zip-archive", zipArchive},
    {"animation", animation},
    {"property-list", propertyList},
    {"bitmap-font", bitmapFont},
    {"reply", reply},
    {"request", request},
    {"backup", backup},
};

} // namespace

std::span<const Target> targets() {
    return kTargets;
}

} // namespace bramfin::fuzz
