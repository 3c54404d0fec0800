/*
 * Drives the experience gauge and the wallet through simulated time and checks what they draw,
 * when they call back and that their animations leave the save as it was. A gauge test stores its
 * amounts first and then makes the gauge, which takes its starting fill from them. The finish
 * callback has to be set before the animation starts, because with nothing pending it runs inside
 * that call. The wallet tests post count-ups and read the number on screen at chosen moments. The
 * fixture clears the shared routes record, from which the tests learn which ranks were presented
 * and how often the shop was opened.
 */
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/base/LanguageUtils.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/player/Y.h"
#include "game/ui/gauges/PlayerGageBase.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/wallet/WalletAnimation.h"
#include "game/ui/wallet/WalletLayer.h"
#include "game/ui/wallet/WalletSprite.h"
#include "tests/game/ui/Routes.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

class GaugesTest : public ScreenTest {
protected:
    // The record outlives a single test, so counts left by an earlier one would otherwise add up
    // here.
    GaugesTest() { routes = {}; }

    /// Plays what is pending to its end, closing each presentation, and counts those.
    int replay() {
        // The whole save is compared before and after, since playing the pending gain must only
        // show it and not store anything.
        const std::string before = dumpSave();
        bool finished = false;
        int presentations = 0;
        gauge_ = place(screen(), PlayerGageBase::createHeaderGage(), {248, 1072});
        gauge_->setAnimationFinishedCallback([&] { finished = true; });
        gauge_->startAnimation();
        // A presentation holds the gauge until the back key closes it, so time moves in rounds.
        // The limit of ten turns a gauge that never finishes into a failed expectation instead of
        // an endless loop.
        for (int round = 0; round < 10 && !finished; ++round) {
            advance(4);
            if (find<PopupBaseLayer>()) {
                ++presentations;
                // Read while the popup is still open, before closing it lets the gauge go on.
                barsAtPresentation_.push_back(gauge_->getPercentage());
                pressBack();
            }
        }
        EXPECT_TRUE(finished);
        EXPECT_EQ(dumpSave(), before);
        return presentations;
    }

    E& player_ = *E::getInstance();
    // The gauge of the latest replay(), null until then.
    PlayerGageBase* gauge_ = nullptr;
    // One fill percentage for each presentation replay() closed, in order.
    std::vector<float> barsAtPresentation_;
};

TEST_F(GaugesTest, AGainFliesInAsOneStarAPointOrByItsShareOfTheBar) {
    // A rank wide enough that 7 is below 5 percent of it.
    int rank = 1;
    // 5 percent of 140 is exactly 7, so the span has to be larger than 140 for 7 to fall below
    // that share. The search stops at rank 100, and the assertion below catches a search that
    // found nothing.
    while (rank < 100 && player_.getExpSpanOfRank(rank) <= 140)
        ++rank;
    player_.setExp(player_.getNeedExpForRank(rank));
    const std::uint64_t span = player_.getExpSpanOfRank(rank);
    ASSERT_GT(span, 140U);
    // Pending gain and expected stars. Up to 6 each point has its star, 7 is a small share and
    // flies as one, a tenth gives 3 and a half gives 7. The tenth is rounded up so that it never
    // falls short: a span of 201 gives 21, not 20.
    const std::pair<std::uint64_t, int> cases[] = {{3, 3}, {6, 6}, {7, 1}, {(span + 9) / 10, 3}, {span / 2, 7}};
    for (const auto& [pending, stars] : cases) {
        SCOPED_TRACE(pending);
        player_.setExpDiffForGageAnimation(pending);
        auto* gauge = place(screen(), PlayerGageBase::createHeaderGage(), {248, 1072});
        gauge->startAnimation();
        // One short step after the start, so the stars are counted while they are still in the
        // batch.
        step(1, 0.01f);
        // The stars fly in a batch of their own, below the labels and the bar.
        const auto* layer = dynamic_cast<const rill::SpriteBatchNode*>(gauge->getChildren().front());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(std::ssize(layer->getChildren()), stars);
        gauge->removeFromParent();
    }
}

TEST_F(GaugesTest, TheRankGaugeStandsItsWordsAndBarInPlaceAndWithNothingPendingFinishesAtOnce) {
    player_.setExpDiffForGageAnimation(0);
    struct Case {
        Language language;
        float titleX;
        bool fits; ///< A longer title may shrink to keep clear of the number.
    };
    for (const Case& expected : {Case{Language::English, 131, true}, Case{Language::Spanish, 128, false}}) {
        SCOPED_TRACE(static_cast<int>(expected.language));
        LanguageUtils::setPickedLanguage(expected.language);
        auto* gauge = place(screen(), PlayerGageBase::createHeaderGage(), {248, 1072});
        const Label* title = labelSaying(gauge, text("gage_for_player_rank_title", "ランク"));
        const Label* rank = labelSaying(gauge, format("%d", player_.getBreederRank()));
        ASSERT_TRUE(title && rank);
        EXPECT_EQ(title->getPosition(), Vec2(expected.titleX, 44));
        EXPECT_EQ(rank->getPosition(), Vec2(188, 46));
        if (expected.fits)
            EXPECT_EQ(title->getTTFConfig().fontSize, 24);
        else
            EXPECT_LE(title->getTTFConfig().fontSize, 24);
        EXPECT_EQ(rank->getTTFConfig().fontSize, 30);
        for (const Label* label : {title, rank})
            EXPECT_EQ(label->getColor(), rill::Color3B(140, 72, 14));

        const rill::ProgressTimer* bar = nullptr;
        // Keeps the first progress timer found and passes over later children.
        for (Node* child : gauge->getChildren())
            bar = bar ? bar : dynamic_cast<const rill::ProgressTimer*>(child);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getPosition(), Vec2(151, 14));
        EXPECT_EQ(bar->getType(), rill::ProgressTimer::Type::Bar);
        // Midpoint and change rate together make the bar grow along x alone, from its left end.
        EXPECT_EQ(bar->getMidpoint(), Vec2(0, 0));
        EXPECT_EQ(bar->getBarChangeRate(), Vec2(1, 0));

        int finished = 0;
        gauge->setAnimationFinishedCallback([&] { ++finished; });
        // No time passes between the start and the check, so the callback must have run within the
        // call itself.
        gauge->startAnimation();
        EXPECT_EQ(finished, 1);
        const auto* stars = dynamic_cast<const rill::SpriteBatchNode*>(gauge->getChildren().front());
        ASSERT_NE(stars, nullptr);
        // The batch is there even when no star has to fly; it is merely empty.
        EXPECT_EQ(stars->getChildrenCount(), 0U);
        gauge->removeFromParent();
    }
}

TEST_F(GaugesTest, EachRankCrossedIsPresentedAndTheRemainderShown) {
    const std::uint64_t span = player_.getExpSpanOfRank(3);
    const std::uint64_t half = span / 2;
    // Enough to reach rank 3 and half of the way beyond it, so ranks 2 and 3 are crossed. The
    // expected fill is worked out from half and span because an odd span does not halve evenly:
    // 150 of 301 is 49.83 percent.
    player_.setExpDiffForGageAnimation(player_.getNeedExpForRank(3) + half);
    replay();
    EXPECT_EQ(routes.ranksPresented, (std::vector{2, 3}));
    EXPECT_NEAR(gauge_->getPercentage(), 100.0 * static_cast<double>(half) / static_cast<double>(span), 0.01);
    EXPECT_TRUE(shows("3"));
}

TEST_F(GaugesTest, TheLastRankIsPresentedOnceAndLeavesTheBarFull) {
    // One point short of the last rank, with far more pending than it needs. The surplus must
    // neither present again nor wrap the bar, which stays at 100.
    player_.setExp(player_.getNeedExpForRank(9999) - 1);
    player_.setExpDiffForGageAnimation(1'000'000'000'000);
    EXPECT_EQ(replay(), 1);
    EXPECT_EQ(gauge_->getPercentage(), 100);
}

TEST_F(GaugesTest, AtTheLastRankEachFullBarPresentsCandy) {
    player_.setExp(player_.getNeedExpForRank(9999));
    const std::uint64_t span = Y::getInstance()->getCandyExpMax();
    Y::getInstance()->setExpForCandy(span / 2);
    // With a span of 400, the fill starts at 200 and gains 700. The 900 make two full bars and
    // leave 100, which is 25 percent.
    Y::getInstance()->setExpDiffForGageAnimation(span + span * 3 / 4);
    EXPECT_EQ(replay(), 2);
    EXPECT_EQ(barsAtPresentation_, (std::vector<float>{0, 0})) << "the next fill starts behind the presentation";
    EXPECT_NEAR(gauge_->getPercentage(), 25, 0.1);
    EXPECT_TRUE(routes.ranksPresented.empty());

    // A fill stored beyond a maximum that new master data lowered is shown wrapped by one maximum.
    Y::getInstance()->setExpForCandy(span + span / 4);
    Y::getInstance()->setExpDiffForGageAnimation(0);
    // The fill is right as soon as the gauge is created, without placing it or starting its
    // animation.
    EXPECT_NEAR(PlayerGageBase::createHeaderGage()->getPercentage(), 25, 0.1);
}

TEST_F(GaugesTest, TheWalletCountsUpToWhatIsSavedAndPaysNothing) {
    player_.setCoin(4321);
    const std::string before = dumpSave();
    int counted = 0;
    // The saved 4,321 already contains the 321, so the count starts at 4,321 - 321 = 4,000 and
    // ends at the saved amount.
    WalletAnimation::postCoinAnimationWithDBChange(321, 8, [&] { ++counted; });
    settle();
    EXPECT_TRUE(shows("4,000"));
    advance(1);
    EXPECT_TRUE(shows("4,321"));
    advance(1.5f);
    EXPECT_EQ(find<WalletSprite>(), nullptr);
    EXPECT_EQ(counted, 1);

    // Asked to fly no coins, it leaves the callback waiting for the next count-up.
    WalletAnimation::postCoinAnimationWithDBChange(321, 0, [&] { ++counted; });
    settle();
    EXPECT_EQ(find<WalletSprite>(), nullptr);
    EXPECT_EQ(counted, 1);

    // A gain of zero answers within the call. The count rises by one although two callbacks have
    // been handed over since the last check, so just one of them has run.
    WalletAnimation::postCoinAnimationWithDBChange(0, 8, [&] { ++counted; });
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(dumpSave(), before);
}

TEST_F(GaugesTest, TheWalletHoldsARewardBackUntilItIsHandedOver) {
    player_.setDiamond(75);
    screen()->showWallet();
    // The wallet shows 75 - 25 = 50 while the player still owns 75.
    screen()->getWallet()->showDiaPreDecremented(25);
    advance(2);
    EXPECT_TRUE(shows("50"));

    // A new rank's dia come in between, and stay counted.
    WalletAnimation::postDiaAnimationWithoutDBChange(10);
    advance(3);
    EXPECT_TRUE(shows("60"));
    // Handing over adds the held 25 to the 60 on show. The 85 equals the original 75 and the 10
    // that came in between.
    WalletAnimation::postDiaAnimationWithPreDecrement(25);
    advance(3);
    EXPECT_TRUE(shows("85"));
}

TEST_F(GaugesTest, AWalletToldWhereToRestComesInFromTheSideAndLeavesTheTopAlone) {
    const Vec2 topRight(738, 862);
    screen()->getWallet()->setTopRight(topRight);
    player_.setCoin(100);
    WalletAnimation::postCoinAnimationWithDBChange(50);
    for (const float seconds : {0.1f, 0.3f}) {
        advance(seconds);
        const auto* wallet = find<WalletSprite>();
        ASSERT_NE(wallet, nullptr);
        // Measured in world space, so the check does not depend on where the wallet's parent
        // stands.
        const Vec2 corner = wallet->convertToWorldSpace(wallet->getContentSize().at(anchor::kTopRight));
        // The height is already right on the way in, and x can only be at or to the right of its
        // resting place.
        EXPECT_FLOAT_EQ(corner.y, topRight.y);
        EXPECT_GE(corner.x, topRight.x);
    }
    // By now 0.4 seconds have passed and the slide is over, so the corner meets the given point
    // exactly.
    const auto* wallet = find<WalletSprite>();
    EXPECT_FLOAT_EQ(wallet->convertToWorldSpace(wallet->getContentSize().at(anchor::kTopRight)).x, topRight.x);
    advance(2.5f);
    EXPECT_EQ(find<WalletSprite>(), nullptr);
}

TEST_F(GaugesTest, TheWalletsFullRefreshWritesTheDiaAsCoinsAndOnlyARefreshFitsTheCoins) {
    LanguageUtils::setPickedLanguage(Language::German);
    player_.setDiamond(1234);
    player_.setCoin(99'999'999);
    WalletSprite* wallet = WalletSprite::create();
    // Gathers the wallet's labels in child order, which puts the coins first and the dia second.
    const auto amounts = [wallet] {
        std::vector<Label*> labels;
        for (Node* child : wallet->getChildren())
            if (auto* label = dynamic_cast<Label*>(child))
                labels.push_back(label);
        return labels;
    };
    ASSERT_EQ(amounts().size(), 2U);
    Label* coins = amounts()[0];
    Label* dia = amounts()[1];
    EXPECT_EQ(dia->getString(), "1.234");
    wallet->refreshDia();
    // The grouping changes from the German dot to a no-break space. The escape takes exactly four
    // hex digits, so the 234 after it is plain text.
    EXPECT_EQ(dia->getString(), "1\u00a0234");
    // The content size ignores scale. Unless it is wider than 153 there is nothing to fit, and the
    // next check would prove nothing.
    ASSERT_GT(coins->getContentSize().width, 153) << coins->getString();
    EXPECT_FLOAT_EQ(coins->getContentSize().width * coins->getScale(), 153);
    const float fitted = coins->getScale();
    wallet->setCoin(5);
    EXPECT_EQ(coins->getScale(), fitted) << "a step of a count-up keeps the scale";
    player_.setCoin(5);
    wallet->refreshCoin();
    EXPECT_EQ(coins->getScale(), 1);
}

TEST_F(GaugesTest, TheWalletOpensTheShopOnlyForAnAdultPastTheTutorial) {
    screen()->showWallet();
    tap(find<WalletSprite>());
    EXPECT_EQ(routes.diaShopsOpened, 0);
    // The same tap is tried in three states: before the tutorial ends, after it as an adult, and
    // after it as a child. Just the second one raises the count.
    TutorialStatus::setStatus(TutorialStep::Finished);
    tap(find<WalletSprite>());
    EXPECT_EQ(routes.diaShopsOpened, 1);
    becomeChild();
    tap(find<WalletSprite>());
    EXPECT_EQ(routes.diaShopsOpened, 1);
}

} // namespace
} // namespace bramfin::test
