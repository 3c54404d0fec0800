/*
 * Checks when the game asks the player for a review and where each answer leads. The fixture swaps
 * the desktop shell for one that records addresses, so opening the store leaves a string in a
 * vector the test can read. The first test sets the stored competition id and asked value and
 * reads the condition back; the second taps through the popups and counts end callbacks and
 * recorded addresses.
 */
#include "engine/platform/Service.h"
#include "engine/platform/desktop/DesktopShell.h"
#include "game/base/Text.h"
#include "game/data/fish/B.h"
#include "game/data/system/SystemData.h"
#include "game/league/map/ReviewAskUtils.h"
#include "game/services/web/WebAddress.h"
#include "game/ui/popups/PopupBaseLayer.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

/// Keeps the addresses that the game asks the desktop to open.
struct Browser : rill::DesktopShell {
    // Holds a reference to the caller's vector, so that vector must outlive this shell.
    explicit Browser(std::vector<std::string>& opened) : DesktopShell(false), opened(opened) {}
    bool openURL(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string>& opened;
};

class ReviewAskTest : public ScreenTest {
protected:
    ReviewAskTest() { rill::Service<rill::Shell>::install(std::make_unique<Browser>(opened_)); }
    // The plain shell goes in while opened_ still exists, since members are destroyed after this
    // body. Otherwise the installed Browser would be left with a dangling reference.
    ~ReviewAskTest() override { rill::Service<rill::Shell>::install(std::make_unique<rill::DesktopShell>(false)); }

    std::vector<std::string> opened_;
};

TEST_F(ReviewAskTest, OnlyAFishAtTheEleventhMatchIsAskedAndOnlyOnce) {
    // At match 11 the stored values 0 and 2 are both due and only 1 blocks the question, so the
    // check is not simply for zero.
    for (const auto& [competition, asked, due] :
         {std::tuple(10, 0, false), std::tuple(11, 0, true), std::tuple(12, 0, false), std::tuple(11, 1, false),
          std::tuple(11, 2, true)}) {
        B::getInstance()->setCompetitionId(competition);
        SystemData().setReviewAsk(asked);
        EXPECT_EQ(ReviewAskUtils::shouldShowReviewAsk(), due) << competition << " " << asked;
    }

    // The last row left the value at 2. Starting again from 0 shows that opening the popup is what
    // writes the 1.
    SystemData().setReviewAsk(0);
    B::getInstance()->setCompetitionId(11);
    ReviewAskUtils::showReviewAskPopup();
    // Asked from the moment the question opens, even if the game is closed before it is answered.
    EXPECT_FALSE(ReviewAskUtils::shouldShowReviewAsk());
    EXPECT_EQ(SystemData().getReviewAsk(), 1);
}

TEST_F(ReviewAskTest, OnlyTwoYesesOpenTheStoreAndEveryAnswerEndsTheTalkOnce) {
    const std::string kYes1 = text("review_popup_1_yes", "楽しい！");
    const std::string kNo1 = text("review_popup_1_no", "いいえ");
    const std::string kYes2 = text("review_popup_2_yes", "おっけー！");
    const std::string kNo2 = text("review_popup_2_no", "やめとく");
    const std::string kOk = text("common_ok", "OK");
    struct Case {
        std::vector<std::string> taps;
        // Names the case in failure messages.
        std::string_view lastTitle;
        bool opensStore;
    };
    const Case cases[] = {
        {{kYes1, kYes2}, "review_popup_2_title", true},
        {{kYes1, kNo2}, "review_popup_2_title", false},
        {{kNo1, kOk}, "review_popup_3_title", false},
    };
    for (const Case& answer : cases) {
        opened_.clear();
        int ends = 0;
        ReviewAskUtils::showReviewAskPopup([&] { ++ends; });
        settle();
        for (const std::string& words : answer.taps) {
            // Checked before each tap, so a callback that fires after the first answer of two is
            // caught.
            EXPECT_EQ(ends, 0);
            tapText(words);
            settle();
        }
        EXPECT_EQ(ends, 1) << answer.lastTitle;
        EXPECT_EQ(find<PopupBaseLayer>(), nullptr);
        if (answer.opensStore) {
            // Stops here when nothing was recorded, because the next line reads the first element.
            ASSERT_EQ(opened_.size(), 1u);
            EXPECT_NE(opened_[0].find(WebAddress::getProductPageUrl() + "?ls=1&mt=8"), std::string::npos) << opened_[0];
        } else {
            EXPECT_TRUE(opened_.empty()) << answer.lastTitle;
        }
    }
}

} // namespace
} // namespace bramfin::test
