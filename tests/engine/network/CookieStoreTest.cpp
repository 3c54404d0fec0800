/*
 * Checks which stored cookie goes with a URL at a given time, and how records pass between memory
 * and a tab-separated file. A store has one current file name, so setFileName comes before
 * readFile or writeFile. Reading an existing file replaces the records in memory, while a missing
 * one leaves them.
 */
#include "engine/network/CookieStore.h"

#include "engine/io/WholeFile.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace rill::network {
namespace {

TEST(CookieStore, SendsACookieOnlyWhereAndWhileItBelongs) {
    CookieStore store;
    store.updateOrAdd({"pond.test", true, "/api", false, "wide", "1", 1000});
    // An expiry of 0 means the cookie does not expire.
    store.updateOrAdd({"bank.test", false, "/", true, "strict", "1", 0});
    // An empty domain would be a suffix of every host, yet it must match none.
    store.updateOrAdd({"", true, "/", false, "nowhere", "1", 0});

    // Host names match in any case and ports are ignored. Subdomains must be set off by a dot, and
    // paths by a slash, so neither millpond.test nor /apiary fits. What stands before an @ is not
    // the host.
    const std::pair<const char*, const char*> cases[] = {
        {"http://pond.test/api", "wide"},       {"https://WWW.Pond.test:8443/api/gifts?x=1", "wide"},
        {"http://pond.test/apiary", ""},        {"http://pond.test/", ""},
        {"http://millpond.test/api", ""},       {"http://pond.test.evil.test/api", ""},
        {"http://evil.test/api/pond.test", ""}, {"http://pond.test@evil.test/api", ""},
        {"https://bank.test", "strict"},        {"http://bank.test/", ""},
        {"https://www.bank.test/", ""},
    };
    for (const auto& [url, name] : cases)
        EXPECT_EQ(store.findForUrl(url, 999).value_or(CookieRecord()).name, name) << url;
    // The cookie is good at 999 and gone at 1000, so the expiry second itself is excluded.
    EXPECT_FALSE(store.findForUrl("http://pond.test/api", 1000));
}

TEST(CookieStore, ReadsAndWritesItsFile) {
    const test::TempFolder folder;
    // Covers a comment with enough tabs to pass for a record, a leading dot, an eighth field, an
    // empty value and a last line without a line end.
    const std::string path = folder.write("cookies", "# comment\ta\tb\tc\td\te\tf\n\n"
                                                     ".a.test\tTRUE\t/\tFALSE\t4102444800\tone\t1\textra\n"
                                                     "short.test\tTRUE\t/\tFALSE\t0\tname\t\n"
                                                     "#HttpOnly_b.test\tFALSE\t/x\tTRUE\t0\ttwo\t2");
    CookieStore store;
    store.updateOrAdd({"old.test", false, "/", false, "old", "0", 0});
    store.setFileName(folder.path("missing"));
    store.readFile();
    EXPECT_EQ(store.getRecords().size(), 1u);

    store.setFileName(path);
    store.readFile();
    // It has the domain and path of the file's last line but another name, and is the one expected
    // in the output.
    store.updateOrAdd({"b.test", false, "/x", true, "three", "3", 0});
    ASSERT_TRUE(store.writeFile());
    EXPECT_THAT(std::string(asText(readWholeFile(path))),
                testing::EndsWith("cookie write.\n\n"
                                  "a.test\tTRUE\t/\tFALSE\t4102444800\tone\t1\n"
                                  "b.test\tFALSE\t/x\tTRUE\t0\tthree\t3\n"));
}

TEST(CookieStore, AHeaderAloneClearsAndLineEndsStayInTheValue) {
    const test::TempFolder folder;
    CookieStore store;
    store.updateOrAdd({"kept.test", false, "/", false, "in", "memory", 0});
    store.setFileName(folder.write("header", "# Netscape HTTP Cookie File\n\n"));
    store.readFile();
    EXPECT_TRUE(store.getRecords().empty());

    store.setFileName(folder.write("crlf", "a.test\tFALSE\t/\tFALSE\t0\tx\t1\r\nb.test\tTRUE\t/\tTRUE\t0\ty\t2\r\n"));
    store.readFile();
    ASSERT_EQ(store.getRecords().size(), 2u);
    // The line is split at the newline alone, so the carriage return stays in the last field.
    EXPECT_EQ(store.getRecords()[0].value, "1\r");
    EXPECT_TRUE(store.getRecords()[1].includeSubdomains && store.getRecords()[1].secure);
}

} // namespace
} // namespace rill::network
