/*
 * Plays the life of a backup from the client's side: an ID is registered, the save is uploaded,
 * downloaded and migrated, and the restore is finished; support gifts are fetched the same way.
 * The fixture registers an account and then an ID before each test, and its helpers turn callbacks
 * into plain error codes by running the pending requests to their end. The tests share the stored
 * SystemData, where the flag hash, the restore status and the backup key live, and they change it
 * to play another device or account. Time moves only by WallClock, and answerWith puts a chosen
 * reply in the server's place.
 */
#include "engine/io/Base64.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MD5.h"
#include "game/base/Text.h"
#include "game/data/database/DatabaseManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/system/Restore.h"
#include "game/data/system/SystemData.h"
#include "game/data/system/TimeData.h"
#include "game/services/account/BackupManager.h"
#include "game/services/account/ItemSupportManager.h"
#include "server/services/GiftService.h"
#include "tests/support/ServicesTest.h"

#include <filesystem>

namespace bramfin {
namespace {

using namespace std::string_literals;

// In seconds, as WallClock::advance takes them: three days less one second is 3 * 86400 - 1 =
// 259199.
constexpr int kDay = 24 * 60 * 60;

/// Each call is made to its end, and gives its error code, or the empty text.
class AccountTest : public test::ServicesTest {
protected:
    // The account comes first because an ID is registered to the account that asks for it. The key
    // can be read only after registerId has stored it.
    void SetUp() override {
        registerAccount();
        // A fatal failure in SetUp keeps the test body from running, so no test starts without its
        // ID.
        ASSERT_EQ(registerId("pickle77"), "");
        key_ = system_.getBackupKey();
    }

    // Starts as "no result", so a callback that never comes differs both from success, which is
    // empty, and from an error code. The callback writes to a local by reference, so the requests
    // must be finished before the return.
    template <class Start>
    static std::string outcomeOf(Start start) {
        std::string outcome = "no result";
        // A success may carry a key or a server reply as its text; it is dropped here so that
        // success always reads as empty.
        start([&](bool ok, const std::string& code) { outcome = ok ? "" : code; });
        finishRequests();
        return outcome;
    }

    /// Keeps the ID and its key as the registration popup does.
    std::string registerId(const std::string& id) const {
        return outcomeOf([&](auto result) {
            // The result callback is copied in, since the lambda that received it may have
            // returned by the time the reply comes. The ID can stay a reference: registerId is
            // still waiting then.
            backups_.registerUserId(id, [&, result](bool ok, const std::string& keyOrCode) {
                if (ok) {
                    // registerUserId leaves both values to its caller. They are stored only on
                    // success, so a refused ID leaves the earlier pair in place, which the test of
                    // the first owner relies on.
                    SystemData system;
                    system.setBackupId(id);
                    system.setBackupKey(keyOrCode);
                }
                result(ok, keyOrCode);
            });
        });
    }
    std::string upload() const {
        // The save callback has a bool between the result and the text, which is passed over here
        // to fit the common shape.
        return outcomeOf(
            [&](auto result) { backups_.saveBackupData([=](bool ok, bool, auto code) { result(ok, code); }); });
    }
    std::string download() const {
        // Asks with the fixed ID and the key kept at SetUp, whatever SystemData holds by then.
        return outcomeOf([&](auto result) { backups_.loadBackupData("pickle77", key_, result); });
    }
    std::string migrate() const {
        return outcomeOf([&](auto result) { backups_.migrateServerData(result); });
    }

    // The check gives its answer through the stored mark, not through a callback, so the mark is
    // read only after the requests are done.
    bool hasMoved() const {
        backups_.checkBackupFlag();
        finishRequests();
        return system_.getBackupDidRestored() == 1;
    }

    /// The dia of the gift that a check brings, as the support popup asks for it.
    static int fetchGift() {
        ItemSupportManager* gifts = ItemSupportManager::getInstance();
        // Stays -1 if either callback fails to come, which no expected amount equals; 0 means that
        // there was no gift.
        int dia = -1;
        gifts->checkServerItem([&](bool success, bool hasItem, const std::string& text, const auto&) {
            EXPECT_TRUE(success) << text;
            const std::string sortKey = hasItem ? gifts->getUnusedSortKey() : "";
            if (sortKey.empty()) {
                dia = 0;
                return;
            }
            gifts->applyUnusedItem(sortKey, [&](bool applied, const std::string& code, const Gift& gift) {
                EXPECT_TRUE(applied) << code;
                dia = gift.dia;
            });
        });
        // The request that applies the gift starts inside the callback of the check, so a second
        // pass is needed to bring its answer. Both passes must end before the return, as the
        // callbacks write to locals.
        finishRequests();
        finishRequests();
        return dia;
    }

    BackupManager backups_;
    // Every SystemData works on the same stored values: the key that registerId sets through its
    // own instance is read through this one.
    SystemData system_;
    std::string key_;
};

TEST_F(AccountTest, AMigrationRetiresEveryEarlierDeviceAndStartsTheThreeDays) {
    // One hash is taken after the registration and one after an upload. Each plays an earlier
    // device below.
    const std::string firstHash = system_.getBackupFlagHash();
    ASSERT_EQ(upload(), "");
    const std::string secondHash = system_.getBackupFlagHash();
    EXPECT_FALSE(hasMoved());

    ASSERT_EQ(download(), "");
    WallClock::advance(2 * kDay);
    // Had the first download started the three days, this one, two days later, would give E1005.
    ASSERT_EQ(download(), "") << "a download alone starts no wait";
    ASSERT_EQ(migrate(), "");
    EXPECT_FALSE(hasMoved());
    // The status moves in steps: a download sets the migration pending, the migration sets the
    // textures pending, and completeRestore ends with done.
    EXPECT_EQ(system_.getRestoreStatus(), SystemData::kRestoreTexturesPending);

    for (const std::string& oldHash : {firstHash, secondHash}) {
        // The mark is cleared and the old hash put back, so a true can come only from this check.
        // An upload under that hash is then refused too.
        system_.setBackupDidRestored(0);
        system_.setBackupFlagHash(oldHash);
        EXPECT_TRUE(hasMoved());
        EXPECT_EQ(upload(), "E1007");
    }

    // The wait runs from the migration: at 259199 seconds the download is still refused, and one
    // second later, at 259200, it is allowed.
    WallClock::advance(3 * kDay - 1);
    EXPECT_EQ(download(), "E1005");
    WallClock::advance(1);
    ASSERT_EQ(download(), "");
    EXPECT_FALSE(hasMoved()) << "the upload holds a disabled hash, which must not condemn a restore under way";
    EXPECT_EQ(migrate(), "");
}

TEST_F(AccountTest, ADownloadReplacesWhatIsInMemoryTooAndArrivesMarked) {
    E::getInstance()->addDia(40, false, false);
    ASSERT_EQ(upload(), "");
    // Without the reset the 40 dia would still be there, and finding them after the download would
    // prove nothing.
    ASSERT_TRUE(DatabaseManager::getInstance()->resetDatabase());
    ASSERT_EQ(E::getInstance()->getDiamond(), 0);

    ASSERT_EQ(download(), "");
    EXPECT_EQ(E::getInstance()->getDiamond(), 40);
    EXPECT_EQ(system_.getRestoreStatus(), SystemData::kRestoreMigrationPending);
}

TEST_F(AccountTest, ADownloadThatIsNoSaveChangesNothing) {
    const std::string before = test::dumpSave();
    // The checksum is given apart from the file, so a reply can be well formed and still disagree
    // with its content.
    const auto reply = [](std::string_view file, const std::string& checksum) {
        return format(R"({"result":"success","message":{"BackupData":"%s","CheckSum":"%s"}})",
                      rill::base64Encode(rill::asBytes(file)), checksum);
    };
    // "a save" is no database either, yet the code is E2002 and not E2001: the checksum is tested
    // before the import.
    answerWith(200, reply("a save", rill::MD5::digestHex("another")));
    EXPECT_EQ(download(), "E2002");
    std::string upperCase = rill::MD5::digestHex("a save");
    std::ranges::transform(upperCase, upperCase.begin(), [](unsigned char c) { return std::toupper(c); });
    answerWith(200, reply("a save", upperCase));
    EXPECT_EQ(download(), "E2002") << "the checksum is compared letter for letter";
    // These carry the right checksum and so get as far as the import, which refuses them with
    // E2001.
    for (const std::string& file : {std::string(), std::string(4096, 'x')}) {
        answerWith(200, reply(file, rill::MD5::digestHex(file)));
        EXPECT_EQ(download(), "E2001");
        EXPECT_TRUE(std::filesystem::exists(DatabaseManager::getInstance()->getBackupDatabasePath()))
            << "a failed import leaves the copy in place";
    }
    // The comparison follows a relaunch, so a change that would show only at the next start is
    // caught as well.
    relaunch();
    EXPECT_EQ(test::dumpSave(), before);
}

TEST_F(AccountTest, AFailedExportIsNotUploaded) {
    ASSERT_EQ(upload(), "");
    // A directory with something in it stands at the backup path plus ".new", so the export cannot
    // put a file there.
    const std::string obstacle = DatabaseManager::getInstance()->getBackupDatabasePath() + ".new/in the way";
    std::filesystem::create_directories(obstacle);
    EXPECT_EQ(upload(), "E2000");
    // The copy from the first upload is still on the server and can be fetched.
    EXPECT_EQ(download(), "");
}

TEST_F(AccountTest, AnIdBelongsToItsFirstOwner) {
    EXPECT_EQ(registerId("pickle77"), "") << "the owner may have missed the first reply";
    // With the support ID emptied, registerAccount makes another account. The stored backup ID and
    // key still belong to the first one, so the upload is refused as well.
    system_.setSupportId("");
    registerAccount();
    EXPECT_EQ(registerId("pickle77"), "E1006");
    EXPECT_EQ(upload(), "E1003");
}

TEST_F(AccountTest, TheFlagHashCannotLeaveItsPlaceInTheAddress) {
    system_.setBackupFlagHash("../a?b#c");
    answerWith(200, "disabled");
    EXPECT_FALSE(hasMoved());
    // The slash, the question mark and the hash sign are escaped as %2f, %3f and %23, so the whole
    // hash stays one path segment.
    EXPECT_EQ(lastTarget(), "/flags/pickle77/..%2fa%3fb%23c");
}

TEST_F(AccountTest, OnlyAFlagThatReadsDisableUpToItsEndTellsOfAMove) {
    // A line break at the end counts as a difference, while whatever follows a zero byte is
    // ignored. The s suffix keeps that byte and the text after it in the string; a plain literal
    // would stop at it. As "disabled" follows a match, the check must also take the mark back.
    const std::pair<std::string, bool> bodies[] = {
        {"disable", true}, {"disabled", false}, {"disable\n", false}, {"disable\0ignored"s, true}, {"", false}};
    for (const auto& [body, moved] : bodies) {
        answerWith(200, body);
        EXPECT_EQ(hasMoved(), moved) << body;
    }
}

TEST_F(AccountTest, ASuccessTellsTheKeyOrTheServersReply) {
    std::string told;
    const auto hear = [&told](bool ok, const std::string& text) { told = ok ? text : "failed with " + text; };
    // Emptied so that finding them still empty below shows that registerUserId does not write
    // them.
    system_.setBackupId("");
    system_.setBackupKey("");
    const std::string oldHash = system_.getBackupFlagHash();
    backups_.registerUserId("pickle77", hear);
    finishRequests();
    EXPECT_EQ(told.size(), key_.size()) << told;
    EXPECT_NE(system_.getBackupFlagHash(), oldHash) << "the flag hash is the client's to keep";
    EXPECT_EQ(system_.getBackupId(), "") << "the ID and its key are the caller's";
    EXPECT_EQ(system_.getBackupKey(), "");
    // saveBackupData takes no ID or key of its own, so the caller stores them before the upload.
    system_.setBackupId("pickle77");
    system_.setBackupKey(told);
    backups_.saveBackupData([&](bool ok, bool, const std::string& text) { hear(ok, text); });
    finishRequests();
    EXPECT_NE(told.find("\"timestamp\""), std::string::npos) << told;
}

TEST_F(AccountTest, BackupTimesAreToldInTheLanguagesZone) {
    EXPECT_EQ(BackupManager::getLastBackupTimeText(), "-");
    // The start time is noon UTC. For English and French, 713 minutes earlier is 00:07 of the same
    // day; 30 minutes after noon is 21:30 in Japan, nine hours ahead, and 20:30 in China, eight
    // hours ahead.
    const std::tuple<Language, int, const char*> cases[] = {
        {Language::English, 30, "12:30 p.m.(US Date Format)"},
        {Language::English, 65, "1:05 p.m.(US Date Format)"},
        {Language::English, -713, "12:07 a.m.(US Date Format)"},
        {Language::Japanese, 30, "21:30"},
        {Language::SimplifiedChinese, 30, "20:30"},
        {Language::French, -713, "00:07"},
    };
    for (const auto& [language, minutesAfterNoon, expected] : cases) {
        LanguageUtils::setPickedLanguage(language);
        TimeData().setLastBackupTime(test::kStartTime + 60 * minutesAfterNoon);
        EXPECT_EQ(BackupManager::getLastBackupTimeText(), expected);
    }
}

TEST_F(AccountTest, OnlyAnotherPlatformsPurchasesAreLeftBehindAndTheRestoreEndsWithThat) {
    E* player = E::getInstance();
    player->addDia(40, false, false);
    player->addTicket(3);
    player->unlockDiaMachine();
    player->setCurrentTicketItem(4);
    system_.addBoughtDiaNum(2);
    NewFlagManager::getInstance()->setFlag(newflag::kTicketItem(2));
    SQLiteBase::execute("INSERT INTO iap_log (product_id, transaction_id, os_type) VALUES ('p', 't', 'android')");
    // The save now names this platform, so the first completeRestore takes nothing away, although
    // the log row reads android.
    system_.saveOsType();
    ASSERT_TRUE(completeRestore());
    EXPECT_EQ(player->getDiamond(), 40);
    EXPECT_EQ(player->getCurrentTicketItem(), 4);
    EXPECT_EQ(system_.getPushPermissionStatus(), SystemData::kPushAskAgain);

    system_.setOsType(SystemData::kOsAndroid);
    system_.setRestoreStatus(SystemData::kRestoreTexturesPending);
    test::expectAllOrNothing(completeRestore);
    // With no amount below zero, a sum of 0 means that each of the four is 0.
    EXPECT_EQ(player->getDiamond() + player->getDiaIap() + player->getTicket() + system_.getBoughtDiaNum(), 0);
    EXPECT_EQ(player->getCurrentTicketItem(), 1);
    EXPECT_EQ(system_.getOsType(), SystemData::kOsIos);
    EXPECT_FALSE(NewFlagManager::getInstance()->isNew(newflag::kTicketItem(2)));
    EXPECT_EQ(SQLiteBase::queryInt("SELECT is_disabled FROM iap_log"), 1);
    EXPECT_EQ(system_.getIsRestoredAnotherOsOwnDiaMachine(), 1);
    EXPECT_EQ(system_.getRestoreStatus(), SystemData::kRestoreDone);
}

TEST_F(AccountTest, EachCheckBringsOneGiftAndNoneTwice) {
    EXPECT_EQ(fetchGift(), 0);
    server::Database desk(servicesDatabasePath());
    // Both gifts wait at once, and they come one to a check in the order they were granted: 5,
    // then 7 with the machine, 12 dia in all.
    ASSERT_TRUE(server::grantGift(desk, system_.getSupportId(), {.dia = 5}));
    ASSERT_TRUE(server::grantGift(desk, system_.getSupportId(), {.dia = 7, .diaMachine = true}));
    EXPECT_FALSE(server::grantGift(desk, "NOBODY", {.dia = 9}));

    EXPECT_EQ(fetchGift(), 5);
    EXPECT_FALSE(E::getInstance()->hasDiaMachine());
    EXPECT_EQ(fetchGift(), 7);
    EXPECT_EQ(fetchGift(), 0);
    EXPECT_EQ(E::getInstance()->getDiamond(), 12);
    EXPECT_TRUE(E::getInstance()->hasDiaMachine());
}

TEST_F(AccountTest, AGiftIsCreditedAndMarkedTogether) {
    const Gift gift{.sortKey = "A", .dia = 1, .coin = 2, .ticket = 3, .candy = 4};
    EXPECT_FALSE(ItemSupportManager::applyItemData(gift)) << "it was never listed";
    // A gift is credited only while its sort key is listed and not yet used: the same call fails
    // before this line, and again once it has succeeded.
    ItemSupportManager::saveSortKey("A");
    test::expectAllOrNothing([&] { return ItemSupportManager::applyItemData(gift); });
    EXPECT_FALSE(ItemSupportManager::applyItemData(gift));
    EXPECT_EQ(E::getInstance()->getTicket(), 3);
}

} // namespace
} // namespace bramfin
