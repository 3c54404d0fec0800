/*
 * Runs the services in the test's own process and talks to them over loopback, as a client would.
 * The fixture starts a server on a folder of its own and keeps a growing set of known fields: each
 * call sends them and adds those of the reply, which the next call may need. Requests that an HTTP
 * library would not produce, or not send slowly enough, go out byte for byte over a plain socket.
 */
#include "server/Server.h"

#include "engine/io/Base64.h"
#include "engine/io/MD5.h"
#include "engine/io/WholeFile.h"
#include "server/ConnectionPool.h"
#include "server/Database.h"
#include "server/protocol/Json.h"
#include "server/protocol/Paths.h"
#include "tests/support/TempFolder.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

namespace bramfin::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A connection to the services that sends whatever it is told to, however little at a time.
class BareClient {
public:
    // The port is what follows the last colon of the URL, and the address is loopback whatever
    // host the URL names. A refused connection shows in `isConnected`.
    explicit BareClient(const std::string& url) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }

    ~BareClient() { close(fd_); }

    // The destructor closes the descriptor, so a copy would close it a second time.
    BareClient(const BareClient&) = delete;
    BareClient& operator=(const BareClient&) = delete;

    bool isConnected() const { return connected_; }

    // Without MSG_NOSIGNAL, a write after the services have hung up would raise SIGPIPE and end
    // the whole test process.
    void send(std::string_view bytes) const { ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Whether the services have closed the connection, by now or within the time given.
    bool hasEnded(std::chrono::milliseconds wait = 0ms) {
        pollfd readable{.fd = fd_, .events = POLLIN};
        // The wait applies to each poll, so every byte that arrives starts it afresh. A byte joins
        // the reply only after a successful `recv`; zero is an orderly end, and a negative result,
        // such as a reset, counts as an end too.
        for (char byte = 0; poll(&readable, 1, static_cast<int>(wait.count())) > 0; reply_ += byte) {
            if (recv(fd_, &byte, 1, 0) <= 0)
                return true;
        }
        return false;
    }

    /// All that came back, once the connection has ended.
    const std::string& reply() {
        hasEnded(5s);
        return reply_;
    }

private:
    int fd_;
    bool connected_ = false;
    std::string reply_;
};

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
        // `insert` keeps a key that is already there, so the changes win over the known values.
        // For the same reason, a value learned once is not replaced by a later reply. An error
        // reply is learned as well, but the code returned comes from the reply itself.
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

    // The order matters: `known_` starts without `supportId`, `secretKey`, `backupKey` and
    // `flagHash`, and the replies supply them for the calls that follow.
    void makeBackup() {
        known_.emplace("supportData", json::Object());
        for (const auto path : {path::kRegisterSupportId, path::kRegisterBackup, path::kSaveBackup})
            ASSERT_EQ(call(path), "") << path;
        known_["oldFlagHash"] = known_["flagHash"];
    }

    // Members are built in this order and destroyed in reverse: the path in `config_` needs the
    // folder, and the server, which needs the config, goes first.
    rill::test::TempFolder folder_;
    Config config_{.databasePath = folder_.path() + Config::kDatabaseName,
                   .apiKey = "api",
                   .authToken = "token",
                   .requestKey = "..request",
                   .serviceKey = "service"};
    std::optional<Server> server_{config_};
    // The checksum is taken over the save's own bytes and not over their base64 text.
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
    // Each row spoils one field of a request that is otherwise right, so the code can only come
    // from that field.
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
    // The last of these needs its length given, because its zero byte would end a C string. The
    // one before it is a number beyond the range of a double.
    for (const std::string& body : {std::string(), std::string("[]"), std::string(R"({"authToken":7})"),
                                    std::string(R"({"a":1e999})"), std::string("\0\xff", 2)}) {
        for (const auto path : {path::kRegisterSupportId, path::kCheckGifts, path::kWordFilter})
            EXPECT_EQ(codeOf(send(path, body)), "E1000") << path << ' ' << body;
    }
    // A parser that calls itself for each bracket would run out of stack on a million of them.
    EXPECT_EQ(codeOf(send(path::kSaveBackup, std::string(1'000'000, '['))), "E1000");
    EXPECT_EQ(codeOf(send("/api/nothing", "")), "E1009");
    // The library's client would add a length of its own to this one.
    BareClient tooLong(server_->getUrl());
    // Only the headers go out and no body follows, so the refusal has to rest on the announced
    // length.
    tooLong.send("POST " + std::string(path::kCountry) +
                 " HTTP/1.1\r\nHost: localhost\r\nx-api-key: api\r\nContent-Length: 999999\r\n\r\n");
    const std::string& tooLongReply = tooLong.reply();
    EXPECT_EQ(
        codeOf(json::parseObject(tooLongReply.substr(tooLongReply.find("\r\n\r\n") + 4)).value_or(json::Object())),
        "E1010");
    // Headers given here replace the default ones, so this request and the next two carry no
    // `x-api-key`.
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
    // The support ID is found as plain text, which shows that the search works and gives meaning
    // to the absence of the secrets.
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

    // This address means every interface rather than loopback alone, and without a certificate the
    // constructor must refuse it.
    config_.host = "0.0.0.0";
    EXPECT_THROW(Server{config_}, std::runtime_error);
    config_.certificatePath = config_.privateKeyPath = folder_.path() + "missing.pem";
    EXPECT_THROW(Server{config_}, std::runtime_error);
}

TEST_F(ServerTest, ClientsThatSendAByteAtATimeAreCutOffAndStarveNoOne) {
    // At a byte every 200 ms, the 100 bytes of a body take 20 s and these headers, over 180 bytes,
    // take more than 36 s. Neither can finish within the 15 s of the loop below, so a connection
    // that ends was ended by the services.
    const std::string head = "POST " + std::string(path::kCountry) + " HTTP/1.1\r\nHost: localhost\r\nx-api-key: api" +
                             "\r\nX-Padding: " + std::string(100, 'x') + "\r\nContent-Length: 100\r\n\r\n";
    constexpr int kSlowClients = 16;
    struct Slow {
        std::unique_ptr<BareClient> client;
        std::string toSend;
        Clock::time_point connected;
        std::optional<Clock::duration> lasted;
    };
    std::vector<Slow> slow;
    for (int i = 0; i < kSlowClients; ++i) {
        // Half of them are slow in the headers, and half in the body.
        const bool inBody = i % 2 == 1;
        auto client = std::make_unique<BareClient>(server_->getUrl());
        slow.push_back({std::move(client), inBody ? std::string(100, 'b') : head, Clock::now()});
        ASSERT_TRUE(slow.back().client->isConnected());
        if (inBody)
            slow.back().client->send(head);
    }

    std::optional<Clock::duration> probeTook;
    const auto start = Clock::now();
    // Each of them sends one byte at a time, which would restart a read time-out each time, until it is cut off.
    while (Clock::now() - start < 15s && std::ranges::any_of(slow, [](const Slow& one) { return !one.lasted; })) {
        // `hasEnded` does not wait here, so no client holds up the others. `exchange` returns the
        // old text, of which the first byte is sent: "bbb" sends "b" and leaves "bb".
        for (Slow& one : slow) {
            if (one.lasted)
                continue;
            if (one.client->hasEnded())
                one.lasted = Clock::now() - one.connected;
            else if (!one.toSend.empty())
                one.client->send(std::exchange(one.toSend, one.toSend.substr(1)).substr(0, 1));
        }
        if (!probeTook && Clock::now() - start > 1s) {
            const auto probed = Clock::now();
            const auto answer = httplib::Client(server_->getUrl()).Get("/probe");
            probeTook = Clock::now() - probed;
            EXPECT_TRUE(answer) << "the probe was not answered";
        }
        std::this_thread::sleep_for(200ms);
    }
    ASSERT_TRUE(probeTook);
    EXPECT_LT(*probeTook, 1s);
    for (const Slow& one : slow) {
        ASSERT_TRUE(one.lasted) << "a slow client was never cut off";
        EXPECT_LT(*one.lasted, 10s);
    }
}

TEST_F(ServerTest, ConnectionsAtOnceCostAFewDescriptorsEach) {
    // The server runs in this process, so both ends of a connection are counted. The descriptor
    // that lists the folder is in both counts and cancels out. With 24 clients the bound is 3 * 24
    // + 8 = 80.
    const auto descriptors = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = descriptors();
    constexpr int kClients = 24;
    std::vector<std::unique_ptr<BareClient>> waiting;
    for (int i = 0; i < kClients; ++i) {
        waiting.push_back(std::make_unique<BareClient>(server_->getUrl()));
        ASSERT_TRUE(waiting.back()->isConnected());
    }
    ASSERT_TRUE(httplib::Client(server_->getUrl()).Get("/probe")) << "every connection has been taken up by now";
    // Each has its end here, the services' end, and the services' own watch on it; the probe's may linger.
    EXPECT_LE(descriptors() - before, 3 * kClients + 8);
}

TEST_F(ServerTest, HeadersBeyondTheirBoundAreCutOffAtOnce) {
    const std::string line = "X-Padding: " + std::string(100, 'x') + "\r\n";
    std::string lines;
    while (lines.size() < 2 * ConnectionPool::kHeaderBytes)
        lines += line;
    BareClient flood(server_->getUrl());
    // No blank line ends these headers, so the request stays unfinished and only the bound or the
    // time limit can end it.
    flood.send("GET /probe HTTP/1.1\r\nHost: localhost\r\n" + lines);
    // Well before the time for the whole request runs out, which would end it too.
    EXPECT_TRUE(
        flood.hasEnded(std::chrono::duration_cast<std::chrono::milliseconds>(ConnectionPool::kRequestTime) / 2));

    BareClient within(server_->getUrl());
    // Half the bound, rounded down to whole lines of 113 bytes. With a bound of 8192, for example,
    // that would be 4096 / 113 = 36 lines, or 4068 bytes. The last line break ends the headers, so
    // this request is complete.
    within.send("GET /probe HTTP/1.1\r\nHost: localhost\r\n" +
                lines.substr(0, ConnectionPool::kHeaderBytes / 2 / line.size() * line.size()) + "\r\n");
    EXPECT_THAT(within.reply(), testing::Not(testing::IsEmpty()));
}

TEST_F(ServerTest, RefusesABodyOfTwoLengthsOrOfALengthThatIsNoNumber) {
    // The body has nine bytes, so a length of 9 is the right one. Only the status line is
    // returned.
    const auto post = [&](std::string_view lengths) {
        BareClient client(server_->getUrl());
        client.send("POST " + std::string(path::kCountry) + " HTTP/1.1\r\nHost: localhost\r\nx-api-key: api\r\n" +
                    std::string(lengths) + "\r\nkey=guess");
        const std::string& reply = client.reply();
        return reply.substr(0, reply.find('\r'));
    };
    for (const char* lengths :
         {"Content-Length: 9\r\nContent-Length: 90\r\n", "Content-Length: 9\r\ncontent-length: 09\r\n",
          "Content-Length: 9, 90\r\n", "Content-Length: +9\r\n", "Content-Length: 9a\r\n", "Content-Length: -1\r\n"})
        EXPECT_EQ(post(lengths), "HTTP/1.1 400 Bad Request") << lengths;
    EXPECT_EQ(post("Content-Length:  9 \r\n"), post("Content-Length: 9\r\n"));
    EXPECT_EQ(post("Content-Length: 9\r\nContent-Length: 9\r\n"), post("Content-Length: 9\r\n"));
    // The two comparisons above would also hold if every form were refused; this rules that out.
    EXPECT_NE(post("Content-Length: 9\r\n"), "HTTP/1.1 400 Bad Request");
}

/// Why the services would not start, in a process of its own that has first run `prepare`.
std::string startElsewhere(const Config& config, const std::function<void()>& prepare) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        return "no pipe";
    // What `prepare` does to signals and limits stays in the child. The server is built there too,
    // and its message comes back through the pipe.
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        prepare();
        std::string said = "started";
        try {
            Server server(config);
        } catch (const std::runtime_error& error) {
            said = error.what();
        }
        // `_exit` skips the exit handlers and the destructors of objects copied from the parent,
        // such as the fixture with its folder.
        _exit(write(ends[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 1);
    }
    // If the parent kept this writing end open, the read below would never come to the end of the
    // pipe.
    close(ends[1]);
    std::string said;
    for (char c = 0; read(ends[0], &c, 1) == 1;)
        said += c;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return said;
}

TEST_F(ServerTest, ADatabaseThatCannotBeUsedIsNamedWithTheTrueCause) {
    makeBackup();
    // A fork carries over only the calling thread, so no server should be running when
    // `startElsewhere` is called.
    server_.reset();
    const std::string& path = config_.databasePath;
    const std::string sound(rill::asText(rill::readWholeFile(path)));
    EXPECT_THAT(startElsewhere(config_,
                               [] {
                                   // With the signal ignored, a write beyond the size limit fails
                                   // with an error instead of killing the child. The limit of zero
                                   // holds for files and not for pipes, so the message still gets
                                   // out.
                                   std::signal(SIGXFSZ, SIG_IGN);
                                   const rlimit none{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
                                   setrlimit(RLIMIT_FSIZE, &none);
                               }),
                testing::HasSubstr("The disk that holds the services' database " + path + " is full"));
    EXPECT_TRUE(std::string(rill::asText(rill::readWholeFile(path))) == sound);

    // This text fills the first 16 bytes, where SQLite keeps its signature, so the file cannot
    // pass for a database.
    const std::string damaged = "not a database, " + std::string(4096, 'x');
    ASSERT_TRUE(rill::writeFileAtomically(path, rill::asBytes(damaged)));
    try {
        Server{config_};
        ADD_FAILURE() << "the services started on a damaged file";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("The services' database " + path + " is damaged. Move it"));
    }
    EXPECT_EQ(std::string(rill::asText(rill::readWholeFile(path))), damaged);
}

TEST(ServerConfigTest, TakesTheCountryFromALocaleThatNamesOne) {
    // A four-letter script is passed over, and an encoding or a modifier is dropped. A region
    // given as a number, or none at all, gives US.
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
