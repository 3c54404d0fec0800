/*
 * Sends requests through the shared HTTP client to real loopback servers, plain and TLS, and
 * checks what comes back. The client works on a thread of its own and hands answers over when the
 * scheduler is updated, so deliverAll runs updates until the client is idle; fetch wraps sending,
 * delivering and keeping the response. Covered are order and threading, methods and headers,
 * redirects, failures, pinned certificates, cookies and stopping halfway. Each test has its own
 * server, which it reaches by url.
 */
#include "engine/network/HttpClient.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/network/HttpAsynConnection.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

namespace rill::network {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;
using Type = HttpRequest::Type;

/// A fresh self-signed certificate for 127.0.0.1.
struct Certificate {
    Certificate() {
        // Valid from an hour ago to an hour from now, so it is current whenever the tests run.
        X509_gmtime_adj(X509_getm_notBefore(x509.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
        // Extensions, such as the address added below, need version 3.
        X509_set_version(x509.get(), X509_VERSION_3);
        X509_set_pubkey(x509.get(), key.get());
        X509_NAME* name = X509_get_subject_name(x509.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, asBytes("pond").data(), 4, -1, 0);
        // Issuer and subject are the same name, which is what makes it self-signed.
        X509_set_issuer_name(x509.get(), name);
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        // Adding stores a copy, so the extension made here still has to be freed.
        X509_add_ext(x509.get(), address, -1);
        X509_EXTENSION_free(address);
        // The signature covers all the fields above, so it has to come last.
        X509_sign(x509.get(), key.get(), EVP_sha256());
    }

    std::string der() const {
        // Without a buffer the call returns just the length. The second call moves the pointer it
        // is given, hence the separate cursor.
        Data bytes(i2d_X509(x509.get(), nullptr));
        std::uint8_t* cursor = bytes.getBytes();
        i2d_X509(x509.get(), &cursor);
        return std::string(asText(bytes));
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> x509{X509_new(), X509_free};
};

/// A real server on loopback, with a route for each kind of answer.
class TestServer {
public:
    explicit TestServer(const Certificate* certificate = nullptr)
        : server_(certificate ? std::make_unique<httplib::SSLServer>(certificate->x509.get(), certificate->key.get())
                              : std::make_unique<httplib::Server>()),
          scheme_(certificate ? "https" : "http") {
        addRoutes();
        port_ = server_->bind_to_any_port("127.0.0.1");
        // The port is bound before the thread starts, so url is right from then on.
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        while (!server_->is_running())
            std::this_thread::yield();
    }

    // A handler stuck in /hang is let go first, otherwise the server's thread could not end and be
    // joined.
    ~TestServer() {
        closing_.set_value();
        server_->stop();
    }

    // Another host name such as localhost reaches the same server but counts as a different host
    // to the client.
    std::string url(const std::string& path, const std::string& host = "127.0.0.1") const {
        return scheme_ + "://" + host + ':' + std::to_string(port_) + path;
    }

    // A future can be taken from a promise once, so this may be called once for each server.
    void waitUntilHanging() { hanging_.get_future().wait(); }

private:
    using Request = const httplib::Request&;
    using Response = httplib::Response&;

    void addRoutes() {
        // The answer lists method, content type, X-Key and body between bars, so one string shows
        // all that was sent.
        const auto echo = [](Request request, Response response) {
            response.body = request.method + '|' + request.get_header_value("Content-Type") + '|' +
                            request.get_header_value("X-Key") + '|' + request.body;
        };
        server_->Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo);
        server_->Get("/gone", [](Request, Response response) {
            response.status = 404;
            response.body = "no such fish";
        });
        server_->Get("/redirect",
                     [](Request request, Response response) { response.set_redirect(request.get_param_value("to")); });
        server_->Get("/huge",
                     [](Request, Response response) { response.body.resize(HttpAsynConnection::kMaxAnswerSize + 1); });
        server_->Get("/cookie", [](Request request, Response response) {
            // X-Key carries the cookie to set, and the body shows which cookies the client sent.
            if (request.has_header("X-Key"))
                response.set_header("Set-Cookie", request.get_header_value("X-Key"));
            response.body = request.get_header_value("Cookie");
        });
        server_->Get("/fields", [](Request, Response response) {
            // The same field twice, in different case and with spaces round the second value.
            response.set_header("X-Fish", "carp");
            response.set_header("x-fish", "  bream ");
        });
        server_->Get("/hang", [this](Request, Response) {
            // Fulfilling the promise twice would throw, so a server can take one request here.
            hanging_.set_value();
            closing_.get_future().wait();
        });
    }

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::promise<void> hanging_;
    std::promise<void> closing_;
    std::jthread thread_;
};

class HttpClientTest : public test::EngineTest {
protected:
    // Looked up anew each time, because some tests destroy the instance.
    static HttpClient& client() { return *HttpClient::getInstance(); }

    static void deliverAll() {
        while (!client().isIdle()) {
            std::this_thread::sleep_for(1ms);
            // Callbacks run inside this update, on the thread of the test.
            Director::getInstance()->getScheduler()->update(0);
        }
    }

    static RefPtr<HttpResponse> fetch(const std::string& url, std::vector<std::string> headers = {},
                                      Type type = Type::Get, std::string_view body = {}) {
        RefPtr<HttpResponse> result;
        HttpRequest* request = HttpRequest::create(type, url);
        request->setHeaders(std::move(headers));
        request->setRequestData(body.data(), body.size());
        // The response is held by a counted pointer, so it outlasts the callback. The lambda
        // refers to a local, so the answer has to be delivered before this method returns.
        request->setResponseCallback([&](HttpClient*, HttpResponse* response) { result = response; });
        client().send(request);
        deliverAll();
        return result;
    }

    // A failure has code -1, no body and a reason that is not empty.
    static bool failedCleanly(const HttpResponse* response) {
        return !response->isSucceed() && response->getResponseCode() == -1 && response->getResponseData()->empty() &&
               *response->getErrorBuffer() != 0;
    }

    TestServer server;
    test::TempFolder folder;
};

TEST_F(HttpClientTest, AnswersArriveInOrderOnTheMainThread) {
    struct Listener : Ref {
        void hear(HttpClient*, HttpResponse* response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            codes.push_back(response->getResponseCode());
        }
        std::thread::id mainThread = std::this_thread::get_id();
        std::vector<int> codes;
    };
    const auto listener = makeRef<Listener>();

    client().send(nullptr);
    // Has no callback, so it adds no code to the list below.
    client().send(HttpRequest::create(Type::Get, server.url("/echo")));
    for (const std::string& url : {server.url("/gone"), "nonsense"s, server.url("/echo")}) {
        const auto request = makeRef<HttpRequest>(Type::Unknown, url);
        request->setResponseCallback(listener.get(), &Listener::hear);
        client().send(request);
    }
    // Sending never calls back by itself, even for a URL that cannot work.
    EXPECT_TRUE(listener->codes.empty());
    deliverAll();
    EXPECT_THAT(listener->codes, testing::ElementsAre(404, -1, 200));
    // A count of 1 means that the finished requests keep no hold on the listener.
    EXPECT_EQ(listener->getReferenceCount(), 1u);

    const auto both = makeRef<HttpRequest>(Type::Get, server.url("/echo"));
    both->setResponseCallback(listener.get(), &Listener::hear);
    int told = 0;
    both->setResponseCallback([&told](HttpClient*, HttpResponse*) { ++told; });
    client().send(both);
    deliverAll();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(listener->codes.size(), 3u) << "a function is told in place of the target";
}

TEST_F(HttpClientTest, SendingNothingStartsTheWorkerAndQueuesNothing) {
    const auto workers = [] {
        // Linux lists the threads of a process in this folder, with the name of each in its comm
        // file.
        return std::ranges::count_if(std::filesystem::directory_iterator("/proc/self/task"), [](const auto& task) {
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            return name == HttpClient::kThreadName;
        });
    };
    HttpClient::destroyInstance();
    EXPECT_EQ(workers(), 0);
    client().send(nullptr);
    EXPECT_TRUE(client().isIdle());
    // A new thread may take a moment to appear under its name, so this looks for up to about 100
    // ms.
    for (int wait = 0; wait < 100 && workers() == 0; ++wait)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(workers(), 1);
    client().send(nullptr);
    EXPECT_EQ(workers(), 1);
}

TEST_F(HttpClientTest, SendsTheMethodTheHeadersAndTheBody) {
    const auto echo = [&](Type type, std::vector<std::string> headers) {
        // The body holds a zero byte, so it must travel by its length and not as a C string.
        return textOf(fetch(server.url("/echo"), std::move(headers), type, "a\0b"s)->getResponseData());
    };
    // A GET drops the body, and of two headers whose names differ in case the later one wins.
    EXPECT_EQ(echo(Type::Get, {"X-Key: old", "x-key: new"}), "GET||new|");
    // A header without a colon is sent with its whole text as the value.
    EXPECT_EQ(echo(Type::Delete, {"X-Key"}), "DELETE||X-Key|");
    EXPECT_EQ(echo(Type::Post, {}), "POST|||a\0b"s);
    EXPECT_EQ(echo(Type::Post, {"Content-Type: application/json;"}), "POST|application/json;||a\0b"s);
    // For PUT the given content type is replaced by the form type, while POST keeps its own.
    EXPECT_EQ(echo(Type::Put, {"Content-Type: text/plain"}), "PUT|application/x-www-form-urlencoded||a\0b"s);
    // A line break in a value would start a second header, so the request fails instead.
    EXPECT_TRUE(failedCleanly(fetch(server.url("/echo"), {"X-Key: a\r\nX-Admin: yes"})));
}

TEST_F(HttpClientTest, AnErrorStatusIsStillAnAnswerAndOnlyTheLastAnswerCounts) {
    const auto response = fetch(server.url("/redirect?to=/gone"));
    // Success means that an answer came, whatever its status.
    EXPECT_TRUE(response->isSucceed());
    EXPECT_EQ(response->getResponseCode(), 404);
    EXPECT_EQ(textOf(response->getResponseData()), "no such fish");
    EXPECT_STREQ(response->getErrorBuffer(), "");
    // Lines are joined by bare newlines with none at the end, and the fields of the redirect are
    // gone.
    EXPECT_THAT(textOf(response->getResponseHeader()),
                testing::MatchesRegex("HTTP/1.1 404 Not Found(\n[^\r\n]+: [^\r\n]+)+"));
    EXPECT_THAT(textOf(response->getResponseHeader()), testing::Not(HasSubstr("Location")));

    const std::string fields = textOf(fetch(server.url("/fields"))->getResponseHeader());
    EXPECT_THAT(fields, testing::StartsWith("HTTP/1.1 200 OK\n"));
    // Both values are trimmed and joined under the first spelling of the name.
    EXPECT_THAT(fields, HasSubstr("\nX-Fish: carp, bream"));
    EXPECT_THAT(fields, testing::Not(HasSubstr("x-fish"))) << "one field for each name, in any case";
    EXPECT_FALSE(fields.ends_with('\n'));
}

TEST_F(HttpClientTest, FailuresComeBackWithAReason) {
    const std::string file = "file://" + folder.write("secret", "secret");
    // The temporary server is gone by the end of this statement, so nothing listens on its port
    // any more.
    const std::string refused = TestServer().url("/echo");
    for (const std::string& url : {refused, file, server.url("/redirect?to=" + file), server.url("/huge")})
        EXPECT_TRUE(failedCleanly(fetch(url))) << url;

    client().setTimeoutForConnect(1);
    // The server has accepted this request and merely never answers, so the one second limits more
    // than connecting.
    EXPECT_THAT(std::string(fetch(server.url("/hang"))->getErrorBuffer()), HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, TrustsAnUnknownCertificateOnlyWhenPinnedForItsHostAndStaysSecure) {
    const Certificate certificate;
    const TestServer secure(&certificate);
    EXPECT_THAT(std::string(fetch(secure.url("/echo"))->getErrorBuffer()), HasSubstr("certificate"));

    client().setCertificateFileName(folder.write("right.der", certificate.der()));
    EXPECT_EQ(fetch(secure.url("/echo"))->getResponseCode(), 200);
    EXPECT_EQ(fetch(secure.url("/redirect?to=" + secure.url("/gone")))->getResponseCode(), 404);
    // A redirect from https down to http is refused.
    EXPECT_TRUE(failedCleanly(fetch(secure.url("/redirect?to=" + server.url("/echo")))));
    EXPECT_THAT(std::string(fetch(secure.url("/echo", "localhost"))->getErrorBuffer()), HasSubstr("certificate"));

    // A pin for another certificate and a pin file that does not exist both leave the server
    // refused.
    for (const std::string& pin : {folder.write("other.der", Certificate().der()), "missing.der"s}) {
        client().setCertificateFileName(pin);
        EXPECT_THAT(std::string(fetch(secure.url("/echo"))->getErrorBuffer()), HasSubstr("certificate")) << pin;
    }
}

TEST_F(HttpClientTest, CookiesGoBackToTheirHostAlone) {
    const auto setCookie = [&](const std::string& cookie) { fetch(server.url("/cookie"), {"X-Key: " + cookie}); };
    const auto cookieSent = [&] { return textOf(fetch(server.url("/cookie"))->getResponseData()); };
    setCookie("early=1");
    client().enableCookies();
    // The cookie that came before cookies were enabled was not kept.
    EXPECT_EQ(cookieSent(), "");

    setCookie("first=1");
    setCookie("second=2");
    client().enableCookies();
    // The second cookie takes the place of the first despite its other name, and enabling again
    // does not clear it.
    EXPECT_EQ(cookieSent(), "second=2");
    // The redirect leads to the same server as localhost, which must not be sent the cookie of
    // 127.0.0.1.
    EXPECT_EQ(textOf(fetch(server.url("/redirect?to=" + server.url("/cookie", "localhost")))->getResponseData()), "");
    EXPECT_EQ(cookieSent(), "second=2");

    // An age of zero removes the stored cookie.
    setCookie("second=2; Max-Age=0");
    EXPECT_EQ(cookieSent(), "");
}

TEST_F(HttpClientTest, StoppingDropsWhatIsUnderWayAndWritesNoCookieFile) {
    client().enableCookies();
    // When the client is stopped, the first request is done but not delivered, the second is under
    // way and the third is waiting.
    for (const char* path : {"/echo", "/hang", "/echo"}) {
        HttpRequest* request = HttpRequest::create(Type::Get, server.url(path));
        request->setResponseCallback([](HttpClient*, HttpResponse*) { ADD_FAILURE(); });
        client().send(request);
    }
    server.waitUntilHanging();
    // The server lets /hang go only when it is destroyed, so waiting for that answer here would
    // never end.
    HttpClient::destroyInstance();

    // A new instance works as usual. Its scheduler updates would also bring out any leftover
    // callback, which would fail the test.
    EXPECT_EQ(fetch(server.url("/gone"))->getResponseCode(), 404);
    const FileUtils& files = *FileUtils::getInstance();
    EXPECT_FALSE(files.isFileExist(files.getWritablePath() + "cookieFile.txt"));
}

} // namespace
} // namespace rill::network
