/*
 * Drives an edit box with simulated keys, taps, pastes and compositions and compares what its
 * delegate hears. The fixture is the delegate: it appends each notice to one log, so a single
 * string checks both the texts and their order. Its constructor ends with a tap on the box, so
 * each test starts in the middle of editing, with "began " logged. Tests of the box at rest press
 * Enter first. Looks are checked by reading pixels along one row, where text is lit against black.
 */
#include "engine/widgets/EditBox.h"

#include "engine/events/IMEDispatcher.h"
#include "engine/platform/Device.h"
#include "engine/text/Label.h"
#include "engine/widgets/Scale9Sprite.h"
#include "tests/support/EngineFonts.h"
#include "tests/support/EngineTest.h"

namespace rill::ui {
namespace {

using enum EventKeyboard::KeyCode;

class EditBoxTest : public test::EngineTest, public EditBoxDelegate {
protected:
    // Both points lie inside the box, near its ends. With a short text, a tap there puts the caret
    // before the first or after the last character.
    static constexpr Vec2 kLeftEnd{204, 500};
    static constexpr Vec2 kRightEnd{590, 500};

    EditBoxTest() : box_(show(EditBox::create({400, 60}, Scale9Sprite::create()))) {
        box_->setPosition(400, 500);
        box_->setFontName(test::kFontFile);
        box_->setInputMode(EditBox::InputMode::SINGLE_LINE);
        box_->setDelegate(this);
        step();
        tap(kRightEnd);
    }
    ~EditBoxTest() override {
        // The pointer is null once the delegate has removed the box; otherwise the box must not
        // keep a delegate that is being destroyed.
        if (box_)
            box_->setDelegate(nullptr);
    }

    void editBoxEditingDidBegin(EditBox*) override { log_ += "began "; }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log_ += text + ' '; }
    void editBoxEditingDidEnd(EditBox*) override {
        log_ += "ended ";
        // Clears the pointer before the removal, so nothing in the fixture can reach the box
        // afterwards.
        if (removeAtEnd_)
            std::exchange(box_, nullptr)->removeFromParent();
    }
    void editBoxReturn(EditBox*) override { log_ += "return "; }

    void paste(const std::string& text) {
        Device::setClipboardText(text);
        simulate::pressPaste();
        step();
    }

    void compose(std::string_view text) {
        simulate::composeText(text);
        step();
    }

    bool isLit(float fromX, float toX) {
        step();
        for (float x = fromX; x < toX; ++x)
            if (pixelAt({x, 495}).r > 0)
                return true;
        return false;
    }

    EditBox* box_;
    std::string log_;
    bool removeAtEnd_ = false;
};

// Backspace takes the whole fish, not a part of its encoding, and the paste loses its line break:
// "c" becomes "xyc". After Enter the box no longer listens, so "lost" leaves no trace.
TEST_F(EditBoxTest, EditsAtTheCaretInWholeCharacters) {
    typeText("a🐟c");
    pressKey(LeftArrow);
    pressBackspace();
    pressKey(Home);
    pressKey(Delete);
    paste("x\ny");
    tap(kRightEnd);
    typeText(">");
    tap(kLeftEnd);
    typeText("<");
    pressKey(Enter);
    typeText("lost");
    EXPECT_EQ(log_, "began a🐟c ac c xyc xyc> <xyc> ended return ");
}

// The paste of four is refused whole and logs nothing. The committed text replaces the
// composition, and the fish needs two of the three places: 1 + 1 + 2 = 4, so it is dropped and
// "魚釣" stays. The numeric mode filters only new input: "x" is refused, "7" fills the last place,
// "8" finds none, and "." fits again after the backspace.
TEST_F(EditBoxTest, RefusesALongPasteAndCutsACompositionBetweenCharacters) {
    box_->setMaxLength(3);
    paste("abcd");
    compose("さかな");
    typeText("魚釣🐟");
    box_->setInputMode(EditBox::InputMode::NUMERIC);
    typeText("x");
    typeText("7");
    typeText("8");
    pressBackspace();
    typeText(".");
    EXPECT_EQ(log_, "began 魚釣 魚釣7 魚釣 魚釣. ");
}

// With the caret between "a" and "b", committing "xy" makes "axyb", which is cut to "axy": the "b"
// is lost, not the new letters. The text is then full, so "z" is refused.
TEST_F(EditBoxTest, ACompositionCutsTheWholeTextToItsFirstCharacters) {
    box_->setMaxLength(3);
    typeText("ab");
    pressKey(LeftArrow);
    compose("か");
    typeText("xy");
    typeText("z");
    EXPECT_EQ(log_, "began ab axy ") << "the cut falls after the caret";
}

// Setting an equal text keeps the caret after "a", hence "a-bc"; a different text puts it at the
// end, hence "xyz". Neither call is logged, as only typing reports a change.
TEST_F(EditBoxTest, TheSameTextAgainLeavesTheCaretWhereItIs) {
    typeText("abc");
    pressKey(LeftArrow);
    pressKey(LeftArrow);
    box_->setText("abc");
    typeText("-");
    box_->setText("xy");
    typeText("z");
    EXPECT_EQ(box_->getText(), "xyz");
    EXPECT_EQ(log_, "began abc a-bc xyz ");
}

TEST_F(EditBoxTest, WhileTypingAPasswordStaysHiddenUntilAChangeOfModeStartsANewField) {
    using enum EditBox::InputFlag;
    using enum EditBox::InputMode;
    // Reads what the field would give out as its text, which is empty while it hides a password.
    const auto copied = [] { return IMEDispatcher::getInstance()->getAttachedDelegate()->getContentText(); };
    typeText("ab");
    box_->setInputFlag(PASSWORD);
    box_->setInputFlag(INITIAL_CAPS_WORD);
    EXPECT_EQ(copied(), "");
    box_->setInputMode(URL);
    EXPECT_EQ(copied(), "") << "another mode of one line keeps the field";
    box_->setInputMode(ANY);
    EXPECT_EQ(copied(), "ab") << "the new field takes the last flag alone";
    // The last flag before the mode changes is the password again, so the new one-line field
    // starts hidden.
    box_->setInputFlag(PASSWORD);
    box_->setInputFlag(SENSITIVE);
    box_->setInputFlag(PASSWORD);
    box_->setInputMode(NUMERIC);
    EXPECT_EQ(copied(), "");
}

// Hiding the box ends the editing that the constructor began, and opening the keyboard does not
// start it again.
TEST_F(EditBoxTest, AHiddenBoxTakesNoTyping) {
    box_->setVisible(false);
    box_->openKeyboard();
    typeText("a");
    EXPECT_FALSE(box_->isEditing());
    EXPECT_EQ(log_, "began ended return ");
}

TEST_F(EditBoxTest, ReturnStartsALineInTheMultilineMode) {
    box_->setInputMode(EditBox::InputMode::ANY);
    typeText("ab");
    pressKey(Enter);
    typeText("c");
    // The caret goes from after "c" to the same column in the line above, between "a" and "b".
    pressKey(UpArrow);
    typeText("-");
    step();
    pressKey(Back);
    EXPECT_EQ(box_->getText(), "a-b\nc");
    EXPECT_FALSE(box_->isEditing());
}

TEST_F(EditBoxTest, AClickElsewhereEndsTheEditingBeforeItActs) {
    Widget* button = show(Widget::create());
    button->setContentSize({100, 100});
    button->setPosition(100, 100);
    button->setTouchEnabled(true);
    button->addClickEventListener([this](Ref*) { log_ += "click"; });
    // The composition is still open when the tap comes; ending the editing commits it, so its text
    // is logged before "ended".
    compose("あ");
    tap({100, 100});
    EXPECT_EQ(log_, "began あ ended return click");
}

// The box is removed inside the notice that editing has ended, yet the return notice must still
// follow.
TEST_F(EditBoxTest, TheDelegateMayRemoveTheBox) {
    removeAtEnd_ = true;
    pressKey(Enter);
    step();
    EXPECT_EQ(log_, "began ended return ");
}

TEST_F(EditBoxTest, ShowsThePlaceholderOrTheTextAndKeepsThemInside) {
    pressKey(Enter);
    EXPECT_FALSE(isLit(200, 600));
    box_->setPlaceHolder("Your name");
    // The placeholder reaches past 280, while the narrow "I" below does not, so darkness there
    // shows that the placeholder has gone.
    EXPECT_TRUE(isLit(280, 600));
    box_->setText("I");
    EXPECT_FALSE(isLit(280, 600));

    tap(kRightEnd);
    typeText(std::string(20, 'W'));
    EXPECT_TRUE(isLit(560, 600));
    EXPECT_FALSE(isLit(100, 200) || isLit(600, 700));
    // The spaces push the wide letters to the left, which leaves the right part of the box dark.
    typeText(std::string(30, ' '));
    EXPECT_FALSE(isLit(400, 560)) << "the text scrolls after the caret";
}

// At rest the placeholder label has a font and colour of its own; while typing the field shows its placeholder in the
// text's font and in its own grey.
TEST_F(EditBoxTest, WhileTypingThePlaceholderIsTheFieldsOwn) {
    pressKey(Enter);
    box_->setPlaceHolder("Your name");
    box_->setPlaceholderFontColor(Color4B::RED);
    box_->setPlaceholderFontSize(20);
    struct Seen {
        bool red = false;
        bool grey = false;
        float right = 0;
    };
    const auto scan = [this] {
        step();
        Seen seen;
        for (float x = 200; x < 600; ++x) {
            const Color4B pixel = pixelAt({x, 500});
            // Red blended with black has no green at any strength, so the soft edges of the
            // letters count as red too.
            seen.red |= pixel.r > 0 && pixel.g == 0;
            seen.grey |= pixel.g > 0 && pixel.g == pixel.r;
            if (pixel.r > 0 || pixel.g > 0)
                seen.right = x;
        }
        return seen;
    };
    const Seen resting = scan();
    EXPECT_TRUE(resting.red && !resting.grey);
    tap(kRightEnd);
    const Seen typing = scan();
    EXPECT_TRUE(typing.grey && !typing.red);
    EXPECT_GT(typing.right, resting.right + 40) << "at the text's size of 40, not the placeholder's 20";
}

TEST_F(EditBoxTest, AtRestAPasswordShowsABulletPerByteAndTooLongATextTakesTheBoxSize) {
    pressKey(Enter);
    const auto rightmostLit = [this] {
        step();
        float right = 0;
        for (float x = 200; x < 852; ++x)
            if (pixelAt({x, 500}).r > 0)
                right = x;
        return right;
    };
    box_->setInputFlag(EditBox::InputFlag::PASSWORD);
    box_->setText("abc");
    const float threeBullets = rightmostLit();
    EXPECT_GT(threeBullets, 220);
    // This one character is three bytes in UTF-8, so it must look just like "abc".
    box_->setText("魚");
    EXPECT_EQ(rightmostLit(), threeBullets);
    box_->setText("ab");
    EXPECT_LT(rightmostLit(), threeBullets);

    box_->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_WORD);
    box_->setText(std::string(40, 'W'));
    EXPECT_GT(rightmostLit(), 550);
    // The label starts at 205 and is at most 400 wide, so it may end at 605, slightly past the
    // box.
    EXPECT_LE(rightmostLit(), 605) << "as wide as the box, from 5 in";
}

// The text label and the placeholder label stand on the box itself, above its field, at two thirds of a height of 60.
TEST_F(EditBoxTest, TheRestingLabelsStandOnTheBoxAndAShortTextKeepsItsOwnSize) {
    pressKey(Enter);
    ASSERT_EQ(box_->getChildrenCount(), 2u);
    for (Node* child : box_->getChildren()) {
        auto* label = dynamic_cast<Label*>(child);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getSystemFontSize(), 40);
        EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_EQ(label->getPosition(), Vec2(5, 30));
        EXPECT_EQ(label->getLocalZOrder(), 9999);
    }
    // The loop above has already shown that each child is a label, so the cast holds. The first
    // child is the one for the text.
    auto* text = static_cast<Label*>(box_->getChildren().front());
    box_->setText(std::string(40, 'W'));
    EXPECT_EQ(text->getDimensions(), Size(400, 60));
    box_->setText("W");
    // A size of zero lets the label follow its text again; otherwise the box size set for the long
    // text would remain.
    EXPECT_EQ(text->getDimensions(), Size()) << "a short text after a long one";
    EXPECT_LT(text->getContentSize().width, 100);
}

// The box spans 200 to 600 across and 470 to 530 up; with the margin of 4 a keyboard has to reach 466. Each case goes
// on from the one before it.
TEST_F(EditBoxTest, AKeyboardThatReachesTheBoxMovesTheViewByWhatItCovers) {
    struct Case {
        Rect keyboard;
        float scale;
        float adjust;
        const char* what;
    };
    // A keyboard up to 480 covers 480 - 466 = 14. At half size the foot is at 500 - 15 = 485 but
    // the margin stays 4, so one up to 490 covers 490 - 481 = 9. A keyboard that misses the box
    // leaves the last value, which is why the order of the cases matters.
    const Case cases[] = {
        {{}, 1, 0, "the desktop's own, empty and in the corner"},
        {{0, 0, 852, 480}, 1, 14, "over the foot of the box"},
        {{0, 0, 852, 400}, 1, 14, "short of it: no move, and the last height stays for the hiding"},
        {{0, 0, 852, 466}, 1, 0, "touching the margin"},
        {{0, 0, 852, 490}, 0.5f, 9, "under a box of half the size, whose foot is at 485"},
        {{600, 0, 100, 1000}, 0.5f, 9, "beside it"},
    };
    IMEDispatcher& dispatcher = *IMEDispatcher::getInstance();
    for (const Case& c : cases) {
        box_->setScale(c.scale);
        dispatcher.dispatchKeyboardWillShow({{}, c.keyboard, 0.25f});
        EXPECT_EQ(box_->getAdjustHeight(), c.adjust) << c.what;
        // Hiding the keyboard does not reset the height either.
        dispatcher.dispatchKeyboardWillHide({c.keyboard, {}, 0.25f});
        EXPECT_EQ(box_->getAdjustHeight(), c.adjust) << c.what;
    }
    EXPECT_EQ(log_, "began ") << "the keyboard's notices leave the typing alone";
}

} // namespace
} // namespace rill::ui
