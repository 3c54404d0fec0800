/*
 * Checks how the game's web clients turn replies into results, error codes and stored settings. A
 * test either sets the reply for the requests that follow with answerWith or leaves the fixture's
 * own services to answer. Callbacks have done their work once finishRequests returns, so outcomes
 * are read after it. Country, birth date, picked language and tutorial step live in shared stores,
 * so what a test sets through a temporary SystemData is seen by the clients. The support id's
 * retries wait, so those tests also let time pass.
 */
#include "game/base/Notifications.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/SystemData.h"
#include "game/services/account/SupportIdManager.h"
#include "game/services/web/APIUtils.h"
#include "game/services/web/BannerManager.h"
#include "game/services/web/GameServer.h"
#include "game/services/web/Http.h"
#include "game/services/web/IPAddressChecker.h"
#include "game/services/web/NameValidator.h"
#include "game/services/web/VersionManager.h"
#include "game/services/web/WebAddress.h"
#include "tests/support/ServicesTest.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace bramfin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using namespace std::string_view_literals;

// One prepared reply and the outcome that its client should hand on. The body is a view with a
// length, so it can hold a NUL and what follows it, as the sv literals below do.
struct Exchange {
    int status;
    std::string_view body;
    const char* outcome;
};

class WebClientsTest : public test::ServicesTest {
protected:
    // The callback writes to a local by reference, so finishRequests has to run it before the
    // return. The outcome is either "valid" or the error code.
    static std::string judgeName(std::string_view name) {
        std::string outcome;
        NameValidator::create()->validate(
            std::string(name), [&](bool valid, const std::string& code) { outcome = valid ? "valid" : code; });
        finishRequests();
        return outcome;
    }

    // The manager comes from the caller, because a test follows one manager through several
    // replies: what an earlier file stated has to survive a later one.
    static std::string checkVersion(VersionManager& versions) {
        std::string outcome;
        versions.checkUpdate([&](bool ok, const std::string& code) { outcome = ok ? "ok" : code; });
        finishRequests();
        return outcome;
    }
};

// A 200 needs a result spelled exactly "success" and a message of the right shape, or it becomes
// E6000, even if it carries an errorCode. A 500 yields its own errorCode if that is a string and
// E9999 if not. Reading stops at a NUL, so the last two bodies count as well-formed whatever comes
// behind it.
TEST_F(WebClientsTest, RepliesAreSortedByStatusAndShape) {
    const Exchange exchanges[] = {
        {200, R"({"result":"success","message":{"answer":"yes"}})", "yes"},
        {200, R"({"result":"Success","message":{"answer":"yes"}})", "E6000"},
        {200, R"({"result":"success","message":{"answer":7}})", "E6000"},
        {200, R"({"result":"success"})", "E6000"},
        {200, R"({"errorCode":"E1234"})", "E6000"},
        {200, R"({"result":1e999})", "E6000"},
        {200, R"({"message":{;"secretKey":"hush"}})", "E6000"},
        {500, R"({"errorCode":"E1234"})", "E1234"},
        {500, R"({"errorCode":1234})", "E9999"},
        {404, "<html>", "E9999"},
        {0, "", "E9998"},
        {200, "{\"result\":\"success\",\"message\":{\"answer\":\"yes\"}}\0 and the rest"sv, "yes"},
        {500, "{\"errorCode\":\"E1234\"}\0}"sv, "E1234"},
    };
    for (const auto& [status, body, expected] : exchanges) {
        answerWith(status, std::string(body));
        std::string outcome;
        GameServer::send({"/call", "Test::call"}, {}, [&](const GameServer::Reply& reply) {
            // A reply without the text falls back to its error code, so one string tells both
            // kinds of outcome.
            const auto* answer = reply.find<std::string>("answer");
            outcome = answer ? *answer : reply.errorCode;
        });
        finishRequests();
        EXPECT_EQ(outcome, expected) << body;
    }
    // The log has gathered the lines of all the exchanges by now. The malformed body holds "hush",
    // which must not be copied into it.
    EXPECT_THAT(crashLog(), HasSubstr("Test::call errorCode: E1234"));
    EXPECT_THAT(crashLog(), HasSubstr("APIUtils::validateResponse err:"));
    EXPECT_THAT(crashLog(), Not(HasSubstr("hush")));
}

TEST_F(WebClientsTest, AFailedCheckLeavesWhatItWasGivenAndASuccessfulOneFillsIt) {
    // The outputs start with values of their own, so a failed check that wrote to them would show.
    json::Object message = json::ofTexts({{"kept", "yes"}});
    std::string code = "E0000";
    EXPECT_FALSE(APIUtils::validateResponse(R"({"result":"success","message":"text"})", message));
    EXPECT_FALSE(APIUtils::validateResponseWithBase64AndNonce(R"({"result":"success","message":{}})", message, "n"));
    EXPECT_FALSE(APIUtils::validateErrorResponse(R"({"errorCode":5})", code));
    EXPECT_EQ(json::serialize(message), R"({"kept":"yes"})");
    EXPECT_EQ(code, "E0000");

    // A success replaces the whole object: "kept" is gone, not merged with "answer".
    EXPECT_TRUE(APIUtils::validateResponse(R"({"result":"success","message":{"answer":"no"}})", message));
    EXPECT_EQ(json::serialize(message), R"({"answer":"no"})");
    EXPECT_TRUE(APIUtils::validateErrorResponse(R"({"errorCode":"E1234"})", code));
    EXPECT_EQ(code, "E1234");
}

// One manager reads all the files in turn. The three failures must leave it unfetched, and the
// later files show that each field is judged by itself.
TEST_F(WebClientsTest, VersionFileChangesOnlyWhatItStates) {
    VersionManager versions;
    for (const auto& [status, body, expected] :
         {Exchange{0, "", "E9998"}, {404, "{}", "E9999"}, {200, "[]", "E9999"}}) {
        answerWith(status, std::string(body));
        EXPECT_EQ(checkVersion(versions), expected);
    }
    EXPECT_FALSE(versions.isFetched());

    // Version 1000.9 is no update, though 1001 below is. Terms version 3 becomes the folder
    // kiyaku003, filled up with zeros to three digits, and counts as updated until it is saved.
    answerWith(200, R"({"version":1000.9,"terms_version":3})");
    EXPECT_EQ(checkVersion(versions), "ok");
    EXPECT_FALSE(versions.isUpdateAvailable());
    EXPECT_THAT(versions.getTermsPageUrl(), testing::EndsWith("/kiyaku003/kiyaku.html"));
    EXPECT_TRUE(versions.isTermsUpdated());
    versions.saveTermsVersion();
    EXPECT_FALSE(versions.isTermsUpdated());

    // The terms version is a string here and is passed over, so 3 stays, while the version number
    // beside it is still taken.
    answerWith(200, R"({"version":1001,"terms_version":"9"})");
    checkVersion(versions);
    EXPECT_TRUE(versions.isUpdateAvailable());
    EXPECT_EQ(versions.getTermsVersion(), 3);
}

TEST_F(WebClientsTest, CountryComesFromTheServicesAndUnknownOnesProtectChildren) {
    std::vector<std::string> outcomes;
    const auto check = [&] {
        // The checker is a temporary that is gone before finishRequests is called, so a request
        // under way must not depend on it.
        IPAddressChecker().checkCountry(
            [&](bool ok, const std::string& text) { outcomes.push_back(ok ? text : "failed"); });
        finishRequests();
    };
    check();
    // An empty country is a failure, although the reply is a well-formed 200.
    answerWith(200, R"({"country":""})");
    check();
    EXPECT_THAT(outcomes, ElementsAre("GB", "failed"));

    // A failure hands on what the service said, whatever its shape.
    for (const auto& [status, body, expected] : {Exchange{200, R"({"country":"FR"})", "ok FR"},
                                                 {0, "", "failed "},
                                                 {500, R"({"country":"FR"})", R"(failed {"country":"FR"})"},
                                                 {200, R"(["FR"])", R"(failed ["FR"])"},
                                                 {200, "FR", "failed FR"},
                                                 {200, R"({"country":7})", R"(failed {"country":7})"},
                                                 {200, R"({"land":"FR"})", R"(failed {"land":"FR"})"}}) {
        answerWith(status, std::string(body));
        std::string outcome;
        IPAddressChecker::getInstance()->checkCountry(
            [&](bool ok, const std::string& text) { outcome = (ok ? "ok " : "failed ") + text; });
        finishRequests();
        EXPECT_EQ(outcome, expected) << status << " " << body;
    }
    EXPECT_TRUE(IPAddressChecker::isCoppaCountry("US"));
    EXPECT_TRUE(IPAddressChecker::isCoppaCountry("??"));
    EXPECT_FALSE(IPAddressChecker::isCoppaCountry("JP"));
}

// The limit is 12 units at first and 6 once Japanese is picked. The fish lies outside the basic
// plane and takes two units: four kana and a fish make 6 and fit, five kana and a fish make 7 and
// do not. Bytes that are not UTF-8 are refused even when they are few.
TEST_F(WebClientsTest, NamesAreMeasuredInUtf16UnitsByLanguage) {
    EXPECT_TRUE(NameValidator::isValidLength("Twelve_chars"));
    EXPECT_FALSE(NameValidator::isValidLength("Thirteenchars"));
    EXPECT_FALSE(NameValidator::isValidLength(""));
    EXPECT_FALSE(NameValidator::isValidLength("ab\xff"));
    LanguageUtils::setPickedLanguage(Language::Japanese);
    EXPECT_TRUE(NameValidator::isValidLength("あいうえ🐟"));
    EXPECT_FALSE(NameValidator::isValidLength("あいうえお🐟"));
}

// "Sea Bass" and "Cockle" contain rude words as parts and must pass, while "Sh1thead" has a digit
// in place of a letter and must not.
TEST_F(WebClientsTest, WordFilterRefusesRudeNamesButNotTheirHarmlessKin) {
    for (const char* name : {"Pickle", "Sea Bass", "Cockle", "100% & =", "さかな", "傻逼"})
        EXPECT_EQ(judgeName(name), "valid") << name;
    for (const char* name : {"Big Ass", "Sh1thead", "死ね"})
        EXPECT_EQ(judgeName(name), "E8101") << name;
    // The country has a say in what is refused: the same Chinese name that passed above fails once
    // the country is CN.
    SystemData().setCountry("CN");
    EXPECT_EQ(judgeName("傻逼"), "E8101");

    // A service that fails is an error and not a pass: a 500 gives E8001 even with an empty list
    // of results, and so does a result that is no object. A null rejectedBy means that the name
    // was not refused.
    for (const auto& [status, body, expected] : {Exchange{0, "", "E9998"},
                                                 {500, R"({"results":[]})", "E8001"},
                                                 {200, R"({"results":[7]})", "E8001"},
                                                 {200, R"({"results":[{"rejectedBy":null}]})", "valid"}}) {
        answerWith(status, std::string(body));
        EXPECT_EQ(judgeName("Ab あ"), expected) << body;
    }
    // The name is percent-encoded twice and the word list once: the space becomes %20 and then
    // %2520, the bytes e3 81 82 of the kana become %25e3%2581%2582, and the comma between the
    // lists is a plain %2c.
    EXPECT_THAT(lastBody(), testing::EndsWith("&text=Ab%2520%25e3%2581%2582&wordlist=g1%2cc1"));
}

TEST_F(WebClientsTest, BannerAndTvIgnoreErrorPagesAndOldNews) {
    BannerManager banners;
    SystemData system;
    // One reply serves all the requests of a fetch, so the banner's link and the TV's news are
    // given the same body.
    const auto fetch = [&](int status, const char* body) {
        answerWith(status, std::string(body));
        banners.fetchAll();
        finishRequests();
    };
    fetch(404, R"({"url":"https://example.org/","timestamp":100})");
    EXPECT_EQ(banners.getLinkUrl(), "");
    EXPECT_EQ(system.getTvUrl(), "");
    EXPECT_EQ(lastTarget(), "/tollop/resource/tv/uk.txt");

    // The fraction of the timestamp is cut off, which makes 200.9 equal to the 200 of the next
    // fetch.
    fetch(200, R"({"url":"https://example.org/","timestamp":200.9})");
    EXPECT_EQ(system.getTvStatus(), 1);
    EXPECT_EQ(system.getTvTimestamp(), 200);
    // Set to 0 to see whether the next fetch raises it again. Its timestamp of 200 is not above
    // the stored one, so the status stays 0, yet the address is still replaced.
    system.setTvStatus(0);
    fetch(200, R"({"url":"file:///etc/passwd","timestamp":200})");
    EXPECT_EQ(system.getTvStatus(), 0);
    EXPECT_EQ(system.getTvUrl(), "file:///etc/passwd");
    // The stored address may have any scheme; openUrl is where a file address is turned down.
    EXPECT_FALSE(BannerManager::openUrl(system.getTvUrl()));
    // A url that is no text leaves the old one in place, while the timestamp beside it is still
    // taken.
    fetch(200, R"({"url":7,"timestamp":300})");
    EXPECT_EQ(system.getTvUrl(), "file:///etc/passwd");
    EXPECT_EQ(system.getTvTimestamp(), 300);
}

TEST_F(WebClientsTest, BannerLinkIsTheWholeBodyAndIsNotAnnouncedWithoutItsPicture) {
    const test::EventLog events{notif::kBannerDataDidFetch};
    BannerManager banners;
    // The last body states its length of 26 bytes: 21 of address, the NUL and 4 of tail. Without
    // it the string would end at the NUL and the client would have no tail to cut. The link stops
    // at the NUL, but a line end is kept.
    for (const auto& [body, link] :
         {std::pair<std::string, std::string>{"https://example.org/a", "https://example.org/a"},
          {"https://example.org/b\r\n", "https://example.org/b\r\n"},
          {std::string("https://example.org/c\0tail", 26), "https://example.org/c"}}) {
        answerWith(200, body);
        banners.fetchAll();
        finishRequests();
        EXPECT_EQ(banners.getLinkUrl(), link);
        EXPECT_FALSE(banners.hasBanner()) << "a text is no picture";
    }
    EXPECT_THAT(events.names(), IsEmpty());
}

TEST_F(WebClientsTest, EveryAddressAndEveryLinkBehindItLeadsToAPage) {
    std::vector<std::string> due{VersionManager().getTermsPageUrl(), VersionManager().getTermsBaseUrl(),
                                 WebAddress::getCommerceNoticeUrl(), WebAddress::getShareUrl(),
                                 WebAddress::of("/tollop/resource/topbanner/fr.jpg")};
    for (const LanguageInfo& info : LanguageUtils::getLanguages()) {
        LanguageUtils::setPickedLanguage(info.language);
        due.insert(due.end(),
                   {WebAddress::getHelpPageUrl(), WebAddress::getSupportPageUrl(), WebAddress::getStorePageUrl()});
    }
    const std::regex link(R"re((?:href|src)="([^"]+)")re");
    // A walk over the pages: due holds the addresses still to fetch and seen those already taken,
    // so pages that link to each other do not keep it going forever. finishRequests stands in the
    // loop's step so that a page's links are in due before the loop asks whether it is empty.
    for (std::set<std::string> seen; !due.empty(); finishRequests()) {
        const std::string url = due.back();
        due.pop_back();
        if (!seen.insert(url).second)
            continue;
        // The address is captured by copy, because the callback may run in the loop's step, when
        // the body's own url is gone.
        http::get(url, [&, url](const http::Answer& page) {
            EXPECT_EQ(page.status, 200) << url;
            // What follows the # has to be the id of an element on that page.
            if (const auto hash = url.find('#'); hash != std::string::npos) {
                EXPECT_THAT(page.body, HasSubstr("id=\"" + url.substr(hash + 1) + '"')) << url;
            }
            for (std::sregex_iterator found(page.body.begin(), page.body.end(), link), end; found != end; ++found)
                due.push_back(WebAddress::of(found->str(1)));
        });
    }
}

TEST_F(WebClientsTest, EachLanguageAndEachCountryGetsPagesInItsOwnLanguage) {
    const auto get = [this](const std::string& url) {
        int status = 0;
        std::string body;
        http::get(url, [&](const http::Answer& page) {
            status = page.status;
            body = page.body;
        });
        finishRequests();
        EXPECT_EQ(status, 200) << url;
        return body;
    };
    // Gives an empty string for a page that states no language, which none of the cases expects.
    const auto languageOf = [&](const std::string& url) {
        const std::string page = get(url);
        std::smatch found;
        return std::regex_search(page, found, std::regex(R"re(<html lang="([^"]+)")re")) ? found.str(1) : "";
    };

    const std::pair<Language, std::string> languages[] = {
        {Language::English, "en"},
        {Language::Japanese, "ja"},
        {Language::French, "fr"},
        {Language::Italian, "it"},
        {Language::German, "de"},
        {Language::Spanish, "es"},
        {Language::Korean, "ko"},
        {Language::TraditionalChinese, "zh-Hant"},
        {Language::SimplifiedChinese, "zh-Hans"},
    };
    for (const auto& [language, code] : languages) {
        LanguageUtils::setPickedLanguage(language);
        EXPECT_EQ(languageOf(WebAddress::getProductPageUrl()), code);
        EXPECT_EQ(languageOf(WebAddress::getSupportPageUrl()), code);
        EXPECT_EQ(languageOf(WebAddress::getHelpPageUrl()), code);
        // The commerce notice is one page, whose translations stand below its first text.
        EXPECT_EQ(WebAddress::getCommerceNoticeUrl(), WebAddress::of("/tollop/webview/asct.html")) << code;
    }
    LanguageUtils::setPickedLanguage(static_cast<Language>(6)); // A type without pages of its own.
    EXPECT_EQ(languageOf(WebAddress::getHelpPageUrl()), "en");
    EXPECT_EQ(languageOf(WebAddress::getProductPageUrl()), "en");

    // The banner, its link and the TV's news follow the country.
    const std::pair<std::string, std::string> countries[] = {
        {"JP", "ja"}, {"US", "en"}, {"GB", "en"},      {"FR", "fr"},      {"IT", "it"},      {"DE", "de"},
        {"ES", "es"}, {"KR", "ko"}, {"TW", "zh-Hant"}, {"HK", "zh-Hant"}, {"CN", "zh-Hans"}, {"BR", "en"},
    };
    // Holds the pictures' bytes, so equal pictures count once. The twelve countries share nine
    // languages, and nine different pictures mean that no language borrows another's.
    std::set<std::string> banners;
    for (const auto& [country, code] : countries) {
        SystemData().setCountry(country);
        BannerManager manager;
        manager.fetchAll();
        finishRequests();
        EXPECT_EQ(languageOf(SystemData().getTvUrl()), code) << country;
        EXPECT_EQ(languageOf(manager.getLinkUrl()), code) << country;
        banners.insert(get(WebAddress::of("/tollop/banner_" + code + ".png")));
    }
    EXPECT_EQ(banners.size(), std::size(languages));
}

TEST_F(WebClientsTest, SupportIdIsAskedForOnceAndNotBeforeTheSignUp) {
    const test::EventLog events{notif::kSupportIdDidRegistered, notif::kSupportIdFailedToRegister};
    SupportIdManager manager;
    TutorialStatus::setStatus(TutorialStep::NewPlayer);
    // Before the sign-up the call is turned down, and it leaves no event in the log that is
    // compared at the end.
    EXPECT_FALSE(manager.registerAndFetchSupportId());

    TutorialStatus::setStatus(TutorialStep::SignedUp);
    EXPECT_TRUE(manager.registerAndFetchSupportId());
    finishRequests();
    EXPECT_EQ(SystemData().getSupportId().size(), 16U);
    // The id is there now, so a further call is turned down and the single event remains the only
    // one.
    EXPECT_FALSE(manager.registerAndFetchSupportId());
    EXPECT_THAT(events.names(), ElementsAre(notif::kSupportIdDidRegistered));
}

TEST_F(WebClientsTest, SupportIdFailureComesAfterFiveRetriesEvenIfEachFailsAtOnce) {
    const test::EventLog events{notif::kSupportIdFailedToRegister};
    SystemData system;
    system.setCountry("US");
    system.setBirthMonth(0);
    SupportIdManager manager;
    manager.registerAndFetchSupportId();
    // The five retries wait 0.125, 0.25, 0.5, 1 and 2 s, which makes 3.875 s: at 3.8 s nothing has
    // been told yet, at 4.2 s the failure has.
    passSeconds(3.8f);
    EXPECT_THAT(events.names(), IsEmpty());
    passSeconds(0.4f);
    EXPECT_EQ(events.last("errorCode").asString(), "E8002");

    // With a whole birth date the request does go out. A birth year of 2015 in the US turns the
    // COPPA mode on in its body, and the service's own code is reported in place of E8002.
    system.setBirthYear(2015);
    system.setBirthMonth(3);
    answerWith(500, R"({"errorCode":"E4242"})");
    manager.registerAndFetchSupportId();
    finishRequests();
    EXPECT_EQ(lastBody(), R"({"authToken":"local-auth-token","isCoppaModeOn":"1"})");
    EXPECT_EQ(events.last("errorCode").asString(), "E4242");
    EXPECT_EQ(events.names().size(), 2U);
}

TEST_F(WebClientsTest, SupportIdRetryThatIsPendingKeepsItsTimeWhenAnotherAttemptFails) {
    // Two attempts at once spend two retries, and the second does not put off the one already waiting: 0.125 s,
    // then 0.5, 1 and 2.
    const test::EventLog events{notif::kSupportIdFailedToRegister};
    SystemData().setCountry("");
    SupportIdManager manager;
    manager.registerAndFetchSupportId();
    manager.registerAndFetchSupportId();
    // The waits add up to 3.625 s, which lies between this look and the next one at 3.68 s. Had
    // the second attempt put off the first retry to 0.25 s, the failure would come at 3.75 s,
    // after both.
    passSeconds(3.58f);
    EXPECT_THAT(events.names(), IsEmpty());
    passSeconds(0.1f);
    EXPECT_EQ(events.last("errorCode").asString(), "E8002");
    EXPECT_EQ(events.names().size(), 1U);
}

} // namespace
} // namespace bramfin
