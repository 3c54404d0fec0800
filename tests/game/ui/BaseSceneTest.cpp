/*
 * Checks how a screen stacks its layers and how the back key, popups, busy indicators, message
 * overlays and scene changes work with them. The fixture runs a screen that counts the back keys
 * reaching it, so an unchanged count shows that something in front has kept the key. Overlays are
 * asked for by direct calls or by posted notifications, and the tests then let the animations run
 * before looking at the result. Since a new screen starts its count at zero, expected counts after
 * a scene change belong to the screen running by then.
 */
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/BackkeyManager.h"
#include "game/ui/scene/HudLayer.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/wallet/WalletLayer.h"
#include "game/ui/wallet/WalletSprite.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

class CountingScreen : public BaseScene {
public:
    void onEnterTransitionDidFinish() override {
        // The base finishes its own arrival first, so the callback acts on a screen that has fully
        // arrived.
        BaseScene::onEnterTransitionDidFinish();
        callIfSet(onArrival);
    }

    int backKeys = 0;
    Callback onArrival;

private:
    void onBackKey() override {
        ++backKeys;
        // Makes the screen ready for the next press, without which repeated presses could not be
        // counted.
        rearmBackKey();
    }
};

/// Leaves the back key to the default answer, with or without the toast.
class PlainScreen : public BaseScene {
public:
    using BaseScene::init;
    // The toast setting is made before the base's init, so it is already in force while the screen
    // is set up.
    bool init(bool toast) {
        setBackKeyToastEnabled(toast);
        return BaseScene::init();
    }
    int backKeys = 0;

private:
    void onBackKey() override {
        // Counted before the default answer is given, so the number tells how often that answer
        // was asked for.
        ++backKeys;
        BaseScene::onBackKey();
    }
};

class BaseSceneTest : public ScreenTest {
protected:
    BaseSceneTest() { runScene(makeScene<CountingScreen>()); }

    // Looks the screen up on each call instead of keeping a pointer, so that it stays right after
    // a scene change.
    static int backKeys() { return find<CountingScreen>()->backKeys; }
    static PopupBaseLayer* newPopup() { return rill::make<PopupBaseLayer>(); }
};

TEST_F(BaseSceneTest, TheBackKeyClosesOnePopupAtATimeAndThenReachesTheScreen) {
    std::string closed;
    newPopup()->open([&] { closed += 'A'; });
    newPopup()->open([&] { closed += 'B'; });
    pressBack();
    pressBack(); // B is still closing.
    // The second press is swallowed while B closes: it neither closes A nor reaches the screen.
    EXPECT_EQ(closed, "B");
    settle();
    pressBack();
    settle();
    EXPECT_EQ(closed, "BA");
    EXPECT_EQ(backKeys(), 0);
    pressBack();
    EXPECT_EQ(backKeys(), 1);
}

TEST_F(BaseSceneTest, OnlyAPopupInTheRunningSceneHoldsTheBackKey) {
    // The reference keeps the popup alive though it has no parent, so a popup that exists but was
    // never opened is present when the key is pressed.
    const RefPtr neverShown = newPopup();
    pressBack();
    EXPECT_EQ(backKeys(), 1);

    // This popup stays open in the scene that is about to be covered.
    newPopup()->open();
    pushSceneWithFade(makeScene<CountingScreen>(), 0.1f);
    settle();
    pressBack();
    // The 1 is the pushed screen's own first press; the popup below did not take it.
    EXPECT_EQ(backKeys(), 1);

    popSceneWithFade(0.1f);
    settle();
    pressBack();
    settle();
    // Back on the first screen, the count is still the 1 from the start, because this press went
    // to the popup, which is now gone.
    EXPECT_EQ(backKeys(), 1);
    EXPECT_EQ(find<PopupBaseLayer>(), nullptr);
}

TEST_F(BaseSceneTest, AFadeToNoSceneOrToTheCurrentOneLeavesTheScreenRunning) {
    rill::Scene* running = rill::Director::getInstance()->getRunningScene();
    // Neither target may start a transition, as there would be no other scene to change to.
    for (rill::Scene* target : {static_cast<rill::Scene*>(nullptr), running}) {
        fadeToScene(target, 0.1f);
        pushSceneWithFade(target, 0.1f);
        settle();
        EXPECT_EQ(rill::Director::getInstance()->getRunningScene(), running);
    }
    popSceneWithFade(0.1f); // Nothing waits below.
    settle();
    EXPECT_EQ(rill::Director::getInstance()->getRunningScene(), running);
    // The scene must also still take input, not just remain the running one.
    pressBack();
    EXPECT_EQ(backKeys(), 1);
}

TEST_F(BaseSceneTest, TheBusyIndicatorBlocksInputUntilOneHideOrTheEndOfItsScene) {
    int taps = 0;
    // Made repeatable, so that the button can be tapped again later in the test.
    auto* button = place(screen(), repeatable(greenButton("Go", [&] { ++taps; })), kScreenCenter);
    HudLayer::show();
    // Showing twice does not stack: the single hide further down is enough to free the input.
    HudLayer::show();
    tap(button);
    pressBack();
    // Neither count can be negative, so a sum of zero means that both the tap and the key were
    // held back.
    EXPECT_EQ(taps + backKeys(), 0);
    HudLayer::hide();
    tap(button);
    EXPECT_EQ(taps, 1);

    HudLayer::show();
    fadeToScene(makeScene<CountingScreen>(), 0.2f);
    // Two frames in, the change of scene is still under way when the hide is requested.
    step(2);
    HudLayer::hide(); // The transition drops it.
    settle();
    pressBack();
    // The new screen hears the key, so the block has not outlived the scene it was raised in.
    EXPECT_EQ(backKeys(), 1);
}

TEST_F(BaseSceneTest, RequestsPostedWithoutTheirPayloadShowNothingAndBreakNothing) {
    for (const char* request :
         {notif::kAddChildToPopupLayer, notif::kAddChildToFullscreenLayer, notif::kCoinAnimationWithDBChange,
          notif::kDiaAnimationWithoutDBChange, notif::kCoinAnimationWithPreDecrement, notif::kShowHudOverlay}) {
        SCOPED_TRACE(request);
        post(request);
        settle();
    }
    EXPECT_EQ(screen()->getPopupLayer()->getChildrenCount(), 0);
    EXPECT_EQ(find<WalletSprite>(), nullptr);
    // The one child is the overlay from the last request, which appears even without a message and
    // stays until it is told to hide.
    EXPECT_EQ(screen()->getHudLayer()->getChildrenCount(), 1);
    post(notif::kHideHudOverlay);
    EXPECT_EQ(screen()->getHudLayer()->getChildrenCount(), 0);
}

TEST_F(BaseSceneTest, TheDefaultBackKeyIsHeardAgainOnlyWhereItSaysItCannotBeUsed) {
    // With the toast, all three presses are heard; without it the first uses up the key and the
    // other two find no answer.
    for (const auto& [toast, heard] : {std::pair{true, 3}, {false, 1}}) {
        SCOPED_TRACE(toast);
        runScene(makeScene<PlainScreen>(toast));
        for (int presses = 0; presses < 3; ++presses)
            pressBack();
        EXPECT_EQ(find<PlainScreen>()->backKeys, heard);
    }
}

TEST_F(BaseSceneTest, AMessageOverlayKeepsItsFirstWordsAndStandsWhereItIsDrawn) {
    // Longer than the plate is wide, and still at its size.
    const std::string first = "first words, and then many more words than the plate of the message can hold";
    // The second request comes while the first overlay stands, and must neither add another nor
    // change its words.
    for (const std::string& message : {first, std::string("second words")})
        post(notif::kShowHudOverlay, rill::ValueMap{{"message", rill::Value(message)}});
    ASSERT_EQ(screen()->getHudLayer()->getChildrenCount(), 1U);
    const auto* dim = dynamic_cast<rill::LayerColor*>(screen()->getHudLayer()->getChildren().front());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getColor(), rill::Color3B(65, 50, 35));
    // 102 of 255 is a dim of 40 percent.
    EXPECT_EQ(dim->getOpacity(), 102);
    EXPECT_FALSE(shows("second words"));

    rill::Label* words = nullptr;
    screen()->enumerateChildren("//.*", [&](Node* node) {
        words = dynamic_cast<rill::Label*>(node);
        // Returning true ends the walk at the matching label, so a later node cannot overwrite the
        // pointer.
        return words && words->getString() == first;
    });
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->getPosition(), Vec2(221, 149));
    EXPECT_EQ(words->getTTFConfig().fontSize, 28);
    EXPECT_EQ(words->getColor(), rill::Color3B(140, 72, 14)) << "the label's own colour tints its text";
    EXPECT_EQ(words->getParent()->getPosition(), rill::Director::getInstance()->getWinSize().center());
}

TEST_F(BaseSceneTest, AMessageOverlayHoldsBackTouchesButNotTheBackKey) {
    int taps = 0;
    auto* button = place(screen(), repeatable(greenButton("Go", [&] { ++taps; })), kScreenCenter);
    post(notif::kShowHudOverlay, rill::ValueMap{{"message", rill::Value(std::string("Restoring"))}});
    tap(button);
    EXPECT_EQ(taps, 0);
    // Unlike the busy indicator, which holds back both, this overlay lets the key through to the
    // screen while it blocks the button.
    pressBack();
    EXPECT_EQ(backKeys(), 1);
    post(notif::kHideHudOverlay);
    tap(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(BaseSceneTest, EveryScreenStacksTheSameLayersInTheSameOrder) {
    // The local variable hides the fixture's function of the same name, hence the qualified call.
    BaseScene* screen = BaseSceneTest::screen();
    rill::Layer* container = screen->getContainerLayer();
    struct Row {
        const char* layer;
        Node* node;
        Node* parent;
        int z;
    };
    // The z-orders put popups above the container with the wallet, and the HUD above everything
    // else listed. The full-screen layer's 0 counts within the container, not on the screen.
    const Row rows[] = {
        {"container", container, screen, 500},
        {"fullscreen", screen->getFullscreenLayer(), container, 0},
        {"layer 1000", screen->getLayer1000(), screen, 1000},
        {"popup", screen->getPopupLayer(), screen, 1200},
        {"layer 1700", screen->getLayer1700(), screen, 1700},
        {"layer 2000", screen->getLayer2000(), screen, 2000},
        {"HUD", screen->getHudLayer(), screen, 4000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layer);
        ASSERT_NE(row.node, nullptr);
        EXPECT_EQ(row.node->getParent(), row.parent);
        EXPECT_EQ(row.node->getLocalZOrder(), row.z);
    }
    // The full-screen layer first, and the wallet over it.
    ASSERT_EQ(container->getChildrenCount(), 2U);
    EXPECT_EQ(container->getChildren().front(), screen->getFullscreenLayer());
    // The wallet is last among the container's children, so it is drawn over the full-screen
    // layer.
    EXPECT_EQ(container->getChildren().back(), static_cast<Node*>(screen->getWallet()));
}

TEST_F(BaseSceneTest, BothBusyIndicatorsShowTheirWordsOnThePlateAboveTheirDim) {
    const struct {
        std::function<void()> show;
        const char* message;
        bool opens; // The ranking loader stands at once; the busy indicator springs open as a popup does.
    } cases[] = {{HudLayer::show, "Connecting…", true}, {[] { post(notif::kShowHudRankingLoader); }, "Loading", false}};
    for (const auto& [show, message, opens] : cases) {
        SCOPED_TRACE(message);
        runScene(makeScene<CountingScreen>());
        show();
        auto* indicator = dynamic_cast<ModalLayer*>(screen()->getHudLayer()->getChildren().front());
        ASSERT_NE(indicator, nullptr);
        // Only the busy indicator is a HudLayer; the ranking loader is some other modal layer,
        // though both must end up looking the same.
        EXPECT_EQ(dynamic_cast<HudLayer*>(indicator) != nullptr, opens);
        // Early enough to catch the busy indicator's dim on its way, above 0 and below 102, while
        // the loader's has its full value from the start.
        advance(0.1f);
        for (const Node* child : indicator->getChildren())
            if (dynamic_cast<const rill::LayerColor*>(child)) {
                if (opens)
                    EXPECT_LT(child->getOpacity(), 102) << "the dim fades in";
                else
                    EXPECT_EQ(child->getOpacity(), 102);
                EXPECT_GT(child->getOpacity(), 0);
            }
        settle();
        // Exactly two children are expected, so whichever is not the dim can be taken as the
        // content.
        ASSERT_EQ(indicator->getChildrenCount(), 2U);
        const Node* content = nullptr;
        const rill::LayerColor* dim = nullptr;
        for (const Node* child : indicator->getChildren())
            if (const auto* colour = dynamic_cast<const rill::LayerColor*>(child))
                dim = colour;
            else
                content = child;
        ASSERT_TRUE(dim && content);
        EXPECT_EQ(content->getLocalZOrder(), 1000);
        EXPECT_EQ(dim->getLocalZOrder(), 0);
        EXPECT_EQ(dim->getOpacity(), 102);
        const Label* words = labelSaying(indicator, message);
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(words->getPosition(), Vec2(221, 149));
        EXPECT_EQ(words->getTTFConfig().fontSize, 28);
        EXPECT_EQ(words->getColor(), rill::Color3B(140, 72, 14));
        // The words sit on a plate inside the content, so two steps up lead to the content.
        EXPECT_EQ(words->getParent()->getParent(), content);
        EXPECT_EQ(words->getParent()->getPosition(), rill::Director::getInstance()->getWinSize().center());
        const Node* fish = nullptr;
        for (const Node* child : words->getParent()->getChildren())
            if (child != words)
                fish = child;
        ASSERT_NE(fish, nullptr);
        EXPECT_EQ(fish->getPosition(), Vec2(210, 285));
        // Counted after settling, so an animation that plays once and ends would give 0 here.
        EXPECT_EQ(fish->getNumberOfRunningActions(), 1) << "the fish swims for as long as the indicator stands";
    }
}

TEST_F(BaseSceneTest, ANestedScreenLeavesPopupsToTheOuterOne) {
    BaseScene* outer = screen();
    // The nested screen comes later than the outer one, yet must not become the place where popups
    // open.
    outer->addChild(rill::make<BaseScene>());
    PopupBaseLayer* popup = newPopup();
    popup->open();
    EXPECT_EQ(popup->getParent(), outer->getPopupLayer());
}

TEST_F(BaseSceneTest, AnAlertRaisedOnArrivalLandsOnTheNewScreenAndOneRaisedOnTheWayDoesNot) {
    rill::Scene* next = makeScene<CountingScreen>();
    // The screen is the last child of the scene that wraps it. The callback has to be in place
    // before the change begins.
    static_cast<CountingScreen*>(next->getChildren().back())->onArrival = [] {
        AlertView::create()->show("Hello", "");
    };
    irisToScene(next);
    advance(1);
    // Raised a second into the change, before the arrival, so it is not carried over to the new
    // screen.
    AlertView::create()->show("Too late", "");
    advance(2);
    EXPECT_TRUE(shows("Hello"));
    EXPECT_FALSE(shows("Too late"));
}

TEST_F(BaseSceneTest, AnIrisIsOpenAtBothEndsAndHidesTheSwap) {
    constexpr Color4B kCover{255, 219, 127, 255};
    constexpr Color4B kRed{255, 0, 0, 255};
    constexpr Color4B kBlue{0, 0, 255, 255};
    // Both ways of travelling must keep to the same cover colour and timing, with or without
    // words.
    const std::function<void(rill::Scene*)> ways[] = {[](auto* next) { irisToScene(next); },
                                                      [](auto* next) { travelToScene("Off we go", next); }};
    for (const auto& go : ways) {
        show(rill::LayerColor::create(kRed));
        rill::Scene* next = makeScene<BaseScene>();
        next->addChild(rill::LayerColor::create(kBlue));
        go(next);
        step();
        // A corner still red right after the start means that the iris begins open to the edges.
        EXPECT_TRUE(isNear(pixelAt({4, 4}), kRed));
        advance(1.25f);
        // Here the cover fills the middle, hiding the moment when the scenes change places.
        EXPECT_TRUE(isNear(pixelAt({426, 400}), kCover));
        advance(1.4f);
        EXPECT_EQ(scene(), next);
        // The same corner is blue at the end, so the new scene is uncovered right out to the edges
        // too.
        EXPECT_TRUE(isNear(pixelAt({4, 4}), kBlue));
    }
}

} // namespace
} // namespace bramfin::test
