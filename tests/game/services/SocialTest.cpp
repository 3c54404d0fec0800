/*
 * Drives login, scores, rankings, invitations and pictures through the FB classes and
 * SocialClient, either against the service that the fixture runs or against an answer fixed with
 * answerWith. Calls only start a request; a test then lets it finish with finishRequests or
 * passSeconds, and the outcome comes by callback or notification. A single installation plays
 * several players in turn, because logInAs replaces the saved account before it logs in.
 */
#include "engine/core/Data.h"
#include "engine/events/EventCustom.h"
#include "engine/events/ScopedListener.h"
#include "engine/renderer/Image.h"
#include "game/base/Notifications.h"
#include "game/base/WallClock.h"
#include "game/data/fish/B.h"
#include "game/data/system/SystemData.h"
#include "game/services/social/FBLogin.h"
#include "game/services/social/FBManager.h"
#include "game/services/social/FBRequest.h"
#include "game/services/social/FBShare.h"
#include "game/services/social/SocialClient.h"
#include "game/services/web/Http.h"
#include "server/protocol/ErrorCodes.h"
#include "tests/support/ServicesTest.h"

namespace bramfin::test {
namespace {

using FBShare::ScoreStatus;
using Names = std::vector<std::string>;

class Social : public ServicesTest {
protected:
    // Runs before each test, since every test gets its own fixture object. Tests call
    // didFinishLaunching again to play a restart of the app.
    Social() { SocialClient::getInstance()->didFinishLaunching(); }

    /// The save becomes that of another installation, which logs in.
    static void logInAs(const std::string& name) {
        SystemData().setSupportId("");
        B::getInstance()->saveName(name);
        registerAccount();
        // A session that survived the change of account would credit the new player's scores to
        // the previous one. A failed ASSERT leaves only this function, so the calling test still
        // goes on, without the login.
        ASSERT_FALSE(FBManager::isLoggedIn()) << "the session was the last player's";
        FBManager::login();
        finishRequests();
    }

    // Logging in gives read permission only, and posting a score needs the write permission as
    // well. The login has to finish before that is asked for.
    static void joinAs(const std::string& name) {
        logInAs(name);
        FBManager::requestWritePermission();
        finishRequests();
    }

    // Gives the status that the notification carries, or an empty optional if none arrives within
    // the tenth of a second that passes here. The listener writes to a local variable, so it must
    // not outlive the call, and its scope sees to that.
    static std::optional<ScoreStatus> send(int score) {
        std::optional<ScoreStatus> status;
        const rill::ScopedListener listener(notif::kFBSendScoreWithStatus, [&](rill::EventCustom* event) {
            status = static_cast<ScoreStatus>(static_cast<rill::ValueMap*>(event->getUserData())->at("status").asInt());
        });
        FBManager::sendScore(score);
        passSeconds(0.1f);
        return status;
    }

    /// "Name score" for each line; empty when the fetch fails.
    static Names ranking() {
        Names lines;
        // Rows are appended, not replaced, so a second success notification during the same call
        // would show up as repeated lines.
        const rill::ScopedListener listener(notif::kFBFetchScoresSuccess, [&](rill::EventCustom* event) {
            for (const FBUserData& row : *static_cast<FBManager::Scores*>(event->getUserData()))
                lines.push_back(row.name + ' ' + std::to_string(row.score));
        });
        FBManager::fetchScores();
        finishRequests();
        return lines;
    }
};

TEST_F(Social, TwoPlayersAreRankedByTheirBestJumps) {
    joinAs("Pickle");
    EXPECT_EQ(send(300), ScoreStatus::FirstOrKept);
    EXPECT_EQ(ranking(), Names{"Pickle 300"});

    joinAs("Marmalade");
    EXPECT_EQ(send(200), ScoreStatus::FirstOrKept);
    EXPECT_EQ(ranking(), (Names{"Pickle 300", "Marmalade 200"}));
    // 450 passes the player's own 200 and counts as Beaten. The later 100 does not, so 450 stays
    // in the ranking, now under the name saved just before that send.
    EXPECT_EQ(send(450), ScoreStatus::Beaten);
    B::getInstance()->saveName("Chutney");
    EXPECT_EQ(send(100), ScoreStatus::FirstOrKept);
    EXPECT_EQ(ranking(), (Names{"Chutney 450", "Pickle 300"}));

    Names friends;
    FBGraph::fetchFriendDetailsWithCallback([&](const auto& list) {
        for (const FBUserDetails& user : list.value())
            friends.push_back(user.first_name);
    });
    rill::Image portrait;
    // Both callbacks write to locals of this test, so finishRequests has to run before the values
    // are checked and before they go out of scope.
    http::get(FBGraph::meProfilePictureURL(FBGraph::meFbid(), 44),
              [&](const http::Answer& answer) { portrait.initWithImageData(rill::asBytes(answer.body)); });
    finishRequests();
    // The player's own entry is not among the friends.
    EXPECT_EQ(friends, Names{"Pickle"});
    EXPECT_EQ(portrait.getWidth(), 44);
}

// All 28 players have 500 points, so the score alone cannot order them. They are expected in the
// order in which they posted, Fish0 first and Fish27 last, and a row lost or repeated where two
// pages meet breaks the comparison.
TEST_F(Social, PagesJoinWithoutGapsOrRepeatsAmongEqualScores) {
    Names expected;
    for (int player = 0; player < 28; ++player) {
        joinAs("Fish" + std::to_string(player));
        send(500);
        expected.push_back("Fish" + std::to_string(player) + " 500");
    }
    // The listener in ranking hears any success notification, so a second one, from this fetch,
    // would lengthen the list.
    FBManager::fetchScores(); // Overtaken by the next fetch, to which it must add nothing.
    EXPECT_EQ(ranking(), expected);
}

// Uses logInAs rather than joinAs, so the session can read but not post.
TEST_F(Social, ARefusedPostIsAFailure) {
    logInAs("Pickle");
    EXPECT_TRUE(FBManager::hasReadPermissions());
    EXPECT_FALSE(FBManager::hasPublishPermission());
    EXPECT_EQ(send(300), ScoreStatus::Failed);
}

TEST_F(Social, EveryAnswerOfTheServiceEndsTheScoreAndTheRankingOnce) {
    struct Case {
        int status;
        const char* message;
        std::optional<ScoreStatus> forThreeHundred;
        Names ranking;
    };
    // Each answer is weighed against a score of 300. An error gives Failed, and an empty list
    // makes 300 the first score. A stored 300 is equalled, not passed, so it is kept, while a
    // stored 299 is beaten.
    const Case cases[] = {
        {500, nullptr, ScoreStatus::Failed, {}},
        {200, R"({"data":[]})", ScoreStatus::FirstOrKept, {}},
        {200,
         R"({"data":[{"score":300,"user":{"name":"Pickle","id":"7"}}]})",
         ScoreStatus::FirstOrKept,
         {"Pickle 300"}},
        // The second page names itself as the next one, which ends the fetch.
        {200,
         R"({"data":[{"score":299,"user":{"name":"Pickle","id":"7"}}],"paging":{"cursors":{"after":"p"}}})",
         ScoreStatus::Beaten,
         {"Pickle 299", "Pickle 299"}},
    };
    // The same answer serves every request of a case. In the last one the page after cursor "p" is
    // therefore the first page again, and its row is listed twice before the fetch stops.
    for (const auto& [status, message, forThreeHundred, expected] : cases) {
        answerWith(status, message ? R"({"result":"success","message":)" + std::string(message) + "}"
                                   : std::string(R"({"errorCode":"E1234"})"));
        // ranking returns an empty list both for a failure and for a success without rows.
        // Counting both notifications shows that the fetch ended, and did so just once.
        int ends = 0;
        const rill::ScopedListener success(notif::kFBFetchScoresSuccess, [&](rill::EventCustom*) { ++ends; });
        const rill::ScopedListener failure(notif::kFBFetchScoresFailed, [&](rill::EventCustom*) { ++ends; });
        EXPECT_EQ(send(300), forThreeHundred) << status << message;
        EXPECT_EQ(ranking(), expected) << message;
        EXPECT_EQ(ends, 1) << message;
    }
}

TEST_F(Social, NobodyPostsForAnother) {
    joinAs("Pickle");
    send(300);
    // The id has to be read now, because getMyFbid follows the session and would name Rascal after
    // the next login.
    const std::string victim = FBManager::getMyFbid();
    joinAs("Rascal");
    std::string refusal;
    // Goes past FBManager to address another player's scores directly. Rascal holds the write
    // permission, so the refusal is about whose scores they are.
    SocialClient::getInstance()->request(SocialClient::Method::Post, victim + "/scores",
                                         json::ofTexts({{"score", "999"}}),
                                         [&](auto*, const std::string& errorCode) { refusal = errorCode; });
    finishRequests();
    EXPECT_EQ(refusal, error::kNotAllowed);
}

TEST_F(Social, AFriendWithoutAScoreCanBeInvitedAndKeepsOnlyTheLastRequest) {
    logInAs("Newcomer");
    // Kept so that the test can return to Newcomer's account at the end and read the inbox there.
    const std::string supportId = SystemData().getSupportId();
    const std::string secretKey = SystemData().getSecretKey();
    joinAs("Veteran");
    send(900);
    joinAs("Pickle");
    std::vector<std::uint64_t> invitable;
    FBGraph::fetchInvitableFriendsWithCallback([&](const auto& list) {
        for (const FBUserDetails& user : list.value())
            invitable.push_back(user.fbid);
    });
    finishRequests();
    // Only Newcomer qualifies: Veteran is a friend too, but has a score.
    ASSERT_EQ(invitable.size(), 1u);
    FBRequest::sendInviteWithFriendIDs(invitable);
    finishRequests();
    // Goes to the same friend as the invitation before it. The inbox is later expected to hold one
    // entry, with 321, so this request replaces the invitation.
    FBRequest::sendRequestWithFriendIDs(invitable, 321);
    finishRequests();

    FBLogin::logoutWithCallback([](bool) {});
    // A restart after logging out must not bring the session back.
    SocialClient::getInstance()->didFinishLaunching();
    EXPECT_FALSE(FBManager::isLoggedIn());

    // Id and key belong together; with both restored, "me" in the next request means Newcomer.
    SystemData().setSupportId(supportId);
    SystemData().setSecretKey(secretKey);
    json::Array inbox;
    SocialClient::getInstance()->request(
        SocialClient::Method::Get, "me/apprequests", {},
        [&](const json::Object* result, auto&) { inbox = result->at("data").get<json::Array>(); });
    finishRequests();
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0].get("data").to_str(), R"({"challenge_score":"321","fields":""})");
}

TEST_F(Social, AChildCannotJoin) {
    SystemData().setCountry("US");
    SystemData().setIsCoppaCountry(1);
    // Counted from the current year, so the player stays a child of about eight whenever the test
    // runs. These settings must be in place before logInAs, whose login they have to prevent.
    SystemData().setBirthYear(WallClock::localNow().year - 8);
    SystemData().setBirthMonth(1);
    logInAs("Pickle");
    EXPECT_FALSE(FBManager::isLoggedIn());
}

TEST_F(Social, TheSessionOutlastsAnOutageAndARestartButNotTheAccount) {
    joinAs("Pickle");
    // Status 0 plays the outage. Sending and fetching fail under it, yet the permission is still
    // there after a restart.
    answerWith(0);
    EXPECT_EQ(send(300), ScoreStatus::Failed);
    EXPECT_EQ(ranking(), Names{});
    SocialClient::getInstance()->didFinishLaunching();
    EXPECT_TRUE(FBManager::hasPublishPermission());

    // Ends the fixed answer, so that the service itself can turn down the changed key when the app
    // becomes active. That refusal, unlike the outage, ends the session.
    useRealServices();
    SystemData().setSecretKey("forged");
    SocialClient::getInstance()->activateApp();
    finishRequests();
    EXPECT_FALSE(FBManager::isLoggedIn());
}

TEST_F(Social, APictureThatDoesNotDecodeIsNoneAndALateOneIsDropped) {
    answerWith(200, "<html>no picture</html>");
    const std::string address = FBGraph::meProfilePictureURL(7);
    FBManager loader;
    int answers = 0;
    const auto expectNone = [&](rill::Texture2D* texture, std::uint64_t) {
        EXPECT_EQ(texture, nullptr);
        ++answers;
    };
    loader.fetchUserIcon(address, 7, expectNone);
    // This FBManager is a temporary, destroyed at the end of the statement and so before
    // finishRequests delivers the picture. Its callback must not run, which leaves one answer, the
    // null texture for loader.
    FBManager().fetchUserIcon(address, 7, expectNone);
    finishRequests();
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace bramfin::test
