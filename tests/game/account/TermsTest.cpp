#include "engine/core/Scheduler.h"
#include "game/app/web/TermsLayer.h"
#include "game/platform/NetworkUtil.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/HudLayer.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

using TermsTest = ScreenTest;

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

TEST_F(TermsTest, EachRetryOfALayerWaitsASecondLongerAndTheAnswersStayHidden) {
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
        constexpr float kFrame = 1.0f / 60;
        for (int frames = 0; frames < 60 && !waiting(); ++frames)
            advance(kFrame);
        ASSERT_TRUE(waiting()) << wait;
        float waited = 0;
        for (; waiting() && waited < 10; waited += kFrame) {
            advance(kFrame);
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
