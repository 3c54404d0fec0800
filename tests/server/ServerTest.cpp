#include "server/Server.h"

#include "engine/io/Base64.h"
#include "engine/io/MD5.h"
#include "engine/io/WholeFile.h"
#include "server/Database.h"
#include "server/protocol/Json.h"
#include "server/protocol/Paths.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace bramfin::server {
namespace {

class ServerTest : public testing::Test {
protected:
    /// The message of a success, or else the error reply.
    json::Object send(std::string_view path, const std::string& body,
                      const httplib::Headers& headers = {{"x-api-key", "api"}}) {
        const auto reply =
            httplib::Client(server_->getUrl()).Post(std::string(path), headers, body, "application/json");
        const json::Object root = json::parseObject(reply ? reply->body : "").value_or(json::Object());
        const auto* message = json::find<json::Object>(root, "message");
        return message ? *message : root;
    }

    /// Sends all that the client knows so far, and adds what it learns.
    std::string call(std::string_view path, const json::Object& changes = {}) {
        json::Object body = changes;
        body.insert(known_.begin(), known_.end());
        const json::Object reply = send(path, json::serialize(body));
        known_.insert(reply.begin(), reply.end());
        return codeOf(reply);
    }

    static std::string codeOf(const json::Object& reply) {
        const auto* code = json::find<std::string>(reply, "errorCode");
        return code ? *code : reply.empty() ? "no reply" : "";
    }

    void makeBackup() {
        known_.emplace("supportData", json::Object());
        for (const auto path : {path::kRegisterSupportId, path::kRegisterBackup, path::kSaveBackup})
            ASSERT_EQ(call(path), "") << path;
        known_["oldFlagHash"] = known_["flagHash"];
    }

    rill::test::TempFolder folder_;
    Config config_{.databasePath = folder_.path() + Config::kDatabaseName,
                   .apiKey = "api",
                   .authToken = "token",
                   .requestKey = "..request",
                   .serviceKey = "service"};
    std::optional<Server> server_{config_};
    json::Object known_ = json::ofTexts({{"authToken", "token"},
                                         {"isCoppaModeOn", "0"},
                                         {"userId", "pickle77"},
                                         {"backupId", "pickle77"},
                                         {"osType", "iOS"},
                                         {"appVersion", "1.0.0"},
                                         {"backupData", rill::base64Encode(rill::asBytes("the save"))},
                                         {"checkSum", rill::MD5::digestHex("the save")}});
};

TEST_F(ServerTest, EveryCredentialOfEveryCallIsChecked) {
    makeBackup();
    const std::tuple<std::string_view, const char*, const char*> cases[] = {
        {path::kRegisterSupportId, "authToken", "E1001"}, {path::kRegisterSupportId, "isCoppaModeOn", "E1000"},
        {path::kRegisterBackup, "supportId", "E1002"},    {path::kRegisterBackup, "secretKey", "E1002"},
        {path::kRegisterBackup, "userId", "E1000"},       {path::kSaveBackup, "secretKey", "E1002"},
        {path::kSaveBackup, "backupId", "E1003"},         {path::kSaveBackup, "backupKey", "E1004"},
        {path::kSaveBackup, "flagHash", "E1007"},         {path::kSaveBackup, "checkSum", "E1008"},
        {path::kSaveBackup, "backupData", "E1008"},       {path::kSaveBackup, "supportData", "E1000"},
        {path::kLoadBackup, "authToken", "E1001"},        {path::kLoadBackup, "backupId", "E1003"},
        {path::kLoadBackup, "backupKey", "E1004"},        {path::kMigrateBackup, "secretKey", "E1002"},
        {path::kMigrateBackup, "backupId", "E1003"},      {path::kMigrateBackup, "oldFlagHash", "E1007"},
    };
    for (const auto& [path, field, code] : cases)
        EXPECT_EQ(call(path, json::ofTexts({{field, "' OR 1=1 --"}})), code) << path << ' ' << field;
    EXPECT_EQ(codeOf(send(path::kLoadBackup, json::serialize(known_), {{"x-api-key", "ap"}})), "E1001");
    EXPECT_EQ(codeOf(send(path::kCountry, "key=guess")), "E1001");

    ASSERT_EQ(call(path::kLoadBackup), "");
    EXPECT_EQ(known_["BackupData"], known_["backupData"]) << "no refused upload may have touched the good one";
}

TEST_F(ServerTest, MalformedInputGetsAnErrorCode) {
    for (const std::string& body : {std::string(), std::string("[]"), std::string(R"({"authToken":7})"),
                                    std::string(R"({"a":1e999})"), std::string("\0\xff", 2)}) {
        for (const auto path : {path::kRegisterSupportId, path::kCheckGifts, path::kWordFilter})
            EXPECT_EQ(codeOf(send(path, body)), "E1000") << path << ' ' << body;
    }
    EXPECT_EQ(codeOf(send(path::kSaveBackup, std::string(1'000'000, '['))), "E1000");
    EXPECT_EQ(codeOf(send("/api/nothing", "")), "E1009");
    EXPECT_EQ(codeOf(send(path::kCountry, "", {{"Content-Length", "999999"}})), "E1010");
    EXPECT_EQ(codeOf(send(path::kCountry, "", {{"Content-Encoding", "gzip"}})), "E1000");
    EXPECT_EQ(codeOf(send(path::kCountry, "", {{"Range", "bytes=0-,9-1"}})), "E1000");
    EXPECT_EQ(codeOf(send(path::kCountry, "key=guess", {{"Range", "bytes=0-,0-"}})), "E1001") << "one reply, whole";
    std::string longPath(9001, 'a');
    longPath.front() = '/';
    EXPECT_EQ(codeOf(send(longPath, "")), "E1000");
    for (const char* page :
         {"/../services.db", "/flags/pickle77", "/tollop/help/en.html", "/tollop/webview/kiyaku/kiyaku"})
        EXPECT_EQ(httplib::Client(server_->getUrl()).Get(page)->status, 404) << page;
}

TEST_F(ServerTest, BackupsOutlastARestartAndSecretsAreNotStored) {
    makeBackup();
    server_.reset();
    const std::string file(rill::asText(rill::readWholeFile(config_.databasePath)));
    EXPECT_THAT(file, testing::HasSubstr(known_["supportId"].to_str()));
    for (const char* secret : {"secretKey", "backupKey", "flagHash", "backupData"})
        EXPECT_EQ(file.find(known_[secret].to_str()), std::string::npos) << secret;

    server_.emplace(config_);
    EXPECT_EQ(call(path::kLoadBackup), "");

    for (const char* damage : {"'AAAA' || data", "'AAAA'"}) {
        Database(config_.databasePath).run(std::string("UPDATE uploads SET data = ") + damage);
        EXPECT_EQ(call(path::kLoadBackup), "E1008") << damage;
    }
}

TEST_F(ServerTest, RefusesToStartUnsafelyOrOnATakenPort) {
    Config taken = config_;
    taken.port = std::stoi(server_->getUrl().substr(server_->getUrl().rfind(':') + 1));
    EXPECT_THROW(Server{taken}, std::runtime_error);

    config_.host = "0.0.0.0";
    EXPECT_THROW(Server{config_}, std::runtime_error);
    config_.certificatePath = config_.privateKeyPath = folder_.path() + "missing.pem";
    EXPECT_THROW(Server{config_}, std::runtime_error);
}

TEST(ServerConfigTest, TakesTheCountryFromALocaleThatNamesOne) {
    for (const auto& [locale, country] : {std::pair{"en_GB.UTF-8", "GB"},
                                          {"zh-Hant-TW", "TW"},
                                          {"de_DE@euro", "DE"},
                                          {"C.UTF-8", "US"},
                                          {"es_419", "US"},
                                          {"", "US"}}) {
        Config config;
        config.setCountryFromLocale(locale);
        EXPECT_EQ(config.country, country) << locale;
    }
}

} // namespace
} // namespace bramfin::server
