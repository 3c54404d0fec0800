/*
 * Tests sharing from the photo button to the saved file, the clipboard text, the alert and the
 * share count. Most tests build a header, popup or share button on the test screen, press it and
 * then read those results; others call SNSManager or SNSBridge directly or post the share
 * notifications themselves. Outcomes travel as notifications: kSNSShare carries a result code,
 * which becomes kSNSShareSuccess or kSNSShareFailed. The tests share singletons for language,
 * texts and achievements, and several of them depend on a share start being marked before an
 * outcome arrives.
 */
#include "engine/platform/Device.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Notifications.h"
#include "game/base/WallClock.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/fish/B.h"
#include "game/platform/SNSBridge.h"
#include "game/services/web/WebAddress.h"
#include "game/ui/controls/MyMenuItem.h"
#include "game/ui/gauges/CommonStatusHeader.h"
#include "game/ui/gauges/PlayerGageBase.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/share/CommonShareButton.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ScreenShotPopup.h"
#include "game/ui/share/ShareImages.h"
#include "game/ui/share/ShareTextManager.h"
#include "tests/support/ScreenTest.h"

#include <filesystem>
#include <fstream>

namespace bramfin::test {
namespace {

namespace fs = std::filesystem;

class SharingTest : public ScreenTest {
protected:
    // The error_code overload gives an end iterator when the folder does not exist, so before the
    // first save the list is empty instead of an exception being thrown. The order of the paths is
    // unspecified.
    std::vector<std::string> savedPictures() const {
        std::error_code noFolder;
        std::vector<std::string> paths;
        for (const auto& entry : fs::directory_iterator(picturesFolder() + "Bramfin", noFolder))
            paths.push_back(entry.path());
        return paths;
    }

    static int shareCount() {
        return AchievementManager::getInstance()->getAchievement(achievement::kShares)->getCount();
    }

    // Taps the header's photo button twice; one popup must come of it, as
    // APhotoCanBeSharedAgainAndCountsOnce checks. Each call places another header on the screen. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void takePhoto() {
        place(screen(), CommonStatusHeader::create(), {});
        tap({434, 1066});
        tap({434, 1066});
        ASSERT_TRUE(stepUntil([] { return find<ScreenShotPopup>(); }));
        advance(0.6f);
    }

    /// The sprite that a node of the popup shows at a point of its window.
    template <class T = Sprite>
    static T* nodeAt(Vec2 position) {
        T* found = nullptr;
        // Positions are compared as each node holds them, relative to its own parent. A popup must
        // be open, since the result of find is used directly. Returning true ends the walk at the
        // first match.
        find<ScreenShotPopup>()->enumerateChildren("//.*", [&](Node* node) {
            if (auto* typed = dynamic_cast<T*>(node); typed && node->getPosition().distance(position) < 0.01f)
                found = typed;
            return found != nullptr;
        });
        return found;
    }

    /// A picture file of that size.
    std::string pictureOf(Size size) {
        // Four bytes a pixel, all 200, so 8 x 8 takes 256 bytes. The file name holds only the
        // size: asking for the same size again writes the same path.
        const auto width = static_cast<int>(size.width), height = static_cast<int>(size.height);
        const std::vector<std::uint8_t> pixels(4 * width * height, 200);
        rill::Image image;
        image.initWithRawData(pixels, width, height);
        const std::string path = game_.folder().path(format("picture-%dx%d.png", width, height));
        image.saveToFile(path, false);
        return path;
    }

    // Waits for an alert, checks its words and closes it with the back key. The words are only
    // EXPECTed, so a wrong text is reported and the alert still goes away, leaving the screen
    // usable for the next step.
    void dismissAlertSaying(std::string_view words) {
        ASSERT_TRUE(stepUntil([] { return find<AlertView>(); }));
        EXPECT_TRUE(shows(words)) << words;
        pressBack();
        settle();
    }
};

TEST_F(SharingTest, ARetirementPictureCriesTheNameAtItsOwnSizeAndKeepsItsDecorationsFromAPopup) {
    B::getInstance()->saveName("ブラムフィンぎ");
    const std::pair<Language, const char*> cases[] = {{Language::Japanese, "images/share_bramfin_copyright.png"},
                                                      {Language::French, "images/share_bramfin_copyright_fr.png"}};
    for (const auto& [language, notice] : cases) {
        SCOPED_TRACE(notice);
        LanguageUtils::setPickedLanguage(language);
        // The picture is built anew in each round, after the language is picked, because the
        // notice it carries depends on that language.
        const RefPtr picture = rill::make<RandomEventRetireShareImageBase>(
            &RandomEventRetireShareImageBase::initWithFile, std::string_view("images/share_bramfin_bg.png"));
        ASSERT_NE(picture, nullptr);
        Label* cry = nullptr;
        const Sprite* rights = nullptr;
        // One walk finds both nodes: the first label met is the cry, and the notice is known by
        // its position alone. Returning false keeps the walk going until both had their chance.
        picture->enumerateChildren("//.*", [&](Node* node) {
            if (auto* label = dynamic_cast<Label*>(node); label && !cry)
                cry = label;
            if (const auto* image = dynamic_cast<const Sprite*>(node); image && image->getPosition() == Vec2(614, 16))
                rights = image;
            return false;
        });
        ASSERT_TRUE(cry && rights);
        // The texture cache hands out one texture for a file, so equal pointers prove that the
        // picture shows this language's notice.
        EXPECT_EQ(rights->getTexture(), rill::Director::getInstance()->getTextureCache()->addImage(notice));
        EXPECT_EQ(cry->getPosition(), Vec2(115, 188));
        EXPECT_EQ(cry->getRotation(), 25);
        EXPECT_EQ(cry->getTTFConfig().fontSize, 15) << "a long name is not shrunk";
        // The brown is set as the text colour, while the node's own colour, which would tint it
        // further, stays white.
        EXPECT_EQ(cry->getTextColor(), Color4B(140, 72, 14, 255));
        EXPECT_EQ(cry->getColor(), rill::Color3B::WHITE);

        const Node* decorations = cry->getParent();
        EXPECT_EQ(decorations->getLocalZOrder(), 100);
        // Popup mode hides the node that holds the cry, and with it everything below that node,
        // but not the picture itself.
        picture->forPopupMode();
        EXPECT_FALSE(decorations->isVisible());
        EXPECT_TRUE(picture->isVisible());
    }
}

TEST_F(SharingTest, ASharedTextIsTheSentenceWithTheFishsNameThenTheHashtagAndTheShortAddress) {
    const std::string name = B::getInstance()->getName();
    const std::string tail = " #Bramfin " + WebAddress::of("/r/");
    // Each row is the sentence without its tail. The hashtag text therefore carries the hashtag
    // twice: "#Bramfin" and then " #Bramfin " with the address.
    const std::pair<std::string, std::string> cases[] = {
        {ShareTextManager::getInstance()->getFishingText(), "Look what took the bait. Meet " + name + "!"},
        {ShareTextManager::getInstance()->getGeneralText(), "I raise jumping fish now. It's going well."},
        {ShareTextManager::getInstance()->getRandomEvent5Text(),
         name + " took a chance. The chance took " + name + "."},
        {ShareTextManager::getInstance()->getHashtagText(), "#Bramfin"},
        {ShareTextManager::getInstance()->getUrlText(), "Play it here:"},
    };
    for (const auto& [shared, sentence] : cases)
        EXPECT_EQ(shared, sentence + tail);
}

TEST_F(SharingTest, APhotoCanBeSharedAgainAndCountsOnce) {
    // A name with a percent sign and a format letter shows that the name is put in as plain text:
    // the clipboard must still read "100%s" at the end.
    B::getInstance()->saveName("100%s");
    takePhoto();
    // takePhoto tapped twice, yet only one popup may stand in the layer.
    EXPECT_EQ(screen()->getPopupLayer()->getChildrenCount(), 1);
    for (int time = 0; time < 2; ++time) {
        tapText("Share");
        dismissAlertSaying("pictures/Bramfin");
    }
    // Both rounds write a file of their own, but they belong to one photo, so the count rises
    // once.
    EXPECT_EQ(savedPictures().size(), 2);
    EXPECT_EQ(shareCount(), 1);
    EXPECT_TRUE(rill::Device::getClipboardText().starts_with("A day in Weirmouth with 100%s. #Bramfin "));
}

TEST_F(SharingTest, TheHeaderStandsItsGaugeAndSilentPhotoButtonInPlaceAndSharesTheTextItIsGiven) {
    auto* header = place(screen(), CommonStatusHeader::create(), {});
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getShareText(), ShareTextManager::getInstance()->getScreenshotText());
    const PlayerGageBase* gauge = nullptr;
    const MyMenuItem* photo = nullptr;
    // Each pointer keeps the first node of its type, and returning false lets the walk reach the
    // other one.
    header->enumerateChildren("//.*", [&](Node* node) {
        gauge = gauge ? gauge : dynamic_cast<const PlayerGageBase*>(node);
        photo = photo ? photo : dynamic_cast<const MyMenuItem*>(node);
        return false;
    });
    ASSERT_TRUE(gauge && photo);
    EXPECT_EQ(gauge->getParent(), header);
    EXPECT_EQ(gauge->getPosition(), Vec2(248, 1072));
    EXPECT_EQ(photo->getPosition(), Vec2(434, 1066));
    // With its parent at zero, the button's position is also its place in the header, which is why
    // the tap below uses the same numbers.
    EXPECT_EQ(photo->getParent()->getPosition(), Vec2::ZERO);
    EXPECT_FALSE(photo->isSoundEnabled());
    EXPECT_TRUE(photo->isRepeatable());

    // Set before the photo is taken, so that the popup shares these words in place of the default
    // screenshot text.
    header->setShareText("Our own words");
    EXPECT_EQ(header->getShareText(), "Our own words");
    tap({434, 1066});
    ASSERT_TRUE(stepUntil([] { return find<ScreenShotPopup>(); }));
    advance(0.6f);
    tapText("Share");
    dismissAlertSaying("pictures/Bramfin");
    EXPECT_TRUE(rill::Device::getClipboardText().starts_with("Our own words"));
}

TEST_F(SharingTest, TheSharedWordsLoseTheirEscapesAndTheFinishedShareIsAnnounced) {
    const EventLog events{notif::kSNSShare};
    // A percent sign with two hex digits, in either case, becomes a byte: %C3%A9 gives é. Where
    // two digits do not follow, as in "% s", "%s " or a final "%2", the text stays as it is. A
    // backslash followed by n becomes a line break, as does %0A.
    const std::pair<std::string, std::string> cases[] = {
        {"Caf%C3%A9 %e2%99%a5", "Café ♥"},
        {"100% sure, 50%s and 9%", "100% sure, 50%s and 9%"},
        {"two\\nlines%0Aand%2", "two\nlines\nand%2"},
    };
    for (const auto& [words, pasted] : cases) {
        ASSERT_TRUE(SNSBridge::showActivitySheet(words.c_str(), pictureOf({8, 8}).c_str()));
        EXPECT_EQ(rill::Device::getClipboardText(), pasted) << words;
    }
    // One notification for each call, already there when the call returns, since no frame is
    // stepped in between. The last one carries -1, the code that counts as a success.
    EXPECT_EQ(events.names().size(), std::size(cases));
    EXPECT_EQ(events.last("result").asInt(), -1);
}

TEST_F(SharingTest, AnotherPhotoShowsTheNewPictureAndNotTheOldOne) {
    takePhoto();
    // Holding the first texture keeps its memory in use. Were it freed, the second photo's texture
    // could land at the same address and the comparison of pointers would mean nothing.
    const RefPtr<rill::Texture2D> first(nodeAt({300, 402})->getTexture());
    pressBack();
    settle();
    takePhoto();
    EXPECT_NE(nodeAt({300, 402})->getTexture(), first.get());
    EXPECT_EQ(screen()->getPopupLayer()->getChildrenCount(), 1);
}

TEST_F(SharingTest, APhotoIsShrunkOnlyWhereItIsLargerThanItsFrame) {
    // The frame is 454 a side, and the longer side decides: 1136 high gives 454 / 1136, about 0.4,
    // and 1000 wide gives 0.454. A picture of exactly 454, or a smaller one, keeps scale 1 and is
    // not enlarged.
    for (const auto& [size, scale] : {std::pair(Size(640, 1136), 454.0f / 1136), std::pair(Size(400, 300), 1.0f),
                                      std::pair(Size(454, 454), 1.0f), std::pair(Size(1000, 200), 0.454f)}) {
        ScreenShotPopup::create(pictureOf(size), "Look!", "screen_shot")->open();
        settle();
        Sprite* photo = nodeAt({300, 402});
        ASSERT_NE(photo, nullptr);
        EXPECT_FLOAT_EQ(photo->getScale(), scale) << size.width << " x " << size.height;
        pressBack();
        settle();
    }

    // What is not a picture leaves the frame empty, and the buttons in their places.
    allowMissingResources();
    // An empty path and a path without a file must both end the same way: no sprite at the photo's
    // place, while both buttons stand.
    for (const std::string& path : {std::string(), game_.folder().path("missing.png")}) {
        ScreenShotPopup::create(path, "Look!", "screen_shot")->open();
        settle();
        EXPECT_EQ(nodeAt({300, 402}), nullptr);
        EXPECT_NE(nodeAt<MyMenuItem>({169, 85}), nullptr);
        EXPECT_NE(nodeAt<MyMenuItem>({434, 85}), nullptr);
        pressBack();
        settle();
    }
}

TEST_F(SharingTest, AButtonOfThePopupAnswersOnceATenthOfASecond) {
    ScreenShotPopup::create(pictureOf({400, 300}), "Look!", "screen_shot")->open();
    settle();
    // The button's origin in world coordinates plus half its size gives the point to tap. It is
    // worked out once, so that both taps hit the same spot with nothing between them.
    const Vec2 share = nodeAt<MyMenuItem>({169, 85})->convertToWorldSpace({});
    const Vec2 middle = share + nodeAt<MyMenuItem>({169, 85})->getContentSize().center();
    tap(middle);
    tap(middle);
    advance(0.2f);
    EXPECT_EQ(savedPictures().size(), 1);
    // Back closes the alert and leaves the popup open. By now more than a tenth of a second has
    // gone by, so the next tap on Share is answered.
    pressBack();
    settle();
    tapText("Share");
    advance(0.2f);
    EXPECT_EQ(savedPictures().size(), 2);
}

TEST_F(SharingTest, ThePopupStandsWhereItIsDrawnAndHearsAShareOutcomeBeforeItIsShown) {
    auto* popup = ScreenShotPopup::create(pictureOf({400, 300}), "Look!", "screen_shot");
    // The popup is never opened, so no parent holds it. This reference keeps it alive through the
    // frames that the alerts below take.
    const rill::RefPtr<ScreenShotPopup> kept(popup);
    const auto labelAt = [popup](std::string_view words) -> const Label* {
        const Label* found = nullptr;
        popup->enumerateChildren("//.*", [&](Node* node) {
            const auto* label = dynamic_cast<const Label*>(node);
            // A label inside another label is passed over, so that the position read belongs to
            // the outer one, which is placed in the window or the button.
            if (label && label->getString() == words && !dynamic_cast<const Label*>(node->getParent()))
                found = label;
            return found != nullptr;
        });
        return found;
    };
    const struct {
        std::string words;
        float fontSize;
        Vec2 at; ///< In the window, or in the button for a caption.
    } figures[] = {
        {"Photo", 34, {301, 769}},
        {text("screen_shot_popup_desc", ""), 28, {301, 694}},
        {text("sns_share_l", ""), 26, {0, 0}},
        {text("screen_shot_popup_save", ""), 26, {0, 0}},
    };
    for (const auto& [words, fontSize, at] : figures) {
        SCOPED_TRACE(words);
        const Label* label = labelAt(words);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getTTFConfig().fontSize, fontSize);
        // {0, 0} marks a caption, which has to stand in the middle of its button; other figures
        // have a fixed place in the window.
        if (at != Vec2())
            EXPECT_EQ(label->getPosition(), at);
        else
            EXPECT_EQ(label->getPosition(), label->getParent()->getContentSize().center());
    }

    // A button that was used is armed again by the share's outcome even while the popup is not on the screen.
    MyMenuItem* save = nullptr;
    // Save is found by its place, (434, 85), and activated directly below, because a popup that is
    // not on the screen cannot be tapped.
    popup->enumerateChildren("//.*", [&](Node* node) {
        if (auto* button = dynamic_cast<MyMenuItem*>(node); button && node->getPosition() == Vec2(434, 85))
            save = button;
        return save != nullptr;
    });
    ASSERT_NE(save, nullptr);
    save->activate();
    dismissAlertSaying("has been saved");
    // No outcome has been posted since the first use, so this activation does nothing and the
    // number of files stays at one.
    save->activate();
    EXPECT_EQ(savedPictures().size(), 1);
    post(notif::kSNSShareSuccess);
    save->activate();
    dismissAlertSaying("has been saved");
    EXPECT_EQ(savedPictures().size(), 2);
}

TEST_F(SharingTest, EachShareStartCountsOnceAndStartsInTheSameSecondAreOne) {
    // Sets a known time, so that the shares below fall in one second until the clock is moved on
    // by hand.
    WallClock::set(1'700'000'000);
    const auto shareFromANewPopup = [&] {
        ScreenShotPopup::create(pictureOf({400, 300}), "Look!", "screen_shot")->open();
        settle();
        tapText("Share");
        dismissAlertSaying("clipboard");
        pressBack();
        settle();
    };
    // A share that no start was marked for: its picture goes out, but the count stays at zero.
    SNSManager::getInstance()->postImageFile(SNSType::ShareSheet, "Look!", pictureOf({10, 10}));
    settle();
    EXPECT_EQ(shareCount(), 0); // No share button was ever built.
    // Two popups, each with its own start in the same second, make one count. After the clock
    // moves by a second, the third popup makes it two.
    shareFromANewPopup();
    shareFromANewPopup();
    EXPECT_EQ(shareCount(), 1);
    WallClock::advance(1);
    shareFromANewPopup();
    EXPECT_EQ(shareCount(), 2);
}

TEST_F(SharingTest, TheShareSheetsReportIsCountedAndPassedOnAtTheNextFrame) {
    const EventLog events{notif::kSNSShareSuccess, notif::kSNSShareFailed};
    // With a start marked, a success would be counted. The zero after the ignored results thus
    // comes from the results and not from a missing start.
    SNSManager::getInstance()->markShareStart();
    for (const int ignored : {0, 1, 42})
        post(notif::kSNSShare, rill::ValueMap{{"result", rill::Value(ignored)}});
    // A report without any result is ignored like the unknown codes.
    post(notif::kSNSShare);
    settle();
    EXPECT_TRUE(events.names().empty());
    EXPECT_EQ(shareCount(), 0);

    post(notif::kSNSShare, rill::ValueMap{{"result", rill::Value(-1)}});
    // The count rises within the post itself, but the success notice waits for the next frame: the
    // log is empty before step() and holds one name after it.
    EXPECT_EQ(shareCount(), 1);
    EXPECT_TRUE(events.names().empty());
    step();
    EXPECT_EQ(events.names(), std::vector<std::string>{notif::kSNSShareSuccess});

    // 9999 stands for a failure here: the user sees an alert, the failed notice goes out and the
    // count stays at one.
    post(notif::kSNSShare, rill::ValueMap{{"result", rill::Value(9999)}});
    dismissAlertSaying("could not be shared");
    EXPECT_EQ(events.names().back(), notif::kSNSShareFailed);
    EXPECT_EQ(shareCount(), 1);
}

TEST_F(SharingTest, TheFlashEndsWithTheNoticeThatThePhotoIsTaken) {
    int notices = 0;
    listen(screen(), notif::kSavedScreenShot, [&] { ++notices; });
    takePhoto();
    // takePhoto has already let 0.6 seconds pass. With this half second more the flash must be
    // over, and its notice must have come exactly once.
    advance(0.5f);
    EXPECT_EQ(notices, 1);
    for (const Node* child : currentScene()->getChildren())
        EXPECT_EQ(dynamic_cast<const rill::LayerColor*>(child), nullptr) << "the flash is still there";
}

TEST_F(SharingTest, AShareButtonSavesForAChild) {
    // The adult comes first, because becomeChild() changes the player for the rest of the test.
    for (const bool child : {false, true}) {
        if (child)
            becomeChild();
        // The picture is named without its ending, and the button picks the file: "_ios.png" for
        // an adult, plain ".png" for a child.
        auto* button =
            CommonShareButton::create("images/league_result_btn_share", true, [] {})->setLabel({60, 40}, 24, true);
        const std::string file =
            child ? "images/league_result_btn_share.png" : "images/league_result_btn_share_ios.png";
        EXPECT_EQ(static_cast<Sprite*>(button->getNormalImage())->getTexture(), sprite(file)->getTexture()) << file;
        Label* label = nullptr;
        for (Node* node : button->getChildren())
            label = label ? label : dynamic_cast<Label*>(node);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), child ? "Save" : "Share");
        // The place given to setLabel, (60, 40), holds for an adult only; a child's "Save" stands
        // in the middle of the button.
        EXPECT_LT(label->getPosition().distance(child ? button->getContentSize().center() : Vec2(60, 40)), 0.01f);
        EXPECT_EQ(label->getTTFConfig().fontSize, 24);
        EXPECT_TRUE(button->isRepeatable());
        // Pressed and disabled looks are the picture darkened to 166 of 255, about 65 percent.
        for (const Node* look : {button->getSelectedImage(), button->getDisabledImage()})
            EXPECT_EQ(look->getColor(), rill::Color3B(166, 166, 166));
    }
}

TEST_F(SharingTest, AShareCaptionStandsClearOfTheMarkAndInsideItsButtonInEveryLanguage) {
    struct Button {
        std::string_view picture;
        Vec2 position;
        float fontSize;
        // The x at which the mark in the picture ends. The caption has to begin at least 4 beyond
        // it, so at 43 or more for an edge of 39.
        float markEdge;
    };
    const Button buttons[] = {
        {"images/league_result_btn_share", {92, 28}, 22, 39},
        {"images/retire_window_btn_share", {100, 32}, 24, 39},
        {"images/fullscreen_rankup_btn_share", {92, 29}, 22, 41},
    };
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        LanguageUtils::setPickedLanguage(language.language);
        for (const Button& shape : buttons) {
            SCOPED_TRACE(format("%s %s", std::string(shape.picture).c_str(), std::string(language.stringFile).c_str()));
            // The caption is placed first and fitted afterwards, since keepCaptionClearOf works on
            // the label that setLabel made.
            auto* button = CommonShareButton::create(shape.picture, true, [] {})
                               ->setLabel(shape.position, shape.fontSize)
                               ->keepCaptionClearOf(shape.markEdge);
            const Label* caption = nullptr;
            for (const Node* node : button->getChildren())
                caption = caption ? caption : dynamic_cast<const Label*>(node);
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->getString(), text("common_share", ""));
            const rill::Rect box = caption->getBoundingBox();
            // Spanish is held to a looser rule: its caption need not clear the mark, only stay
            // within the button's left edge.
            const bool centred = language.language == Language::Spanish;
            EXPECT_GE(box.getMinX(), centred ? 0 : shape.markEdge + 4) << "a little air beside the mark";
            EXPECT_LT(box.getMaxX(), button->getContentSize().width);
            // Fitting may shrink the letters but may not enlarge them.
            EXPECT_LE(caption->getTTFConfig().fontSize, shape.fontSize);
            if (language.language == Language::English || language.language == Language::German) {
                EXPECT_FLOAT_EQ(caption->getTTFConfig().fontSize, shape.fontSize)
                    << "a caption that fits keeps its size";
            }
        }
    }
    // The loop leaves its last language picked, so English is put back.
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(SharingTest, AChildOnlySaves) {
    becomeChild();
    // A known text in the clipboard, so that the last check can tell whether a child's save wrote
    // to it.
    rill::Device::setClipboardText("untouched");
    takePhoto();
    EXPECT_FALSE(shows("Share"));
    // With Share gone, the one button stands at x 301 and not at the 169 or 434 of the pair.
    EXPECT_NE(nodeAt<MyMenuItem>({301, 85}), nullptr);
    SNSManager::getInstance()->postBramfinImage("Look!", "new_pattern");
    dismissAlertSaying("has been saved");
    EXPECT_EQ(savedPictures().size(), 1);
    EXPECT_EQ(rill::Device::getClipboardText(), "untouched");
}

TEST_F(SharingTest, APictureWiderThanTheScreenIsSavedWhole) {
    Sprite* picture = sprite("images/share_bramfin_bg.png");
    // The white piece hangs on the picture from x 900. The saved width of 964 is that offset plus
    // the 64 that the piece adds.
    place(picture, sprite("images/fullscreen_getzelkie_white.png"), {900, 0}, anchor::kBottomLeft);
    SNSManager::getInstance()->postImage(picture, "Look!", "random_event_retire");
    dismissAlertSaying("clipboard");

    rill::Image saved;
    ASSERT_TRUE(saved.initWithImageFile(savedPictures().at(0)));
    EXPECT_EQ(saved.getWidth(), 964);
    // Four bytes a pixel, so 4 * 950 is the first byte of pixel 950 in the first row, inside the
    // white piece. Pixel 10 lies on the background and must be darker, which shows that the
    // picture was not simply filled with white.
    EXPECT_EQ(saved.getData()[4 * 950], 255);
    EXPECT_LT(saved.getData()[4 * 10], 255);
}

TEST_F(SharingTest, AFailureIsReportedAndNotCounted) {
    // The folder's path ends in a slash, so parent_path() only takes the slash away and names the
    // folder itself. With a plain file there, the Bramfin folder cannot be made and saving fails.
    std::ofstream(fs::path(picturesFolder()).parent_path()) << "a file in the folder's place";
    // The start is marked so that a success would count; the zero below is then due to the
    // failure.
    SNSManager::getInstance()->markShareStart();
    SNSManager::getInstance()->postBramfinImage("Look!", "new_pattern");
    dismissAlertSaying("could not be shared");
    EXPECT_EQ(shareCount(), 0);
}

TEST_F(SharingTest, ThePicturesFolderIsTheOneThatTheDesktopNames) {
    const std::string home = game_.folder().path("home");
    // Both variables could name a folder or a settings file elsewhere. Without them, the answer
    // depends on HOME alone, which points into the test's own folder.
    unsetenv("XDG_PICTURES_DIR");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", home.c_str(), 1);
    // Made beforehand, because an ofstream does not create the folders on its path. The settings
    // file itself is still absent, so the first save falls back to Pictures.
    fs::create_directories(home + "/.config");
    std::ofstream(home + "/photo.png") << "picture";
    EXPECT_EQ(SNSBridge::saveImage(home + "/photo.png").value().folder, "~/Pictures/Bramfin");

    // The settings file is read again for the second save. Its comment line is skipped, $HOME is
    // replaced, and the space in the quoted name is kept.
    std::ofstream(home + "/.config/user-dirs.dirs") << "# Folders\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n";
    EXPECT_EQ(SNSBridge::saveImage(home + "/photo.png").value().folder, "~/Meine Bilder/Bramfin");
}

} // namespace
} // namespace bramfin::test
