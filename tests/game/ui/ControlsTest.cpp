/*
 * Puts the game's buttons, menus, labels, badges, pagers, text box and help popup on a simulated
 * screen and checks what a player would see or set off. A test places a control, sends it touches
 * or direct calls, lets frames pass with step, advance or settle, and then reads counters raised
 * by callbacks or the properties of nodes. Time moves only as far as a test moves it, so the order
 * of touches, clock and frames is part of what is checked. Some state is shared beyond a single
 * control: the loading pictures hang on the current scene under fixed tags, and the help texts
 * follow the picked language.
 */
#include "engine/renderer/TextureCache.h"
#include "engine/scene/MenuItemSprite.h"
#include "game/base/LanguageUtils.h"
#include "game/base/WallClock.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/controls/LoadingAnimation.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/controls/PageScrollView.h"
#include "game/ui/controls/SettingToggleButton.h"
#include "game/ui/controls/TouchableSprite.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/talk/TextBox.h"
#include "game/ui/tutorial/TutorialPopup.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

using ControlsTest = ScreenTest;

// The counter tells the story: touch down and up makes it 1, the next tap is swallowed, and only
// after resetActivated does a further tap make it 2. Buttons that must fire repeatedly are wrapped
// in repeatable in other tests.
TEST_F(ControlsTest, AButtonFiresOnceUntilItIsArmedAndShrinksUnderTheFinger) {
    int taps = 0;
    auto* button = place(screen(), greenButton("Go", [&] { ++taps; }), kScreenCenter);
    step();
    touchDown(kScreenCenter);
    EXPECT_FLOAT_EQ(button->getScale(), 0.94f);
    touchUp(kScreenCenter);
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    tap(button);
    EXPECT_EQ(taps, 1);
    button->resetActivated();
    tap(button);
    EXPECT_EQ(taps, 2);
}

// Each menu gets buttons of its own from the lambda, because a node can have only one parent and a
// button shared by two menus would spoil the comparison.
TEST_F(ControlsTest, AMenuOfItemsTakesThemUpToTheFirstNullInTheirOrder) {
    const auto item = [] { return greenButton("Go", [] {}); };
    MenuItemFile* a[] = {item(), item(), item()};
    MenuItemFile* b[] = {item(), item()};
    MenuItemFile* c[] = {item(), item()};
    // The first menu is given no null at all, the second ends with one, and the third has one in
    // the middle, so c[1] is dropped. The last two are empty, yet must still be menus and not
    // null.
    const struct {
        MenuEx* menu;
        std::vector<MenuItemFile*> items;
    } cases[] = {
        {MenuEx::createWithItems(a[0], a[1], a[2]), {a[0], a[1], a[2]}},
        {MenuEx::createWithItems(b[0], b[1], nullptr), {b[0], b[1]}},
        {MenuEx::createWithItems(c[0], nullptr, c[1]), {c[0]}},
        {MenuEx::createWithItems(nullptr), {}},
        {MenuEx::create(), {}},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [menu, items] = cases[index];
        ASSERT_NE(menu, nullptr) << index;
        const auto& children = menu->getChildren();
        // The sizes must agree before the loop below indexes both lists. With c, for example, one
        // child is expected although two buttons were passed.
        ASSERT_EQ(children.size(), items.size()) << index;
        for (std::size_t at = 0; at < items.size(); ++at) {
            EXPECT_EQ(children.at(at), items[at]) << index;
            // The draw order equals the place in the argument list: 0, 1, 2.
            EXPECT_EQ(children.at(at)->getLocalZOrder(), static_cast<int>(at)) << index;
        }
    }
    EXPECT_EQ(c[1]->getParent(), nullptr) << "what follows a null is left out";
}

TEST_F(ControlsTest, AnInvisibleTapAreaIsTwoClearPicturesOfItsImage) {
    int taps = 0;
    rill::MenuItemSprite* area = createInvisibleMenuItem("images/home_header_tips.png", [&] { ++taps; });
    // Both states are checked, since a selected picture that was left visible would flash up under
    // the finger.
    for (const Node* image : {area->getNormalImage(), area->getSelectedImage()}) {
        const auto* picture = dynamic_cast<const Sprite*>(image);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getOpacity(), 0);
        // Opacity 0 hides the picture but its size stays that of the image.
        EXPECT_EQ(picture->getContentSize(), sprite("images/home_header_tips.png")->getContentSize());
    }
    // Calls the item directly, without a touch, so this checks the callback and not where the area
    // lies.
    area->activate();
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, AFingerThatStraysNoLongerTapsEvenIfItReturns) {
    int taps = 0;
    // The window is 400 high and the content 1000, so part of the content lies outside the window.
    // With the list at (200, 400), the window covers y from 400 to 800.
    auto* list = place(screen(), ScrollViewEx::create({400, 400}), {200, 400});
    list->setContentSize({400, 1000});
    auto* menu = place(list, MenuEx::create(), {});
    // The tie goes both ways: the menu knows the node that bounds its touches, and the list knows
    // the menu inside it.
    menu->touchAreaNode = list;
    list->setMenu(menu);
    for (const float y : {200, 500})
        place(menu, repeatable(greenButton("Go", [&] { ++taps; })), {200, y});
    // Counts the call and turns the change down: taps is 0 before each touch, so ++taps gives 1,
    // and 1 < 0 is false. That is why the switch is still on at the end, although it was tapped.
    const auto refuse = [&](bool) { return ++taps < 0; };
    const auto* toggle = place(screen(), SettingToggleButton::create(refuse), {400, 200});
    EXPECT_TRUE(toggle->isOn()) << "a new switch shows on";
    step();

    // The first target is the list's lower button, (200, 400) + (200, 200), and the second is the
    // switch. Both must follow the same rule.
    for (const Vec2 target : {Vec2(400, 600), Vec2(400, 200)}) {
        // A stray of 8 points still counts as a tap and one of 12 does not. The finger is back on
        // the target before it lifts, so the control has to remember the stray and cannot judge by
        // the last position alone.
        for (const auto& [stray, fired] : {std::pair(8.0f, 1), std::pair(12.0f, 0)}) {
            taps = 0;
            touchDown(target);
            touchMove(target + Vec2(stray, 0));
            touchMove(target);
            touchUp(target);
            EXPECT_EQ(taps, fired) << stray << " at " << target.y;
        }
    }
    EXPECT_TRUE(toggle->isOn());
    // That button stands at (200, 400) + (200, 500) = (400, 900), above the window's top at 800.
    // The last round left taps at 0, so any call would show.
    tap({400, 900}); // The second button, outside the list's window.
    EXPECT_EQ(taps, 0);
}

TEST_F(ControlsTest, TheOutlineBehindALabelIsAThinCopyOfItDrawnUnderItsLetters) {
    // The width of the outline follows the font size, 1 at 24 and 3 at 50, and not the 5 that the
    // label itself was given below. Only the colour of the label's own outline is carried over.
    for (const auto& [fontSize, outline] : {std::pair(24.0f, 1), std::pair(50.0f, 3)}) {
        SCOPED_TRACE(fontSize);
        Label* label = bodyLabel("Ab\ncd", fontSize, {10, 20, 30});
        label->setAlignment(rill::TextHAlignment::RIGHT, rill::TextVAlignment::CENTER);
        label->setTextColor({200, 100, 50, 255});
        label->enableOutline({62, 104, 12, 255}, 5);
        place(screen(), LabelUtil::addOutlineBehind(label), kScreenCenter);
        std::vector<const Label*> copies;
        // Children that are no labels are passed over, so the count of one below speaks of copies
        // alone.
        for (const Node* child : label->getChildren())
            if (const auto* copy = dynamic_cast<const Label*>(child))
                copies.push_back(copy);
        ASSERT_EQ(copies.size(), 1U);
        const Label* copy = copies.front();
        EXPECT_EQ(copy->getString(), label->getString());
        // A negative order draws the copy before its parent, which keeps the outline beneath the
        // letters.
        EXPECT_EQ(copy->getLocalZOrder(), -1);
        // With both position and anchor at zero, the copy's lower left corner lies on the label's,
        // so the two texts cover each other.
        EXPECT_EQ(copy->getPosition(), Vec2::ZERO);
        EXPECT_EQ(copy->getAnchorPoint(), Vec2::ZERO);
        EXPECT_EQ(copy->getTTFConfig().fontSize, fontSize);
        EXPECT_EQ(copy->getTTFConfig().outlineSize, outline);
        EXPECT_EQ(copy->getEffectColor(), Color4B(62, 104, 12, 255));
        EXPECT_EQ(copy->getHorizontalAlignment(), rill::TextHAlignment::RIGHT);
        // The node's colour and the text's colour are separate values, and both have to reach the
        // copy: (10, 20, 30) from bodyLabel and (200, 100, 50) from setTextColor.
        EXPECT_EQ(copy->getColor(), rill::Color3B(10, 20, 30));
        EXPECT_EQ(copy->getTextColor(), Color4B(200, 100, 50, 255));
        // Opacity must pass through the label to its copy, or a label that fades out would leave
        // its outline behind.
        EXPECT_TRUE(label->isCascadeOpacityEnabled() && copy->isCascadeOpacityEnabled());
    }
}

TEST_F(ControlsTest, ABadgeShowsItsCountOrAnExclamationAndANewIconIsAsLargeAsItsWord) {
    // A count of 0 hides the badge and its number, though the text is still set to "0". A count of
    // 3 shows both.
    for (const int count : {0, 3}) {
        SCOPED_TRACE(count);
        BadgeSprite* badge = place(screen(), BadgeSprite::create(count), kScreenCenter);
        ASSERT_NE(badge, nullptr);
        const auto* number = dynamic_cast<const Label*>(badge->getChildren().front());
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(badge->isVisible(), count > 0);
        EXPECT_EQ(number->isVisible(), count > 0);
        EXPECT_EQ(number->getString(), std::to_string(count));
        EXPECT_EQ(number->getTTFConfig().fontSize, 20);
        EXPECT_EQ(number->getPosition(), badge->getContentSize().center());

        // In the round with 0 the badge is hidden at this point, so the exclamation has to bring
        // back the badge as well as the label. It also sits one point lower than a number does.
        badge->showExclamation();
        EXPECT_TRUE(badge->isVisible() && number->isVisible());
        EXPECT_EQ(number->getString(), "!");
        EXPECT_EQ(number->getPosition(), badge->getContentSize().center() - Vec2(0, 1));
    }

    NewIcon* icon = place(screen(), NewIcon::create(26, true), kScreenCenter);
    const Label* word = labelSaying(icon, "NEW");
    ASSERT_NE(word, nullptr);
    // The icon takes its size from the word, so that whoever lays it out can reckon with the
    // text's real extent.
    EXPECT_EQ(icon->getContentSize(), word->getContentSize());
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(word->getTextColor(), Color4B(255, 255, 255, 255));
    EXPECT_EQ(word->getEffectColor(), Color4B(251, 81, 41, 255));
    EXPECT_EQ(word->getTTFConfig().outlineSize, 4);
    advance(0.5f);
    EXPECT_NEAR(word->getScale(), 1.2f, 0.01f) << "the word swells, inside a node that does not";
    EXPECT_EQ(icon->getScale(), 1);
}

TEST_F(ControlsTest, ASecondFingerOutsideATouchableSpriteLeavesTheFirstOnesTap) {
    // Counts the touches that end while the sprite is pressed.
    struct Counting : TouchableSprite {
        int taps = 0;
        void onTouchEnded(rill::Touch* touch, rill::Event* event) override {
            // Read before the base handler runs, while the state left by the earlier touches still
            // stands. The bool adds 0 or 1, so an end without a press is not counted.
            taps += isPressed();
            TouchableSprite::onTouchEnded(touch, event);
        }
    };
    auto* picture = rill::make<Counting>();
    ASSERT_TRUE(picture->initWithFile("images/common_icon_coin.png"));
    place(screen(), picture, kScreenCenter);
    step();
    touchDown(kScreenCenter, 0);
    // The last argument tells the fingers apart: finger 1 comes and goes while finger 0 is still
    // down on the picture.
    touchDown({20, 20}, 1);
    touchUp({20, 20}, 1);
    EXPECT_EQ(picture->getColor(), rill::Color3B::WHITE) << "a touch outside whitens";
    touchUp(kScreenCenter, 0);
    // The press of finger 0 outlived the other one's release, and that release did not count as a
    // tap.
    EXPECT_EQ(picture->taps, 1);
}

TEST_F(ControlsTest, AMenuTiedToAnAreaThatIsNoScrollViewStillLetsAStrayingFingerGo) {
    int taps = 0;
    auto* area = place(screen(), Node::create(), {200, 400});
    area->setContentSize({400, 400});
    auto* menu = place(area, MenuEx::create(), {});
    // A plain node takes the place of the scroll view, so the limit between 8 and 12 points must
    // not depend on the list's own handling of touches.
    menu->touchAreaNode = area;
    place(menu, repeatable(greenButton("Go", [&] { ++taps; })), {200, 200});
    step();
    // Asked of the node in world coordinates, as touches are given on the screen while the
    // button's place is given inside the area.
    const Vec2 target = area->convertToWorldSpace({200, 200});
    for (const auto& [stray, fired] : {std::pair(8.0f, 1), std::pair(12.0f, 0)}) {
        taps = 0;
        touchDown(target);
        touchMove(target + Vec2(stray, 0));
        touchMove(target);
        touchUp(target);
        EXPECT_EQ(taps, fired) << stray;
    }
}

TEST_F(ControlsTest, ThePopupsCloseButtonSaysSoInCreamOnBrownAndSoundsAsACancel) {
    auto* close = place(screen(), MenuItemFile::createCloseButton([] {}), kScreenCenter);
    EXPECT_EQ(close->getContentSize(), Size(200, 76));
    // False picks the other sound, the one for cancelling, over the sound of a selection.
    EXPECT_FALSE(close->isSelectSound());
    const Label* caption = nullptr;
    for (Node* child : close->getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child))
            caption = label;
    }
    ASSERT_NE(caption, nullptr);
    // The button is 200 x 76, so its middle is (100, 38) and the caption sits one point above it.
    EXPECT_EQ(caption->getPosition(), Vec2(100, 39));
    EXPECT_FLOAT_EQ(caption->getTTFConfig().fontSize, 24);
    EXPECT_EQ(caption->getTextColor(), Color4B(255, 247, 224, 255));
    EXPECT_EQ(caption->getEffectColor(), Color4B(141, 73, 15, 255));
    EXPECT_EQ(caption->getTTFConfig().outlineSize, 4);
    EXPECT_EQ(caption->getHorizontalAlignment(), rill::TextHAlignment::LEFT);
}

TEST_F(ControlsTest, TheLoadingLoopsFillTheirFramesAboveTheMiddle) {
    // These must equal the tags under which LoadingAnimation adds its nodes to the scene, as the
    // test has no other hold on them.
    constexpr int kFishTag = 12345;
    constexpr int kHeroTag = 12346;
    // Looks the node up anew on each call, because showing and hiding replace what hangs on the
    // scene.
    const auto shown = [](int tag) { return currentScene()->getChildByTag(tag); };
    // The cache hands out one texture for a path, so comparing pointers tells which size's first
    // frame the fish is showing.
    const auto firstPicture = [](std::string_view size) {
        return rill::Director::getInstance()->getTextureCache()->addImage(
            format("images/common_loading_bramfin_%s_1.png", size));
    };
    // The last row is the value 0, which has to fall back to the pictures of the normal size.
    const struct {
        GrowthType kind;
        const char* size;
    } kinds[] = {{GrowthType::Normal, "normal"},
                 {GrowthType::Mini, "mini"},
                 {GrowthType::Micro, "micro"},
                 {static_cast<GrowthType>(0), "normal"}};
    for (const auto& [kind, size] : kinds) {
        LoadingAnimation::showHeroWithFish(kind);
        ASSERT_NE(shown(kHeroTag), nullptr);
        const auto* fish = dynamic_cast<const Sprite*>(shown(kFishTag));
        ASSERT_NE(fish, nullptr);
        // In the design's points: the frames of 70 x 100 and 70 x 70 screen points, centred 31 to the left and 54
        // up, and 30 to the right and 37 up.
        EXPECT_EQ(shown(kHeroTag)->getBoundingBox(), Rect(426 - 62 - 70, 568 + 108 - 100, 140, 200)) << size;
        // Worked out for x: the middle is 426 + 60 = 486, less half the width of 140, which gives
        // 416. For y it is 568 + 74 - 70 = 572.
        EXPECT_EQ(fish->getBoundingBox(), Rect(426 + 60 - 70, 568 + 74 - 70, 140, 140)) << size;
        EXPECT_EQ(fish->getTexture(), firstPicture(size)) << size;
        // One call takes away the hero and also the fish that was shown with it.
        LoadingAnimation::hideHero();
        EXPECT_EQ(shown(kHeroTag), nullptr);
        EXPECT_EQ(shown(kFishTag), nullptr);
    }

    LoadingAnimation::showHero();
    // Alone, the hero stands in the middle at x 426, without the shift to the left that makes room
    // for the fish, and at the same height as before.
    EXPECT_EQ(shown(kHeroTag)->getBoundingBox(), Rect(426 - 70, 568 + 108 - 100, 140, 200));
    LoadingAnimation::hideHero();
    LoadingAnimation::showFish();
    LoadingAnimation::showFish();
    // A fish on its own moves to the hero's height, 108 above the middle, where beside the hero it
    // was 74.
    EXPECT_EQ(shown(kFishTag)->getBoundingBox(), Rect(426 - 70, 568 + 108 - 70, 140, 140));
    LoadingAnimation::hideFish();
    EXPECT_EQ(shown(kFishTag), nullptr) << "one shown twice is taken away by one hide";
}

TEST_F(ControlsTest, APagerRestsOnWholePages) {
    auto* pager = place(screen(), PageScrollView::create({600, 600}), {126, 200});
    pager->setDirection(PageScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(pager->getPageSize(), rill::Size(0, 0)) << "the owner gives it";
    pager->setPageSize({600, 600});
    // 1800 / 600 makes three pages, numbered 0 to 2. Page n rests at an offset of -600 * n.
    pager->setContentSize({1800, 600});
    pager->pagingEnabled = true;
    // A swipe over frames, each of which takes its time on the wall clock.
    const auto swipe = [&](float dx, int frames, std::int64_t microseconds = 16'667) {
        return [=, this] {
            // Begins half the way to one side, so the swipe is centred on x 426: for -110 it runs
            // from 481 to 371.
            const Vec2 from{426 - dx / 2, 500};
            touchDown(from);
            for (int frame = 1; frame <= frames; ++frame) {
                touchMove(from + Vec2(dx * static_cast<float>(frame) / static_cast<float>(frames), 0));
                // The clock moves with each frame, so 6 frames last 100,002 microseconds and 30
                // last 500,010. The first is a flick and the second is not.
                WallClock::advanceMicroseconds(microseconds);
                step();
            }
            touchUp(from + Vec2(dx, 0));
        };
    };
    // The steps build on one another: each starts on the page where the one before came to rest,
    // the first on page 0. The last two ask for pages 3 and 4, beyond the end, and must stop at
    // page 2.
    const std::pair<Callback, int> steps[] = {
        {swipe(-110, 6), 1},
        {swipe(-110, 30), 1},  // Too slow for a flick, and too short for a page.
        {swipe(-580, 120), 2}, // Slow, but far.
        {swipe(-110, 6), 2},   // There is no further page.
        {swipe(580, 6), 1},    // A flick turns one page, however long.
        {swipe(-110, 1, 250'000), 1},
        {swipe(-110, 1, 249'999), 2}, // Under a quarter of a second.
        {swipe(110, 1, 249'999), 1},
        {[&] {
             // One notch of scrolling turns back from page 1 to page 0.
             scroll({426, 500}, 1);
         },
         0},
        {[&] { pager->scrollToPage(3, true); }, 2},
        {[&] { pager->scrollToPage(4, true); }, 2},
    };
    for (const auto& [input, page] : steps) {
        input();
        // Lets the turning page settle, so that the next step starts from rest.
        advance(1.5f);
        ASSERT_NEAR(pager->getContentOffset().x, -600 * page, 1) << "step " << &input - &steps[0].first;
        EXPECT_EQ(pager->getCurrentPage(), page);
    }
}

TEST_F(ControlsTest, APagerThatCoastsComesToRestOnAWholePage) {
    struct Case {
        bool coasts;
        bool bounces;
        int page;
    };
    // Without bounces the rows stand at both of their bounds already, and that ends the coast at once.
    for (const auto& [coasts, bounces, page] : {Case{false, true, 0}, Case{true, true, 1}, Case{true, false, 0}}) {
        auto* pager = place(screen(), PageScrollView::create({600, 600}), {126, 200});
        pager->setDirection(PageScrollView::Direction::HORIZONTAL);
        pager->setPageSize({600, 600});
        pager->setContentSize({1800, 600});
        pager->pagingEnabled = true;
        pager->setBounceable(bounces);
        pager->setDecelerationEnabled(coasts);
        const Vec2 from{626, 500};
        touchDown(from);
        for (int frame = 1; frame <= 30; ++frame) {
            touchMove(from - Vec2(400.0f * static_cast<float>(frame) / 30, 0));
            WallClock::advanceMicroseconds(16'667);
            step();
        }
        touchUp(from - Vec2(400, 0));
        advance(3);
        EXPECT_NEAR(pager->getContentOffset().x, -600.0f * static_cast<float>(page), 1) << coasts << bounces;
        EXPECT_EQ(pager->getCurrentPage(), page) << coasts << bounces;
        // The next case puts its pager in the same place, so this one must not stay there to take
        // its touches.
        pager->removeFromParent();
    }
}

TEST_F(ControlsTest, ATapCompletesTheLineAndTheNextGoesOnOnce) {
    // Counts how often a text has been shown in full, whether by a tap or by waiting.
    struct Listener : TextBoxDelegate {
        void onAllTextShown() override { ++lines; }
        int lines = 0;
    } listener;
    auto* box = place(screen(), TextBox::createDefault(), {426, 198});
    box->setDelegate(&listener);
    int read = 0;
    // The first text's callback shows a second one with the same words but no name, and only that
    // one's callback raises read.
    box->showText("Mayor", "Same again.", [&] { box->showText("", "Same again.", [&] { ++read; }); });
    // Six frames are too few for the whole text, so the tap that follows completes it instead of
    // going on.
    step(6);
    box->onTapped();
    EXPECT_EQ(listener.lines, 1);
    EXPECT_TRUE(shows("Mayor"));

    box->onTapped();
    step(6);
    EXPECT_FALSE(shows("Mayor"));
    // The same words start afresh: letter 0 is already there, while letter 9, the n of "again", is
    // still clear.
    EXPECT_EQ(find<MyLabel>()->getLetter(0)->getOpacity(), 255);
    EXPECT_EQ(find<MyLabel>()->getLetter(9)->getOpacity(), 0);
    // This time nobody taps, and the text reaches its end by itself.
    advance(1);
    EXPECT_EQ(listener.lines, 2);
    // The first tap goes on and the second finds nothing left to do, so the callback runs once.
    box->onTapped();
    box->onTapped();
    EXPECT_EQ(read, 1);
}

TEST_F(ControlsTest, AScriptsLineTooWideForTheWindowIsMadeSmallerAndNotBroken) {
    auto* box = place(screen(), TextBox::createDefault(), {426, 198});
    // One line break makes two written lines. Wrapping to the box must give more than that, and
    // keeping the written lines exactly two.
    const std::string line = "A line of a script that is far too long for any window\nand its second line";
    box->showText("", line);
    // Kept as the yardstick for the smaller size that the same text gets below.
    const float wrappedSize = find<MyLabel>()->getRenderingFontSize();
    EXPECT_GT(find<MyLabel>()->getStringNumLines(), 2);

    box->keepWrittenLines();
    box->showText("", line);
    EXPECT_EQ(find<MyLabel>()->getStringNumLines(), 2);
    EXPECT_LT(find<MyLabel>()->getRenderingFontSize(), wrappedSize);
    EXPECT_LE(find<MyLabel>()->getContentSize().width, box->getContentSize().width);
}

TEST_F(ControlsTest, EveryPageOfHelpHasItsPictureAndItsWords) {
    for (const Language language : {Language::English, Language::Japanese}) {
        // Set before the pages are fetched, so that the checks cover the words of both languages.
        LanguageUtils::setPickedLanguage(language);
        for (const int type :
             {0, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14, 16, 17, 18, 21, 23, 25, 26, 27, 29, 30, 31, 32, 33, 34, 39}) {
            const auto pages = getTutorialPages(static_cast<TutorialPopupType>(type));
            EXPECT_FALSE(pages.empty()) << type;
            for (const TutorialPage& page : pages) {
                EXPECT_NE(Sprite::create(page.picture), nullptr);
                // A percent sign left over would mean a placeholder that was never filled in.
                EXPECT_EQ(page.detail.find('%'), std::string::npos) << page.detail;
            }
        }
    }
}

TEST_F(ControlsTest, HelpTurnsBothWaysAndClosesAfterItsLastPage) {
    const auto pages = getTutorialPages(TutorialPopupType::Recap);
    bool closed = false;
    TutorialPopup::create(TutorialPopupType::Recap)->open([&] { closed = true; });
    // The popup has to finish opening before its buttons are tapped.
    settle();
    tapText("Next");
    tapText("Next");
    EXPECT_TRUE(shows(pages[2].detail));
    // The back key turns one page back, from 2 to 1, and does not close the popup. The button then
    // goes from 1 to 0.
    pressBack();
    tapText("Back");
    EXPECT_TRUE(shows(pages[0].detail));
    tapText("Next");
    tapText("Next");
    EXPECT_FALSE(closed);
    // On the last page the button reads OK, and only this tap runs the callback.
    tapText("OK");
    EXPECT_TRUE(closed);
}

} // namespace
} // namespace bramfin::test
