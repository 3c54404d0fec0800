/*
 * Puts the game's popups on a test screen, lets simulated time pass, answers them by caption, by
 * point or with the back key, and checks the callbacks, the layout and what is left open. Some
 * popups put themselves on screen when opened or shown, while for others show merely takes the
 * callback and the caller adds them to the popup layer. Buttons may come in late, so a test lets
 * time pass before it presses or measures. A test usually closes its popup before making the next,
 * because find() looks the popup up by type. The picked language and the bundle root are shared
 * state that the tests changing them put back at their end.
 */
#include "engine/io/FileUtilsApple.h"
#include "engine/platform/Service.h"
#include "engine/platform/desktop/DesktopShell.h"
#include "engine/renderer/TextureCache.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Settings.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/data/player/E.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/system/SystemData.h"
#include "game/platform/NetworkUtil.h"
#include "game/ui/controls/SettingToggleButton.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/CandyConfirmPopup.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/popups/CommonConfirmPopup.h"
#include "game/ui/popups/CommonImagePopup.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/popups/IkesuBonusUpPopup.h"
#include "game/ui/popups/NamePopup.h"
#include "game/ui/popups/SoundSettingPopup.h"
#include "game/ui/popups/VPGetPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/HudLayer.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace bramfin::test {
namespace {

using PopupsTest = ScreenTest;

// Runs three kinds of question against three ways of leaving them, nine dialogs in all, and
// expects one answer from each.
TEST_F(PopupsTest, EveryQuestionIsAnsweredOnceHoweverItIsLeft) {
    std::vector<bool> answers;
    const auto note = [&](bool yes) { answers.push_back(yes); };
    const Callback questions[] = {
        [&] { addToPopupLayer(rill::make<CommonConfirmPopup>())->show(note); },
        [&] {
            CommonImagePopup::createWithTwoButtons("", "", "images/common_alert_icon_hint.png", "Cancel", "Yes", note)
                ->open();
        },
        [&] {
            // The alert reports which button was pressed rather than yes or no. Second carries the
            // caption "Yes", so it alone becomes true, and the first button and the back key
            // become false.
            AlertView::create()->showWithButtons("", "", "Cancel", "Yes",
                                                 [&](auto button) { note(button == AlertView::Button::Second); });
        },
    };
    const Callback replies[] = {[&] { tapText("Yes"); }, [&] { tapText("Cancel"); }, [&] { pressBack(); }};
    for (const Callback& ask : questions) {
        answers.clear();
        // The order of the replies gives the expected list: Yes is true, Cancel and the back key
        // are false. The late tap falls on a popup that is already closing and must not add a
        // fourth to sixth entry.
        for (const Callback& reply : replies) {
            ask();
            settle();
            reply();
            tapText("Yes"); // Too late.
            settle();
        }
        EXPECT_EQ(answers, (std::vector{true, false, false}));
        EXPECT_EQ(find<PopupBaseLayer>(), nullptr);
    }
}

TEST_F(PopupsTest, ThePopupsThatAnswerTheirCallerLeaveAddingThemToIt) {
    // Each maker calls the popup's show method and returns the popup without adding it to
    // anything.
    const std::function<PopupBaseLayer*()> shows[] = {
        [] {
            auto* popup = CommonBonusPopup::createForCandy("Prize", 3);
            popup->show();
            return popup;
        },
        [] {
            auto* popup = CandyConfirmPopup::create(5);
            popup->show({});
            return popup;
        },
        [] {
            auto* popup = NamePopup::create();
            popup->showWithCallback({});
            return popup;
        },
    };
    for (const auto& show : shows) {
        // The popup has no parent to keep it alive while settle() runs frames, so this reference
        // holds it until the layer takes it.
        const RefPtr<PopupBaseLayer> popup = show();
        settle();
        EXPECT_EQ(popup->getParent(), nullptr);
        addToPopupLayer(popup.get());
        settle();
        EXPECT_EQ(find<PopupBaseLayer>(), popup.get());
        popup->close();
        settle();
    }
}

TEST_F(PopupsTest, APageThatTheDesktopCannotOpenIsGivenToThePlayer) {
    // A shell whose openURL reports the outcome the test asks for and opens nothing.
    struct Desktop : rill::DesktopShell {
        explicit Desktop(bool opens) : DesktopShell(false), opens(opens) {}
        bool openURL(const std::string& /*url*/) override { return opens; }
        bool opens;
    };
    constexpr std::string_view kPage = "https://example.org/news/2020-06-15";
    // The failing pass has to come second. Its message is left on screen, and the successful pass
    // expects that neither the address nor the explanation is shown.
    for (const bool opens : {true, false}) {
        rill::Service<rill::Shell>::install(std::make_unique<Desktop>(opens));
        BrowserUtils::open(std::string(kPage));
        settle();
        EXPECT_EQ(shows(kPage), !opens);
        EXPECT_EQ(shows("no web browser was found"), !opens);
    }
    // The service is shared, so a plain shell replaces the one made for this test.
    rill::Service<rill::Shell>::install(std::make_unique<rill::DesktopShell>(false));
}

TEST_F(PopupsTest, ASaveThatFailsIsToldOnceAndForWhatItIs) {
    int closed = 0;
    // Both reports arrive before any frame runs and must share one alert. With two alerts, the
    // single OK below would leave one behind.
    APIUtils::showError(APIUtils::kSaveFailedCode, [&closed] { ++closed; });
    APIUtils::showSaveFailure([&closed] { ++closed; });
    settle();
    EXPECT_TRUE(shows("could not be saved"));
    EXPECT_FALSE(shows("connection"));
    tapText("OK");
    settle();
    EXPECT_EQ(find<AlertView>(), nullptr);
    // Sharing the alert must not lose a caller: closing it runs both callbacks.
    EXPECT_EQ(closed, 2);

    // Telling once holds while the alert is up. After it was closed, a new failure is told again.
    APIUtils::showSaveFailure();
    settle();
    EXPECT_NE(find<AlertView>(), nullptr);
}

TEST_F(PopupsTest, APopupThatIsOpenedTwiceStillDimsTheScreen) {
    // A white ground makes the dim readable from one pixel: 255 without it, about 179 with it.
    screen()->addChild(rill::LayerColor::create({255, 255, 255, 255}));
    auto* alert = AlertView::create();
    alert->open();
    // show() opens the alert for the second time. Two dims on top of each other would darken the
    // pixel to about 126, and a lost dim would leave 255.
    alert->show("Title", "Message");
    settle();
    EXPECT_NEAR(pixelAt({20, 20}).r, 179, 2);
}

TEST_F(PopupsTest, OnlyAPopupThatOpenedWithItsAnimationFadesItsDimAsItCloses) {
    screen()->addChild(rill::LayerColor::create({255, 255, 255, 255}));
    // The first pass goes through open(), the second only adds the popup to the layer, which skips
    // the opening animation.
    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated);
        auto* popup = rill::make<PopupBaseLayer>();
        if (animated)
            popup->open();
        else
            screen()->getPopupLayer()->addChild(popup);
        if (!animated) {
            // A single frame is enough here, because without the animation the dim does not fade
            // in.
            advance(1 / 60.f);
            EXPECT_NEAR(pixelAt({20, 20}).r, 179, 2) << "dimmed at once";
        }
        settle();
        EXPECT_NEAR(pixelAt({20, 20}).r, 179, 2);
        popup->close();
        // A tenth of a second into closing, the animated dim is already part of the way back to
        // white. The other one keeps its full strength until the popup goes.
        advance(0.1f);
        if (animated) {
            EXPECT_GT(pixelAt({20, 20}).r, 200);
        } else {
            EXPECT_NEAR(pixelAt({20, 20}).r, 179, 2);
        }
        settle();
        EXPECT_NEAR(pixelAt({20, 20}).r, 255, 2) << "and gone";
    }
}

TEST_F(PopupsTest, AChainOfRewardsWaitsForEachEffect) {
    int presses = 0;
    // The first press swaps the reward and starts the effect again, the second closes the popup.
    // The callback gets the popup itself, so it can do either.
    addToPopupLayer(CommonBonusPopup::createForCoin("Prize", 1234))->show([&](CommonBonusPopup* popup) {
        if (++presses == 2)
            return popup->close();
        popup->changeToDia(5678);
        popup->startEffect();
    });
    // The first effect is still running, so neither the button nor the back key may count as a
    // press.
    advance(1.2f);
    tapText("OK");
    pressBack();
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(shows("1,234"));

    advance(1);
    // The first tap restarts the effect and the second lands inside it, which is why two taps
    // count as one press.
    tapText("OK");
    tapText("OK");
    EXPECT_EQ(presses, 1);
    advance(1.6f);
    EXPECT_TRUE(shows("5678 dia")); // Grouped only when the popup is made for it.
    // Once the effect is over the back key counts like the button. This is the second press, the
    // one that closes the popup.
    pressBack();
    settle();
    EXPECT_EQ(find<CommonBonusPopup>(), nullptr);
}

TEST_F(PopupsTest, ADecorationIsExplainedAndThenGoesOnWithoutASecondPress) {
    allowMissingResources();
    int presses = 0;
    addToPopupLayer(CommonBonusPopup::createForDeco("Prize", 1))->show([&](CommonBonusPopup* popup) {
        ++presses;
        popup->close();
    });
    advance(2);
    // This pointer is used again after OK is tapped. That works because the tap brings up the
    // explanation and leaves the reward open beneath it.
    const CommonBonusPopup* reward = find<CommonBonusPopup>();
    EXPECT_TRUE(reward->isDecoBonusPending());
    EXPECT_EQ(reward->getBonusDecoId(), 1);
    // The press is spent on the explanation, so the callback has not run yet.
    tapText("OK");
    settle();
    EXPECT_FALSE(reward->isDecoBonusPending()) << "each decoration is explained once";
    EXPECT_TRUE(shows(DecoManager::getInstance()->getDeco(1)->getBonusDescription()));
    EXPECT_EQ(presses, 0);
    // Closing the explanation runs the reward's callback at once, and that callback closes the
    // reward. Both popups are gone after a single back key.
    pressBack();
    settle();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(find<PopupBaseLayer>(), nullptr);
}

TEST_F(PopupsTest, ARewardLeavesWhatFollowsToItsNextCallback) {
    bool closed = false;
    // The callback handed to open() does not run here, although the popup closes. What should
    // follow a reward belongs in the callback given to show().
    CommonBonusPopup::createForCandy("Prize", 3)->open([&] { closed = true; });
    advance(2);
    tapText("OK");
    settle();
    EXPECT_EQ(find<CommonBonusPopup>(), nullptr);
    EXPECT_FALSE(closed);
}

TEST_F(PopupsTest, ThePondSpiritCountsToItsTotalInASecondWhateverTheIncrease) {
    // The stored bonus is the new total, and the popup counts up from total less increase: 1200 -
    // 1 = 1,199 and 1200 - 900 = 300.
    B::getInstance()->setIkesuBonus(1200);
    for (const auto& [increase, start] : {std::pair(1, "+1,199%"), std::pair(900, "+300%")}) {
        IkesuBonusUpPopup::create(increase)->open();
        EXPECT_TRUE(shows(start));
        // Both increases are checked at the same moments. At 1.2 seconds neither the total nor the
        // button is there, and at 1.5 seconds both are, so the length of the count does not depend
        // on its size.
        advance(1.2f);
        EXPECT_FALSE(shows("+1,200%") || shows("OK"));
        advance(0.3f);
        EXPECT_TRUE(shows("+1,200%"));
        tapText("OK");
        settle();
        EXPECT_EQ(find<PopupBaseLayer>(), nullptr);
    }
}

TEST_F(PopupsTest, ThePondSpiritRisesAFewUnitsAFrameNeverPastItsTotalUnderTheNewTotalsBody) {
    B::getInstance()->setIkesuBonus(1200);
    auto* popup = IkesuBonusUpPopup::create(120);
    popup->open();
    const std::string body = replaceTag(text("common_fish_bonus_get_body", ""), "fish_bonus", "1,200");
    // Compares the first line alone. A text without a line break is taken whole, since substr
    // accepts npos as its length.
    EXPECT_TRUE(shows(body.substr(0, body.find('\n'))));

    // The number is the one text that begins with a plus sign.
    const auto shown = [popup] {
        std::string digits;
        // Visits the nodes at any depth. False goes on to the next node, and true ends the search
        // at the label wanted.
        popup->enumerateChildren("//.*", [&digits](Node* node) {
            const auto* label = dynamic_cast<const Label*>(node);
            if (!label || !label->getString().starts_with('+'))
                return false;
            // The cast matters for text outside ASCII, because isdigit is undefined for negative
            // values of char.
            for (const char c : label->getString())
                if (std::isdigit(static_cast<unsigned char>(c)))
                    digits += c;
            return true;
        });
        return digits.empty() ? -1 : std::stoi(digits);
    };
    int last = shown();
    // 1200 - 120 = 1080 is shown before any time has passed.
    EXPECT_EQ(last, 1080);
    int biggestStep = 0;
    // Steps frame by frame for two seconds at most and stops early at the total. Each frame may
    // neither pass 1200 nor fall back.
    for (int frame = 0; frame < 120 && last < 1200; ++frame) {
        advance(1.0f / 60);
        const int now = shown();
        ASSERT_LE(now, 1200);
        ASSERT_GE(now, last);
        biggestStep = std::max(biggestStep, now - last);
        last = now;
    }
    EXPECT_EQ(last, 1200);
    // 120 units over about 60 frames make 2 a frame. A step of 3 leaves room for rounding, while a
    // larger one would be a visible jump.
    EXPECT_LE(biggestStep, 3);
    EXPECT_GE(biggestStep, 2);
    popup->close();
    settle();
}

TEST_F(PopupsTest, APowerGainIsShortenedAndCanBeLeftBeforeItsButtonShows) {
    bool closed = false;
    VPGetPopup::createWithValues(12'345'678'901)->open([&] { closed = true; });
    advance(1.2f);
    // 12,345,678,901 is 12.345 thousand million, shown with one decimal.
    EXPECT_TRUE(shows("12.3G"));
    EXPECT_FALSE(shows("OK"));
    // However long, the message keeps to its box.
    const std::string message = format(text("training_scene_result_vp", ""), "12.3G");
    const auto* words = labelSaying(find<VPGetPopup>(), message);
    ASSERT_NE(words, nullptr) << message;
    EXPECT_EQ(words->getPosition(), Vec2(286, 254));
    EXPECT_EQ(words->getDimensions(), Size(378, 90));
    EXPECT_EQ(words->getOverflow(), Label::Overflow::Shrink);
    // OK is not on screen yet, but the back key already closes the popup, and the callback given
    // to open() runs.
    pressBack();
    settle();
    EXPECT_TRUE(closed);
}

/// The world box of the first label under `root` whose text is `words`.
Rect boxOfText(Node* root, std::string_view words) {
    // A lambda cannot name itself, so it is kept in a std::function that it captures by reference.
    // The search goes depth first and takes an exact match of the text.
    std::function<const Label*(Node*)> search = [&](Node* node) -> const Label* {
        if (const auto* label = dynamic_cast<const Label*>(node); label && label->getString() == words)
            return label;
        for (Node* child : node->getChildren()) {
            if (const Label* found = search(child))
                return found;
        }
        return nullptr;
    };
    const Label* label = search(root);
    // A label that is not found gives a box of zeros.
    if (!label)
        return {};
    // Two opposite corners are enough as long as nothing above the label is rotated.
    const Vec2 low = label->convertToWorldSpace({});
    const Vec2 high = label->convertToWorldSpace(label->getContentSize().at(anchor::kTopRight));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST_F(PopupsTest, ALongTextGrowsTheWindowUpwardsAndStaysClearOfTitleAndButtons) {
    const std::string text = "One\nTwo\nThree\nFour\nFive\nSix\nSeven\nEight";
    // Four kinds of window get the same eight lines, each through its own way of opening.
    const Callback openers[] = {
        [&] { AlertView::create()->show("Title", text); },
        [&] { CommonPopup::create()->showWithButtons("Title", text, "Cancel", "Yes", {}); },
        [&] { CommonImagePopup::create("Title", text, "images/common_alert_icon_hint.png")->open(); },
        [&] {
            addToPopupLayer(CommonBonusPopup::create("Title", "Prize", "images/common_icon_l_coin.png", text))->show();
        },
    };
    for (const Callback& open : openers) {
        open();
        // Two seconds let the opening and the reward's effect pass, so the boxes are measured at
        // rest.
        advance(2);
        auto* popup = find<PopupBaseLayer>();
        ASSERT_NE(popup, nullptr);
        const Rect body = boxOfText(popup, text);
        const Rect title = boxOfText(popup, "Title");
        EXPECT_LT(body.getMaxY(), title.getMinY());
        EXPECT_LT(title.getMaxY(), visibleRect().getMaxY());
        // Walks the whole popup and compares each menu item's top edge with the bottom of the
        // text, so the check needs no captions and covers buttons at any depth.
        std::function<void(Node*)> checkButtons = [&](Node* node) {
            if (dynamic_cast<rill::MenuItem*>(node)) {
                EXPECT_GT(body.getMinY(), node->convertToWorldSpace(node->getContentSize().at(anchor::kTopRight)).y);
            }
            for (Node* child : node->getChildren())
                checkButtons(child);
        };
        checkButtons(popup);
        pressBack();
        settle();
        // Looked up again, because the back key may have closed the popup and settle() may have
        // freed it.
        popup = find<PopupBaseLayer>();
        if (popup) // A reward waits for its effect before it hears the key.
            popup->close();
        settle();
    }
}

/// The first node under `root`, in drawing order of the tree, that `matches`; null when none does.
Node* nodeUnder(Node* root, const std::function<bool(const Node*)>& matches) {
    // The root is tested before its children, so it can be the result itself.
    if (matches(root))
        return root;
    for (Node* child : root->getChildren()) {
        if (Node* found = nodeUnder(child, matches))
            return found;
    }
    return nullptr;
}

// Finds the window by the tag the popup gives it. Two of the popups tested below carry no such
// tag, and their labels are searched from the popup instead.
Node* windowOf(Node* popup) {
    return nodeUnder(popup, [](const Node* node) { return node->getTag() == 1234; });
}

// Matches the whole text, not a part of it. It returns a plain node, so a caller that needs font
// or overflow has to cast it to a label.
Node* labelUnder(Node* root, std::string_view words) {
    return nodeUnder(root, [words](const Node* node) {
        const auto* label = dynamic_cast<const Label*>(node);
        return label && label->getString() == words;
    });
}

TEST_F(PopupsTest, ARewardWindowGrowsUpwardsOnlyForATallCaption) {
    for (const std::string_view caption : {"Yours", "One\nTwo"}) {
        auto* popup = CommonBonusPopup::create("Prize", "Reward", "images/common_icon_l_coin.png", caption);
        addToPopupLayer(popup)->show();
        advance(2);
        Node* window = windowOf(popup);
        ASSERT_NE(window, nullptr);
        const Node* words = labelUnder(window, caption);
        ASSERT_NE(words, nullptr);
        // Up to a caption height of 44 the window keeps its 594. A caption 80 high has an excess
        // of 36, which makes the window 630 high and puts the caption at 192 + 18 = 210.
        const float excess = std::max(0.0f, words->getContentSize().height - 44);
        // Makes sure the two captions really fall on either side of the limit, otherwise one of
        // the cases would go untested.
        EXPECT_EQ(caption == "Yours", excess == 0) << caption;
        EXPECT_EQ(window->getContentSize(), Size(572, 594 + excess)) << caption;
        // Half the excess is right for a point in the caption's middle: its lower edge stays at
        // 192 - 22 = 170 and all growth goes upwards.
        EXPECT_EQ(words->getPosition(), Vec2(286, 192 + excess / 2)) << caption;
        popup->close();
        settle();
    }
}

TEST_F(PopupsTest, AnImagePopupGrowsByWhatItsMessageIsTallerThan128AndKeepsTitleAndPictureUnderItsTop) {
    for (const std::string_view message : {"Body", "One\nTwo\nThree\nFour\nFive"}) {
        CommonImagePopup::create("Title", message, "images/common_alert_icon_hint.png")->open();
        advance(1);
        Node* window = windowOf(find<PopupBaseLayer>());
        ASSERT_NE(window, nullptr);
        const Node* words = labelUnder(window, message);
        ASSERT_NE(words, nullptr);
        // A message 160 high exceeds 128 by 32. The window becomes 602 high, the message stands at
        // 254 + 16 = 270, the title at 602 - 36 = 566 and the picture at 602 - 162 = 440.
        const float excess = std::max(0.0f, words->getContentSize().height - 128);
        EXPECT_EQ(message == "Body", excess == 0) << message;
        const float height = 570 + excess;
        EXPECT_EQ(window->getContentSize(), Size(572, height)) << message;
        // The window's own point is the same for both messages; what changes is its height.
        EXPECT_EQ(window->getPosition(), Vec2(426, 568)) << message;
        EXPECT_EQ(words->getPosition(), Vec2(286, 254 + excess / 2)) << message;
        // Title and picture are measured from the top edge, so they rise with it, while the
        // message is measured from the bottom.
        EXPECT_EQ(labelUnder(window, "Title")->getPosition(), Vec2(286, height - 36)) << message;
        // Takes the first sprite in tree order, so a sprite added to the window ahead of the
        // picture would be measured in its place.
        const Node* picture = nodeUnder(window, [](const Node* node) { return dynamic_cast<const Sprite*>(node); });
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getPosition(), Vec2(286, height - 162)) << message;
        find<PopupBaseLayer>()->close();
        settle();
    }
}

TEST_F(PopupsTest, ARewardsTitleAndOkKeepTheirSizesAndOnlyACaptionThatWouldLeaveTheWindowShrinks) {
    // Real texts stand for both sides of the rule: the German caption fits at its own size, the
    // French one would be wider than the window.
    const struct {
        Language language;
        std::string_view titleKey, captionKey;
        bool captionShrinks;
    } cases[] = {
        {Language::German, "tutorial_special_shop_scene_title", "shop_cell_did_buy_food", false},
        {Language::French, "shop_cell_did_buy_title", "shop_cell_did_buy_training", true},
    };
    for (const auto& [language, titleKey, captionKey, captionShrinks] : cases) {
        // The language has to be picked before text() is called, since the strings are looked up
        // in the current one.
        LanguageUtils::setPickedLanguage(language);
        const std::string title = text(titleKey, ""), caption = text(captionKey, "");
        auto* popup = CommonBonusPopup::create(title, "Reward", "images/common_icon_l_coin.png", caption);
        addToPopupLayer(popup)->show();
        advance(2);
        // Gives 0 for a label that is missing, which fails the checks against 32.
        const auto sizeOf = [popup](std::string_view words) {
            const auto* label = dynamic_cast<const Label*>(labelUnder(popup, words));
            return label ? label->getTTFConfig().fontSize : 0.0f;
        };
        EXPECT_FLOAT_EQ(sizeOf(title), 32) << title;
        EXPECT_FLOAT_EQ(sizeOf(text("common_bonus_popup_ok", "")), 32) << title;
        EXPECT_EQ(sizeOf(caption) < 28, captionShrinks) << caption;
        // The bounding box includes the label's scale, so this is the width as drawn, compared
        // with the window's 572.
        EXPECT_LT(labelUnder(popup, caption)->getBoundingBox().size.width, 572) << "inside the window: " << caption;
        popup->close();
        settle();
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(PopupsTest, WindowsCarryTheirTagAndButtonCaptionsStandAtTheirOwnPoints) {
    const std::string_view hint = "images/common_alert_icon_hint.png";
    // One popup with what is expected of it. With tagged set, the title must be found inside the
    // tagged window. The caption points are in the coordinates of the caption's parent.
    struct Case {
        Callback open;
        bool tagged;
        std::vector<std::pair<std::string_view, Vec2>> captions;
    };
    // "No" and "Yes" share the point 120, 52 because each stands in a button of its own.
    const Case cases[] = {
        {[] { addToPopupLayer(CommonBonusPopup::create("Title", "Reward", "images/common_icon_l_coin.png"))->show(); },
         true,
         {{"OK", {248, 49}}}},
        {[&] { CommonImagePopup::create("Title", "Body", hint)->open(); }, true, {{"OK", {248, 49}}}},
        {[&] { CommonImagePopup::createWithTwoButtons("Title", "Body", hint, "No", "Yes", {})->open(); },
         true,
         {{"No", {120, 52}}, {"Yes", {120, 52}}}},
        {[] { AlertView::create()->show("Title", "Body"); }, true, {}},
        {[] { VPGetPopup::create("Title", "Body")->open(); }, true, {{"OK", {248, 49}}}},
        {[] { SoundSettingPopup::create()->open(); }, false, {{"OK", {248, 49}}}},
        {[] { IkesuBonusUpPopup::create(1)->open(); }, false, {{"OK", {247, 49}}}},
    };
    for (const auto& [open, tagged, captions] : cases) {
        open();
        advance(2);
        auto* popup = find<PopupBaseLayer>();
        ASSERT_NE(popup, nullptr);
        if (tagged) {
            Node* window = windowOf(popup);
            ASSERT_NE(window, nullptr);
            EXPECT_NE(labelUnder(window, "Title"), nullptr);
        }
        // Searched from the popup rather than the window, so the untagged popups go through the
        // same check.
        for (const auto& [words, position] : captions) {
            const Node* label = labelUnder(popup, words);
            ASSERT_NE(label, nullptr) << words;
            EXPECT_EQ(label->getPosition(), position) << words;
        }
        popup->close();
        settle();
    }
}

TEST_F(PopupsTest, AnAlertWithOneButtonTellsWhetherItOrTheBackKeyClosedIt) {
    const std::pair<Callback, AlertView::Button> cases[] = {{[&] { tapText("OK"); }, AlertView::Button::First},
                                                            {[&] { pressBack(); }, AlertView::Button::BackKey}};
    for (const auto& [reply, expected] : cases) {
        // A list rather than a single value, so that being told twice would show.
        std::vector<AlertView::Button> told;
        AlertView::create()->showWithCallback("Title", "Body",
                                              [&](AlertView::Button pressed) { told.push_back(pressed); });
        settle();
        reply();
        settle();
        EXPECT_EQ(told, std::vector{expected});
    }
}

TEST_F(PopupsTest, AnAlertsButtonsStandAroundItsMiddleAndCarryTheirIndex) {
    struct Button {
        std::string_view caption;
        Vec2 position;
        Size size;
        bool selectSound;
    };
    // The buttons are listed from first to last, and the place in the list is also the tag
    // expected on the button.
    struct Case {
        std::string_view second;
        std::vector<Button> buttons;
    };
    // Two buttons leave 18 between them, 9 on either side of the middle at 290. Half of a width of
    // 238 is 119, so their centres stand at 290 - 9 - 119 = 162 and 290 + 9 + 119 = 418. Just the
    // second one plays the select sound.
    const Case cases[] = {
        {"", {{"Fine", {290, 80}, {492, 96}, false}}},
        {"Sure", {{"Fine", {290 - 9 - 119, 80}, {238, 94}, false}, {"Sure", {290 + 9 + 119, 80}, {238, 94}, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        AlertView::create()->showWithButtons("Title", "Body", "Fine", c.second, {});
        advance(1);
        for (std::size_t index = 0; index < c.buttons.size(); ++index) {
            const Button& expected = c.buttons[index];
            const Node* caption = labelUnder(find<AlertView>(), expected.caption);
            ASSERT_NE(caption, nullptr) << expected.caption;
            // The caption is a direct child of its button, so the button is reached through the
            // parent. A layer put between the two would make this cast give null.
            const auto* button = dynamic_cast<const MyMenuItem*>(caption->getParent());
            ASSERT_NE(button, nullptr) << expected.caption;
            EXPECT_EQ(button->getTag(), static_cast<int>(index)) << expected.caption;
            EXPECT_EQ(button->getPosition(), expected.position) << expected.caption;
            EXPECT_EQ(button->getContentSize(), expected.size) << expected.caption;
            EXPECT_EQ(button->isSelectSound(), expected.selectSound) << expected.caption;
        }
        find<AlertView>()->close();
        settle();
    }
}

TEST_F(PopupsTest, AnImagePopupsOkTakesASecondTapAndItsAnswersHaveTheirOwnSizes) {
    const std::string_view hint = "images/common_alert_icon_hint.png";
    CommonImagePopup::create("Title", "Body", hint)->open();
    advance(1);
    // The popup has a single OK, found by its caption, and the button around it is the caption's
    // parent.
    const auto* ok = dynamic_cast<const MyMenuItem*>(labelUnder(find<PopupBaseLayer>(), "OK")->getParent());
    ASSERT_NE(ok, nullptr);
    // The single OK may be pressed again, while the two answers checked below may not.
    EXPECT_TRUE(ok->isRepeatable());
    find<PopupBaseLayer>()->close();
    settle();

    // The first is wider than its button less 20, and still at its own size.
    CommonImagePopup::createWithTwoButtons("Title", "Body", hint, "Not now, thank you", "Yes", {})->open();
    advance(1);
    // Each answer has its own font size, although both captions stand at the same point of their
    // buttons.
    for (const auto& [words, size] : {std::pair{"Not now, thank you", 28.0f}, std::pair{"Yes", 32.0f}}) {
        const auto* caption = dynamic_cast<const Label*>(labelUnder(find<PopupBaseLayer>(), words));
        ASSERT_NE(caption, nullptr) << words;
        EXPECT_FLOAT_EQ(caption->getTTFConfig().fontSize, size) << words;
        EXPECT_EQ(caption->getPosition(), Vec2(120, 52)) << words;
        // The static cast is not checked at run time. It relies on the caption's parent being a
        // MyMenuItem.
        EXPECT_FALSE(static_cast<const MyMenuItem*>(caption->getParent())->isRepeatable()) << words;
    }
}

TEST_F(PopupsTest, ATitleWiderThanFiveHundredStandsAtItsOwnSize) {
    const std::string_view title = "A title that runs on a good deal wider than this";
    // Makers rather than popups, so each popup is created in its own pass, right before it is
    // opened.
    const std::pair<std::function<PopupBaseLayer*()>, Vec2> popups[] = {
        {[&] { return CommonImagePopup::create(title, "Body", "images/common_alert_icon_hint.png"); }, {286, 534}},
        {[&] { return VPGetPopup::create(title, "Body"); }, {286, 545}},
    };
    for (const auto& [make, position] : popups) {
        PopupBaseLayer* popup = make();
        ASSERT_NE(popup, nullptr);
        popup->open();
        advance(1);
        const auto* heading = dynamic_cast<const Label*>(labelUnder(popup, title));
        ASSERT_NE(heading, nullptr);
        // Guards the test itself: with a title of 500 or less, the size check would pass without
        // showing anything.
        ASSERT_GT(heading->getContentSize().width, 500);
        EXPECT_FLOAT_EQ(heading->getTTFConfig().fontSize, 32) << position.y;
        EXPECT_EQ(heading->getPosition(), position);
        popup->close();
        settle();
    }
}

TEST_F(PopupsTest, TheNameAndTheSpendingQuestionHoldTheirTextsAtTheirOwnSizesInEveryLanguage) {
    // Where one text is expected to stand in its parent and at what size. The text is named by
    // key, so the same row serves each language.
    struct Figure {
        std::string_view key;
        Vec2 position;
        float fontSize;
        int price = -1; ///< Filled into the text where it is not -1.
    };
    // Both button captions have the point 118, 51, because each is placed inside its own button.
    const Figure naming[] = {
        {"name_popup_title", {286, 525}, 32},   {"name_popup_desc", {286, 426}, 28},
        {"name_popup_caution", {286, 230}, 23}, {"name_popup_caution_2", {286, 200}, 23},
        {"name_popup_cancel", {118, 51}, 28},   {"name_popup_ok", {118, 51}, 28},
    };
    const Figure spending[] = {
        {"common_confirm_popup_title", {286, 479}, 32},
        {"candy_confirm_popup_desc", {283, 345}, 30, 5},
        {"common_confirm_popup_own_num", {251, 214}, 28},
        {"common_cancel", {119, 48}, 28},
        {"common_yes", {119, 48}, 28},
    };
    // The spans only refer to the arrays above and do not own them, so those arrays have to live
    // as long as this list.
    const std::pair<std::function<PopupBaseLayer*()>, std::span<const Figure>> popups[] = {
        {[] { return addToPopupLayer(NamePopup::create()); }, naming},
        {[] { return addToPopupLayer(CandyConfirmPopup::create(5)); }, spending},
    };
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        // Picked before the popup is made and before the expected words are looked up, so both
        // sides use the same language.
        LanguageUtils::setPickedLanguage(language.language);
        for (const auto& [make, figures] : popups) {
            PopupBaseLayer* popup = make();
            for (const Figure& figure : figures) {
                // The description takes the price 5 in its placeholder, the same number
                // CandyConfirmPopup was created with. The other texts are used as they are.
                const std::string words =
                    figure.price < 0 ? text(figure.key, "") : format(text(figure.key, ""), figure.price);
                const auto* label = dynamic_cast<const Label*>(labelUnder(popup, words));
                ASSERT_NE(label, nullptr) << figure.key << " " << language.stringFile;
                EXPECT_EQ(label->getPosition(), figure.position) << figure.key << " " << language.stringFile;
                EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, figure.fontSize)
                    << figure.key << " " << language.stringFile;
            }
            popup->close();
            settle();
        }
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(PopupsTest, TheOwnedCountAndItsIconStandSideBySideInTheLanguagesOrder) {
    E::getInstance()->setCandy(12);
    for (const Language language : {Language::English, Language::Japanese}) {
        LanguageUtils::setPickedLanguage(language);
        addToPopupLayer(CandyConfirmPopup::create(5))->show({});
        settle();
        const Node* count = labelUnder(find<CandyConfirmPopup>(), "12");
        ASSERT_NE(count, nullptr);
        // This is a copy of the child list. The icon found below is an iterator into it, so it has
        // to stay in scope.
        const auto row = count->getParent()->getChildren();
        const auto icon = std::ranges::find_if(row, [](const Node* node) { return dynamic_cast<const Sprite*>(node); });
        ASSERT_NE(icon, row.end());
        // In the window's coordinates, which the row's own position leads to.
        const auto inWindow = [row = count->getParent()](const Node* node) {
            rill::Rect box = node->getBoundingBox();
            // A child's box is given in the row's space. The row's position less its anchor offset
            // is the row's lower left corner, so a child at x 0 in a row whose corner is at 304
            // comes out at 304. Scale and rotation of the row are not taken into account.
            box.origin += row->getPosition() - row->getAnchorPointInPoints();
            return box;
        };
        const rill::Rect number = inWindow(count);
        const rill::Rect picture = inWindow(*icon);
        // In English the number comes first, in Japanese the icon. The measurements below are the
        // same for both once the two are put in order.
        const bool countFirst = language != Language::Japanese;
        const rill::Rect& first = countFirst ? number : picture;
        const rill::Rect& second = countFirst ? picture : number;
        EXPECT_FLOAT_EQ(first.getMinX(), 304) << static_cast<int>(language);
        EXPECT_FLOAT_EQ(second.getMinX() - first.getMaxX(), 5) << static_cast<int>(language);
        // The row is exactly as wide as its content: number, gap of 5 and picture.
        EXPECT_FLOAT_EQ(count->getParent()->getContentSize().width, number.size.width + picture.size.width + 5);
        EXPECT_FLOAT_EQ((first.getMinY() + first.getMaxY()) / 2, 214);
        EXPECT_FLOAT_EQ((second.getMinY() + second.getMaxY()) / 2, 214);
        find<CandyConfirmPopup>()->close();
        settle();
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(PopupsTest, EachSoundSwitchShowsAndSavesItsOwnSetting) {
    // With this one off, the other switch is the one showing "ON", which lets the tap below find
    // it by its caption.
    SystemData().setBgmEnable(0);
    SoundSettingPopup::create()->open();
    settle();
    tapText("ON");
    EXPECT_EQ(SystemData().getSeEnable(), 0);
    // Both are off now, so the caption can no longer tell which switch to press.
    EXPECT_FALSE(shows("ON"));
    // This switch is pressed by its point on screen. It must turn its own setting to 1 and leave
    // the other at 0.
    tap({578, 672});
    EXPECT_EQ(SystemData().getBgmEnable(), 1);
    EXPECT_EQ(SystemData().getSeEnable(), 0);
}

TEST_F(PopupsTest, ASoundSwitchWhosePictureCannotBeReadIsLeftOutAndTheOtherRowsStay) {
    namespace fs = std::filesystem;
    allowMissingResources();
    // The same bundle, less the switch's "on" picture.
    const fs::path bundle = rill::FileUtilsApple::getBundleRoot();
    std::string missing;
    std::ifstream names(bundle / "names.txt");
    // Each line of the list pairs the name a file is stored under with its logical path. The
    // stored name is needed, because that is what the folder contains.
    for (std::string stored, logical; names >> stored >> logical;)
        if (logical == "images/home_menu_setting_popup_btn_on.png")
            missing = stored;
    // Without this the copy below would be complete and the test would look at an ordinary popup.
    ASSERT_FALSE(missing.empty());
    const rill::test::TempFolder other;
    // Folders are recreated and files are linked instead of copied. The iterator gives a folder
    // before its contents, so the place for each link already exists.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(bundle)) {
        const fs::path relative = fs::relative(entry.path(), bundle);
        if (entry.is_directory())
            fs::create_directories(other.path() / relative);
        else if (relative != fs::path(missing))
            fs::create_symlink(entry.path(), other.path() / relative);
    }
    rill::FileUtilsApple::setBundleRoot(other.path());
    // A texture already in memory would be used without reading the file, and the missing picture
    // would go unnoticed.
    rill::Director::getInstance()->getTextureCache()->removeAllTextures();

    SoundSettingPopup::create()->open();
    settle();
    EXPECT_NE(find<SoundSettingPopup>(), nullptr);
    // No switch is left in the popup, yet the row's text stays and OK still closes it.
    EXPECT_EQ(find<SettingToggleButton>(), nullptr);
    EXPECT_TRUE(shows(text("system_settings_sound_se", "")));
    tapText("OK");
    settle();
    EXPECT_EQ(find<SoundSettingPopup>(), nullptr);
    // The real bundle comes back before the temporary folder goes out of scope, and the cache is
    // emptied again so that nothing loaded from that folder remains.
    rill::FileUtilsApple::setBundleRoot(bundle.string());
    rill::Director::getInstance()->getTextureCache()->removeAllTextures();
}

// Starts each test with the name popup already on screen, a known name saved and a server address
// that cannot answer. The answers the popup gives are collected in the order they come.
class NamePopupTest : public ScreenTest {
protected:
    NamePopupTest() {
        // Saved before the popup is made, so that the field starts out with this name.
        B::getInstance()->saveName("Pickle");
        Settings::current().serverUrl = "http://127.0.0.1:1"; // Nothing listens there.
        auto* popup = NamePopup::create();
        // Showing only hands over the callback; the popup reaches the screen through the popup
        // layer.
        popup->showWithCallback([this](bool stored) { results_.push_back(stored); });
        addToPopupLayer(popup);
        settle();
    }

    // True for a stored name, false for Cancel. Closing with the back key or failing to reach a
    // verdict adds nothing.
    std::vector<bool> results_;
};

TEST_F(NamePopupTest, ABadNameIsRefusedAndCancelSaysSo) {
    // "Thirteen-long" has 13 characters, one more than allowed. The line break in the last name is
    // refused with a different complaint.
    for (const auto& [name, complaint] :
         {std::pair("", "1 to 12"), std::pair("Thirteen-long", "1 to 12"), std::pair("A\nB", "can't be used")}) {
        // The name is handed over directly instead of being typed. The back key then closes the
        // complaint alone, so the name popup can be found again on the next pass.
        find<NamePopup>()->validateName(name);
        EXPECT_TRUE(shows(complaint)) << name;
        pressBack();
        settle();
    }
    tapText("Cancel");
    settle();
    // The single entry comes from Cancel; the refused names reported nothing to the caller.
    EXPECT_EQ(results_, std::vector{false});
    EXPECT_EQ(find<NamePopup>(), nullptr);
    EXPECT_EQ(B::getInstance()->getName(), "Pickle");
}

TEST_F(NamePopupTest, TheBackKeyClosesWithoutAnAnswer) {
    pressBack();
    settle();
    EXPECT_EQ(find<NamePopup>(), nullptr);
    EXPECT_TRUE(results_.empty());
}

TEST_F(NamePopupTest, WithoutAVerdictNothingIsSavedAndOkWorksAgain) {
    // Goes from no network to a network whose server does not answer and back again. The second
    // and third pass also show that OK can be pressed after a failure.
    for (const bool reachable : {false, true, false}) {
        NetworkUtil::overrideReachable(reachable);
        tapText("OK");
        // How long the attempt takes to fail is not fixed, so this waits for the alert to be up
        // and the HudLayer to be gone before going on.
        ASSERT_TRUE(stepUntil([] { return find<AlertView>() && !find<HudLayer>(); }));
        pressBack();
        settle();
    }
    // A failed attempt is not an answer, so the caller hears neither true nor false.
    EXPECT_TRUE(results_.empty());
}

TEST_F(NamePopupTest, AnEmptiedFieldSavesTheDefaultNameUnasked) {
    // Made before the tap, because it has to be listening when the name is saved.
    const EventLog events{notif::kBramfinNameHasChanged};
    find<rill::ui::EditBox>()->openKeyboard();
    // One backspace for each of the six letters of "Pickle".
    for (int letter = 0; letter < 6; ++letter)
        pressBackspace();
    tapText("OK");
    // Checked right after the tap with no time passing, so the default name is stored within the
    // press and does not wait for the server.
    EXPECT_EQ(B::getInstance()->getName(), text("bramfin_data_tollop_default_name"));
    EXPECT_EQ(results_, std::vector{true});
    EXPECT_EQ(events.names().size(), 1);
}

} // namespace
} // namespace bramfin::test
