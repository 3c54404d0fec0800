/*
 * Drives the popups for backup, restore and the support id in a running scene, as a player would.
 * A test sets the state that a popup reads, such as the connection, the stored support id or the
 * language, before it opens the popup. It then taps captions, presses back or posts notifications,
 * and looks in the scene tree for what came of it. Steps are followed by settle() or advance(),
 * because popups, alerts and requests take later frames to come and go.
 */
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/events/IMEDispatcher.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "game/account/backup/BackupCautionPopup.h"
#include "game/account/backup/BackupPopup.h"
#include "game/account/backup/BackupRegisterPopup.h"
#include "game/account/backup/BackupRestoreManager.h"
#include "game/account/backup/BackupRestorePopup.h"
#include "game/account/support/SupportGifts.h"
#include "game/account/support/SupportIdPopup.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Notifications.h"
#include "game/base/TextTags.h"
#include "game/data/system/SystemData.h"
#include "game/platform/NetworkUtil.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/HudLayer.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

using BackupTest = ScreenTest;

/// The label drawn last with just those words, other than the copies behind outlines.
Label* labelOf(std::string_view words) {
    Label* found = nullptr;
    // Returning false keeps the walk going, so a later match replaces an earlier one and the last
    // in the tree wins. A label whose parent is a label too is passed over as an outline's copy.
    rill::Director::getInstance()->getRunningScene()->enumerateChildren("//.*", [&](Node* node) {
        auto* label = dynamic_cast<Label*>(node);
        if (label && label->isVisible() && label->getString() == words && !dynamic_cast<Label*>(label->getParent()))
            found = label;
        return false;
    });
    return found;
}

/// The text entries below `root`, in the order of the tree.
std::vector<rill::ui::EditBox*> entriesOf(Node* root) {
    std::vector<rill::ui::EditBox*> entries;
    root->enumerateChildren("//.*", [&entries](Node* node) {
        if (auto* entry = dynamic_cast<rill::ui::EditBox*>(node))
            entries.push_back(entry);
        return false;
    });
    return entries;
}

// The same key is pressed twice: on an idle popup, which it closes, and under the HUD of a begun
// backup, where the popup must stay.
TEST_F(BackupTest, TheBackKeyWaitsForABackupThatHasBegun) {
    NetworkUtil::overrideReachable(true);
    BackupPopup::create()->open();
    settle();
    pressBack();
    settle();
    EXPECT_EQ(find<BackupPopup>(), nullptr);

    BackupPopup::create()->open();
    settle();
    tapText("Back up now");
    ASSERT_NE(find<HudLayer>(), nullptr);
    pressBack();
    settle();
    EXPECT_NE(find<BackupPopup>(), nullptr);
}

// The popup stays open through all the rounds, since the wait grows with the backups made from
// that one popup. Each round presses once offline and once online; if the offline press counted,
// the second round would already wait longer than its one second.
TEST_F(BackupTest, EachBackupOfAPopupWaitsASecondLongerThanTheLastAndAnOfflinePressCountsForNothing) {
    auto* popup = BackupPopup::create();
    popup->open();
    settle();
    // Asks the scheduler whether the popup still has its callback under the key "request", which
    // is there only while a backup is waiting to be sent.
    const auto waiting = [popup] { return popup->getScheduler()->isScheduled("request", popup); };
    // A closing alert stays in the scene for its animation, so each is closed once and then given time.
    const auto closeAlerts = [this] {
        if (auto* alert = find<AlertView>())
            alert->close();
        settle();
    };
    for (const float wait : {0.0f, 1.0f, 2.0f}) {
        NetworkUtil::overrideReachable(false);
        tapText("Back up now");
        settle();
        EXPECT_FALSE(waiting());
        closeAlerts();
        settle();
        NetworkUtil::overrideReachable(true);
        tapText("Back up now");
        if (wait > 0) {
            EXPECT_TRUE(waiting()) << wait;
            // Brackets the moment of sending: with a wait of 1 the request is still scheduled
            // after 0.9 seconds and gone after 1.1. With a wait of 0 only the second half is
            // checked, 0.2 seconds after the press.
            advance(wait - 0.1f);
            EXPECT_TRUE(waiting()) << wait;
        }
        advance(0.2f);
        EXPECT_FALSE(waiting()) << wait;
        // Gives the backup up to 600 frames, ten seconds of game time, to take its HUD away, so
        // that the next round's taps reach the popup.
        for (int frames = 0; frames < 600 && find<HudLayer>(); ++frames)
            advance(1.0f / 60);
        closeAlerts();
        settle();
    }
}

TEST_F(BackupTest, TheSupportAndBackupButtonsSetTheirCaptionsWhereTheyBelong) {
    // Each popup is held as a function, so that it is made only when its turn comes. An empty
    // buttonPosition leaves the button's place unchecked.
    const struct {
        std::function<PopupBaseLayer*()> open;
        std::string_view caption;
        Vec2 position;
        float kerning;
        std::optional<Vec2> buttonPosition;
    } cases[] = {
        {[] { return BackupPopup::create(); }, "Before you back up", {185, 26}, 0, Vec2(296, 768)},
        {[] { return SupportIdPopup::create(); }, "Copy", {79, 24}, 0, {}},
        {[] { return SupportIdPopup::create(); }, "Yes", {119, 48}, -0.7f, {}},
        {[] { return BackupIdConfirmPopup::create("Pickle"); }, "OK", {119, 48}, -0.7f, Vec2(414, 88)},
        {[] { return BackupRestorePopup::create(); }, "Cancel", {120, 52}, 0, Vec2(159, 91)},
        {[] { return BackupRestorePopup::create(); }, "Move it", {120, 53}, 0, Vec2(415, 91)},
        {[] { return BackupRegisterFinishPopup::create(); }, "OK", {246, 48}, 0, Vec2(301, 88)},
    };
    for (const auto& [open, caption, position, kerning, buttonPosition] : cases) {
        // The first call makes the popup, the second puts it on the screen.
        open()->open();
        settle();
        const Label* label = labelOf(caption);
        ASSERT_NE(label, nullptr) << caption;
        EXPECT_EQ(label->getPosition(), position) << caption;
        EXPECT_EQ(label->getAdditionalKerning(), kerning) << caption;
        if (buttonPosition) {
            // The caption is a child of its button, so the position checked above is relative to
            // the button, and this one is the button's own.
            EXPECT_EQ(label->getParent()->getPosition(), *buttonPosition) << caption;
        }
        // "OK" is the caption of two cases, so a popup left open would leave a second label for
        // labelOf() to find.
        pressBack();
        settle();
    }
}

// The heights of the sections depend on the language, so each edge is checked against the one
// below it. If all four were 100 high, they would begin at 70, 210, 380 and 520, and the content
// would be 620 + 30 = 650 high.
TEST_F(BackupTest, TheCautionsStackUpFromTheBottomWithTheirGapsAndOpenAtTheTop) {
    for (const Language language : {Language::Japanese, Language::English, Language::German}) {
        LanguageUtils::setPickedLanguage(language);
        BackupCautionPopup::create()->open();
        settle();
        auto* view = find<rill::extension::ScrollView>();
        ASSERT_NE(view, nullptr);
        const auto& sections = view->getContainer()->getChildren();
        ASSERT_EQ(sections.size(), 4U);
        float top = 0;
        for (std::size_t index = 0; index < sections.size(); ++index) {
            const rill::Rect box = sections.at(index)->getBoundingBox();
            // A section without height could still keep the right gaps, so this is checked apart
            // from them.
            EXPECT_GT(box.size.height, 0) << index;
            EXPECT_FLOAT_EQ(box.getMinY(), top + (index % 2 == 0 ? 70 : 40)) << index;
            EXPECT_FLOAT_EQ(box.getMinX() + box.size.width / 2, 296) << index;
            top = box.getMaxY();
        }
        EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().height, top + 30);
        // Offset and content height add up to 696 whatever the language: a height of 650 gives 46,
        // one of 1000 gives -304. This keeps the top edge of the content in the same place.
        EXPECT_FLOAT_EQ(view->getContentOffset().y, 696 - (top + 30));
        pressBack();
        settle();
    }
}

TEST_F(BackupTest, TheIdConfirmationShowsTheIdAsTypedAndAnswersOneForOkAndZeroOtherwise) {
    std::vector<int> answers;
    const std::function<void()> ways[] = {[this] { tapText("OK"); }, [this] { tapText("Cancel"); },
                                          [this] { pressBack(); }};
    for (const auto& answer : ways) {
        // The id mixes small and capital letters, so any change of case on the way to the label
        // would show.
        BackupIdConfirmPopup::create("pickLE77")->show([&answers](int result) { answers.push_back(result); });
        settle();
        EXPECT_NE(labelOf("pickLE77"), nullptr);
        answer();
        settle();
        EXPECT_EQ(find<BackupIdConfirmPopup>(), nullptr);
    }
    // Comparing the whole list also proves that each way answers exactly once; a popup that
    // answered both for its button and for its closing would make the list longer.
    EXPECT_EQ(answers, (std::vector{1, 0, 0}));
}

// An id that does not fill its last group is padded with spaces: "ABCDEF" is shown as "ABCD", a
// space, "EF" and two more spaces. The clipboard must get the id without any of them.
TEST_F(BackupTest, TheSupportIdIsShownInFoursAndCopiedAsStored) {
    for (const auto& [stored, shown] :
         {std::pair<std::string, std::string>{"ABCDEFGHIJKLMNOP", "ABCD EFGH IJKL MNOP"}, {"ABCDEF", "ABCD EF  "}}) {
        SystemData().setSupportId(stored);
        SupportIdPopup::create()->open();
        settle();
        EXPECT_NE(labelOf(shown), nullptr) << stored;
        for (int press = 0; press < 2; ++press) {
            // Emptied before each press, so that the second press has to copy again and cannot
            // pass on what the first one left.
            rill::Device::setClipboardText("");
            tapText("Copy");
            settle();
            EXPECT_EQ(rill::Device::getClipboardText(), stored) << press;
            ASSERT_NE(find<AlertView>(), nullptr) << press;
            find<AlertView>()->close();
            settle();
        }
        pressBack();
        settle();
    }
}

TEST_F(BackupTest, WithoutAnIdTheSupportPopupWaitsForOneOrClosesAndItsListenersGoWithIt) {
    NetworkUtil::overrideReachable(true);
    SystemData system;
    system.setSupportId("");
    system.setCountry(""); // The registration fails and waits for its retry, with no outcome yet.
    SupportIdPopup::create()->open();
    settle();
    EXPECT_NE(find<HudLayer>(), nullptr);
    // The id is stored before the notification goes out, because the notification carries no id
    // and the popup has to find it in the stored data.
    system.setSupportId("ABCDEFGHIJKLMNOP");
    post(notif::kSupportIdDidRegistered);
    advance(0.1f);
    EXPECT_EQ(find<HudLayer>(), nullptr);
    EXPECT_NE(labelOf("ABCD EFGH IJKL MNOP"), nullptr) << "shown without reopening";
    pressBack();
    settle();
    ASSERT_EQ(find<SupportIdPopup>(), nullptr);
    // Either outcome is posted after the popup has closed. A listener left behind would act for a
    // popup that is gone, and its alert would be found below.
    post(notif::kSupportIdFailedToRegister, {{"errorCode", rill::Value("E9999")}});
    post(notif::kSupportIdDidRegistered);
    settle();
    EXPECT_EQ(find<AlertView>(), nullptr) << "a late outcome reaches no popup";

    // Offline, or before the player has signed up: told why, and closed with that alert.
    for (const auto& [reachable, country, told] :
         {std::tuple{false, "", "Check your connection"}, std::tuple{true, "GB", "E8002"}}) {
        // The first case lacks a country as well as a connection, and it is the connection that
        // the player is told about.
        NetworkUtil::overrideReachable(reachable);
        system.setSupportId("");
        system.setCountry(country);
        SupportIdPopup::create()->open();
        settle();
        EXPECT_TRUE(shows(told)) << told;
        EXPECT_EQ(find<HudLayer>(), nullptr) << told;
        ASSERT_NE(find<AlertView>(), nullptr) << told;
        // Only the alert is closed here. The popup has to follow by itself, without the back key.
        find<AlertView>()->close();
        settle();
        EXPECT_EQ(find<SupportIdPopup>(), nullptr) << told;
    }
    NetworkUtil::overrideReachable({});
}

TEST_F(BackupTest, ARestoreTakesTheTextsOfTheEntriesOnlyOnceTheirEditingHasEnded) {
    NetworkUtil::overrideReachable(true);
    auto* popup = BackupRestorePopup::create();
    popup->open();
    settle();
    const std::vector<rill::ui::EditBox*> entries = entriesOf(popup);
    ASSERT_EQ(entries.size(), 2U);
    // Two taps make one confirmation: the first opens the caution, the second accepts it.
    const auto confirm = [this] {
        tapText("Move it");
        settle();
        tapText("OK");
    };

    // Texts that were only set, never edited, are not the player's.
    for (auto* entry : entries)
        entry->setText("pickle77");
    confirm();
    settle();
    EXPECT_TRUE(shows("Error"));
    EXPECT_EQ(find<HudLayer>(), nullptr);
    find<AlertView>()->close();
    settle();

    for (auto* entry : entries) {
        // Clears what was set above, so that the entry holds only what is typed. The keyboard must
        // be open before the insert, since the dispatcher sends text to the entry that is being
        // edited.
        entry->setText("");
        entry->openKeyboard();
        constexpr std::string_view kTyped = "PICK LE77";
        rill::IMEDispatcher::getInstance()->dispatchInsertText(kTyped.data(), kTyped.size());
        // Enter ends the editing, and only then does the popup take the text over. The capitals
        // and the space in it do not keep the restore from starting.
        rill::IMEDispatcher::getInstance()->dispatchControlKey(rill::EventKeyboard::KeyCode::Enter);
    }
    confirm();
    // Stops at the first frame that has the HUD, so the test does not depend on how long it stays.
    EXPECT_TRUE(stepUntil([] { return find<HudLayer>() != nullptr; }));
    EXPECT_FALSE(shows("Error"));
}

// Checks the restore popup in every language of the list, then the first entry of the registration
// popup in English alone.
TEST_F(BackupTest, TheEntriesAreAsLargeAsTheirFramesAndNoTextOfTheRestoreIsShrunkInAnyLanguage) {
    struct Figure {
        const char* key;
        float fontSize;
    };
    constexpr Figure kFigures[] = {
        {"backup_restore_id_popup_title", 32},
        {"backup_restore_id_popup_desc", 26},
        {"backup_restore_id_popup_user_id", 28},
        {"backup_restore_id_popup_backup_key", 28},
        {"backup_restore_id_popup_caution", 22},
        {"backup_restore_id_popup_ok", 28},
        {"common_no", 28},
    };
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        LanguageUtils::setPickedLanguage(language.language);
        auto* popup = BackupRestorePopup::create();
        popup->open();
        settle();
        const std::vector<rill::ui::EditBox*> entries = entriesOf(popup);
        ASSERT_EQ(entries.size(), 2U);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i]->getContentSize(), Size(450, 88));
            EXPECT_EQ(entries[i]->getPosition(), Vec2(287, i == 0 ? 565 : 407));
        }
        for (const Figure& figure : kFigures) {
            // text() answers in the picked language, so the language has to be set before both the
            // popup and this search.
            const Label* label = labelOf(text(figure.key, ""));
            ASSERT_NE(label, nullptr) << figure.key << " " << language.stringFile;
            EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, figure.fontSize)
                << figure.key << " " << language.stringFile;
            // The size alone is not enough: a label in Shrink mode keeps its size as long as its
            // text happens to fit.
            EXPECT_NE(label->getOverflow(), Label::Overflow::Shrink) << figure.key << " " << language.stringFile;
        }
        popup->close();
        settle();
    }
    LanguageUtils::setPickedLanguage(Language::English);

    SystemData().setSupportId("ABCD1234EFGH5678");
    auto* registration = BackupRegisterPopup::create();
    registration->open();
    settle();
    const std::vector<rill::ui::EditBox*> entries = entriesOf(registration);
    ASSERT_FALSE(entries.empty());
    const rill::ui::EditBox* entry = entries.front();
    EXPECT_EQ(entry->getContentSize(), Size(450, 78));
    EXPECT_EQ(entry->getPosition(), Vec2(301, 283));
}

TEST_F(BackupTest, AGiftIsListedKindByKindUnderTheNamesThatTheTextsGive) {
    Gift gift;
    gift.dia = 5;
    gift.coin = 1000;
    gift.diaMachine = true;
    SupportGifts::showItemGetPopup(gift);
    settle();
    const std::string line = text("diamond_shop_ticket_item_desc", "");
    // Builds a line as the popup should: the name goes into the shared pattern first, then the
    // amount. The machine is a flag in the gift and has no amount, so it is listed as 1.
    const auto lineOf = [&line](const char* key, int amount) {
        return replaceItemNumPlaceholder(replaceItemNamePlaceholder(line, text(key, "")), amount);
    };
    // The order is machine, diamonds, coins, whatever order the fields were set in.
    EXPECT_TRUE(shows(text("item_support_have_items", "") + "\n" + lineOf("common_diamond_machine", 1) + "\n" +
                      lineOf("common_diamond", 5) + "\n" + lineOf("achievement_data_text_coin", 1000)));
}

// The count of alerts tells whether a press was taken: a press that wrongly got through while an
// alert was open would make it two.
TEST_F(BackupTest, ARestoresOkAnswersAgainOnlyOnceWhatItOpenedHasEndedOrTheMoveHasFailed) {
    BackupRestorePopup::create()->open();
    settle();
    auto* ok = dynamic_cast<MyMenuItem*>(labelOf("Move it")->getParent());
    ASSERT_NE(ok, nullptr);
    const auto alerts = [] {
        int count = 0;
        rill::Director::getInstance()->getRunningScene()->enumerateChildren("//.*", [&count](Node* node) {
            count += dynamic_cast<AlertView*>(node) != nullptr;
            return false;
        });
        return count;
    };

    // Activated directly and not tapped, so that the press reaches the item even with an alert
    // lying over it. What is tested is the item's own refusal.
    ok->activate();
    settle();
    ASSERT_EQ(alerts(), 1) << "the caution";
    // Accepting the caution with empty entries closes it and opens the error, so the count is one
    // again, but for another alert.
    tapText("OK");
    settle();
    ASSERT_EQ(alerts(), 1) << "the empty entries' error";
    ok->activate();
    settle();
    EXPECT_EQ(alerts(), 1) << "spent until the error is closed";
    find<AlertView>()->close();
    settle();
    ok->activate();
    settle();
    EXPECT_EQ(alerts(), 1) << "the caution again";
    tapText("Cancel");
    settle();

    ok->activate();
    settle();
    tapText("Cancel");
    settle();
    post(notif::kRestoreDataError);
    ok->activate();
    settle();
    EXPECT_EQ(alerts(), 1) << "a failed move frees it too";
}

TEST_F(BackupTest, ARestoreIsTakenUpOnlyFromAStepThatItKnows) {
    // Made before the first resume, as it has to hear everything posted from then on.
    const EventLog events{notif::kShowHudOverlay, notif::kRestoreDataError};
    for (const int status : {0, 3, -1}) {
        SystemData().setRestoreStatus(status);
        BackupRestoreManager::getInstance()->resumeRestore();
        settle();
    }
    EXPECT_TRUE(events.names().empty());

    // The move to this device comes first, and without a connection it fails at once.
    NetworkUtil::overrideReachable(false);
    SystemData().setRestoreStatus(SystemData::kRestoreMigrationPending);
    BackupRestoreManager::getInstance()->resumeRestore();
    pressBack();
    settle();
    // The log was still empty after the loop, so this one entry comes from the last resume alone.
    // The exact match also rules out that the HUD was asked for before the failure.
    EXPECT_EQ(events.names(), std::vector<std::string>{notif::kRestoreDataError});
}

} // namespace
} // namespace bramfin::test
