/*
 * Checks the terms-of-use layer at three levels: the choice of a page section, the layout of a
 * freshly created layer, and what follows a failed load. The failure tests walk one cycle, in
 * which an alert appears, is closed, and a retry is then scheduled on the layer. They tell that a
 * wait is running by the scheduler's entry for that layer under "retry", so they rely on this key
 * and target.
 */
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "game/app/web/TermsLayer.h"
#include "game/platform/NetworkUtil.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/HudLayer.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

using TermsTest = ScreenTest;

// The country decides for JP and KR: JP with French still gives #ja. Elsewhere the language
// decides, but Korean and Japanese do not bring up their own sections there, so US with Korean
// falls back to #en. An empty country with no language ends at #en too.
TEST(TermsSection, JapanAndKoreaHaveTheirOwnAndOtherwiseTheLanguageChooses) {
    const struct {
        std::string_view country;
        Language language;
        std::string_view section;
    } cases[] = {
        {"JP", Language::French, "#ja"},
        {"KR", Language::English, "#kr"},
        {"US", Language::French, "#fr"},
        {"GB", Language::English, "#en"},
        {"TW", Language::TraditionalChinese, "#tc"},
        {"IT", Language::Italian, "#it"},
        {"DE", Language::German, "#de"},
        {"ES", Language::Spanish, "#es"},
        {"US", Language::Korean, "#en"},
        {"US", Language::Japanese, "#en"},
        {"CN", Language::SimplifiedChinese, "#sc"},
        {"", Language::None, "#en"},
    };
    for (const auto& [country, language, section] : cases)
        EXPECT_EQ(termsSection(country, language), section) << country << " " << static_cast<int>(language);
}

TEST_F(TermsTest, PageBarsAndAnswersStandWhereTheyShouldAndStartHidden) {
    auto* terms = place(screen(), TermsLayer::create(), {});
    // Finds a direct child by its picture. Textures are compared by pointer, so this counts on
    // sprites of one file sharing one texture object.
    const auto childShowing = [](Node* parent, std::string_view file) -> Node* {
        const rill::Texture2D* texture = sprite(file)->getTexture();
        for (Node* child : parent->getChildren())
            if (auto* picture = dynamic_cast<Sprite*>(child); picture && picture->getTexture() == texture)
                return picture;
        return nullptr;
    };
    Node* header = childShowing(terms, "images/signup_terms_header.png");
    Node* footer = childShowing(terms, "images/signup_terms_footer.png");
    ASSERT_NE(header, nullptr);
    ASSERT_NE(footer, nullptr);
    const auto page = std::ranges::find_if(terms->getChildren(), [](Node* n) { return dynamic_cast<WebView*>(n); });
    ASSERT_NE(page, terms->getChildren().end());
    const auto menu = std::ranges::find_if(footer->getChildren(), [](Node* n) { return dynamic_cast<rill::Menu*>(n); });
    ASSERT_NE(menu, footer->getChildren().end());
    Node* agree = labelSaying(*menu, "I Agree")->getParent();
    Node* disagree = labelSaying(*menu, "No")->getParent();

    const float centreX =
        rill::Director::getInstance()->getVisibleOrigin().x + rill::Director::getInstance()->getVisibleSize().width / 2;
    // Positions are in the space of each node's parent: the title's {427, 31} is measured inside
    // the header, the header's own in the layer. The z of 1 keeps both bars above the page at 0.
    const struct {
        const char* what;
        Node* node;
        Vec2 position;
        Vec2 anchor;
        int z;
    } cases[] = {
        {"header", header, {centreX, 1104}, anchor::kCenter, 1},
        {"title", labelSaying(header, "Terms of Use"), {427, 31}, anchor::kCenter, 0},
        {"footer", footer, {centreX, 137}, anchor::kCenter, 1},
        {"question", labelSaying(footer, "Do you agree to the\nTerms of Use above?"), {426, 195}, anchor::kCenter, 0},
        {"page", *page, {centreX, 673}, anchor::kCenter, 0},
        {"menu", *menu, Vec2::ZERO, anchor::kCenter, 0},
        {"disagree", disagree, {298, 80}, anchor::kCenter, 0},
        {"agree", agree, {554, 80}, anchor::kCenter, 0},
        {"disagree caption", labelSaying(*menu, "No"), {120, 51}, anchor::kCenter, 0},
        {"agree caption", labelSaying(*menu, "I Agree"), {120, 51}, anchor::kCenter, 0},
    };
    for (const auto& [what, node, position, anchorPoint, z] : cases) {
        ASSERT_NE(node, nullptr) << what;
        EXPECT_NEAR(node->getPosition().x, position.x, 0.01f) << what;
        EXPECT_NEAR(node->getPosition().y, position.y, 0.01f) << what;
        EXPECT_EQ(node->getAnchorPoint(), anchorPoint) << what;
        EXPECT_EQ(node->getLocalZOrder(), z) << what;
    }
    // Centred on y 673 with a height of 798, the page spans 274 to 1072.
    EXPECT_NEAR((*page)->getContentSize().width, rill::Director::getInstance()->getVisibleSize().width, 0.01f);
    EXPECT_NEAR((*page)->getContentSize().height, 798, 0.01f);
    for (Node* hidden : {*page, agree, disagree})
        EXPECT_FALSE(hidden->isVisible());
}

TEST_F(TermsTest, AFailedLoadNamesItsCodeOrAsksForAConnectionAndThenTriesAgain) {
    // E9998 asks for a connection, while E9999 is shown as a support number. Each row also names
    // the other's text, to prove that the two messages are not mixed.
    const struct {
        const char* code;
        const char* says;
        const char* never;
    } cases[] = {
        {"E9999", "Support number: E9999", "Signing up needs an internet"},
        {"E9998", "Signing up needs an internet", "Support number"},
    };
    for (const auto& [code, says, never] : cases) {
        auto* terms = place(screen(), TermsLayer::create(), {});
        terms->failedLoad(code);
        settle();
        auto* alert = find<AlertView>();
        ASSERT_NE(alert, nullptr) << code;
        EXPECT_TRUE(shows("No Connection")) << code;
        EXPECT_TRUE(shows(says)) << code;
        EXPECT_FALSE(shows(never)) << code;
        alert->close();
        settle();
        EXPECT_TRUE(terms->getScheduler()->isScheduled("retry", terms)) << code;
        terms->removeFromParent();
    }
}

TEST_F(TermsTest, EachRetryOfALayerWaitsASecondLongerAndTheAnswersStayHidden) {
    // Holds the network as unreachable, so each retry fails again and the loop meets a new alert
    // every round.
    NetworkUtil::overrideReachable(false);
    auto* terms = TermsLayer::showOn(screen(), 0, [] {});
    const auto waiting = [terms] { return terms->getScheduler()->isScheduled("retry", terms); };
    settle();
    for (const float wait : {1.0f, 2.0f, 3.0f}) {
        auto* alert = find<AlertView>();
        ASSERT_NE(alert, nullptr) << wait;
        EXPECT_TRUE(shows("Check your connection")) << wait;
        EXPECT_FALSE(shows("I Agree")) << wait;
        alert->close();
        // The retry may be scheduled some frames after the close. Up to 60 frames, one second, are
        // allowed, and stopping at the first that shows it keeps the measurement below from
        // starting late.
        constexpr float kFrame = 1.0f / 60;
        for (int frames = 0; frames < 60 && !waiting(); ++frames)
            advance(kFrame);
        ASSERT_TRUE(waiting()) << wait;
        float waited = 0;
        // Counts frames until the entry leaves the scheduler, which marks the retry as fired. A 2
        // s wait takes about 120 frames, and the tolerance of 0.05 is three frames. The limit of
        // 10 ends the loop if the retry does not fire.
        for (; waiting() && waited < 10; waited += kFrame) {
            advance(kFrame);
            // This window lies inside even the shortest wait of 1 s, so the check runs in every
            // round.
            if (waited > 0.5f && waited < 0.6f) {
                EXPECT_NE(find<HudLayer>(), nullptr) << "the busy indicator stands through the wait";
            }
        }
        EXPECT_NEAR(waited, wait, 0.05f);
        settle();
    }
    NetworkUtil::overrideReachable({});
}

} // namespace
} // namespace bramfin::test
