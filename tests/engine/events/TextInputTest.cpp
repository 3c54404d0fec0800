/*
 * Checks which delegate holds the keyboard, how it is handed over, and which text and keys reach
 * the holder. A delegate joins the dispatcher's list when it is constructed and leaves it when it
 * dies, while attaching picks one of the list as the receiver of text. The delegates write marks
 * to a trace owned by the test, so the trace is declared before them and outlives them.
 */
#include "engine/director/GLView.h"
#include "engine/events/IMEDispatcher.h"
#include "engine/events/ScopedListener.h"
#include "engine/platform/Device.h"
#include "tests/support/EngineTest.h"

namespace rill {
namespace {

using KeyCode = EventKeyboard::KeyCode;

struct Field : IMEDelegate {
    explicit Field(std::string& trace) : trace(trace) {}

    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return letsGo; }
    void didAttachWithIME() override { trace += '['; }
    void didDetachWithIME() override { trace += ']'; }
    // Appending joins the pieces, so the checks hold whether a text arrives in one call or
    // several. The length decides how much is read.
    void insertText(const char* text, std::size_t length) override { trace.append(text, length); }
    void setMarkedText(std::string_view text) override { trace += "(" + std::string(text) + ")"; }
    void deleteBackward() override { trace += '<'; }
    void keyboardDidShow(const IMEKeyboardNotificationInfo&) override { trace += shown; }
    // Back makes the field detach itself from within the dispatcher's call, while other control
    // keys just leave a mark.
    void controlKey(KeyCode key) override {
        if (key == KeyCode::Back)
            detachWithIME();
        else
            trace += '*';
    }

    std::string& trace;
    bool letsGo = true;
    char shown = '^';
};

using TextInputTest = test::EngineTest;

TEST_F(TextInputTest, OneDelegateHoldsTheKeyboardUntilItLetsGoOrDies) {
    std::string trace;
    Field first(trace);
    {
        Field second(trace);
        first.letsGo = false;
        EXPECT_TRUE(first.attachWithIME());
        EXPECT_FALSE(second.attachWithIME());
        first.letsGo = true;
        EXPECT_TRUE(second.attachWithIME());
        EXPECT_FALSE(first.detachWithIME());
        // Both fields are in the list, so both write ^, although only the second is attached.
        director()->getGLView()->setIMEKeyboardState(true);
    }
    // The second field died while holding the keyboard. It writes no ], and the keyboard does not
    // fall back to the first field, so this text goes nowhere.
    typeText("lost");
    EXPECT_EQ(trace, "[][^^");
}

TEST_F(TextInputTest, TheListHoldsEachDelegateOnceAndARemovedOneIsLetGoUntold) {
    std::string trace;
    Field older(trace);
    Field newer(trace);
    older.shown = 'o';
    newer.shown = 'n';
    IMEDispatcher& dispatcher = *IMEDispatcher::getInstance();
    dispatcher.addDelegate(&older);
    dispatcher.addDelegate(nullptr);
    dispatcher.dispatchKeyboardDidShow({});
    // The newest hears it first; adding the older one again moved it nowhere.
    EXPECT_EQ(trace, "no");

    EXPECT_TRUE(older.attachWithIME());
    // The length is 1, so only a arrives. The null text and the zero length below deliver nothing.
    dispatcher.dispatchInsertText("ab", 1);
    dispatcher.dispatchInsertText(nullptr, 3);
    dispatcher.dispatchInsertText("c", 0);
    // Removing the attached delegate also clears the attachment, but without a call to
    // didDetachWithIME, so the trace has no ].
    dispatcher.removeDelegate(&older);
    dispatcher.removeDelegate(nullptr);
    EXPECT_EQ(dispatcher.getAttachedDelegate(), nullptr);
    dispatcher.dispatchInsertText("d", 1);
    dispatcher.dispatchKeyboardDidShow({});
    EXPECT_EQ(trace, "no[an");
    EXPECT_FALSE(older.attachWithIME());
}

TEST_F(TextInputTest, ADelegateThatDiesWhileTheLastOneLetsGoIsNotAttached) {
    struct Closer : Field {
        using Field::Field;
        // Destroys the delegate that is about to take over, in the middle of the handover.
        void didDetachWithIME() override { next.reset(); }
        std::unique_ptr<Field> next = std::make_unique<Field>(trace);
    };
    std::string trace;
    Closer first(trace);
    first.attachWithIME();
    // The raw pointer is taken before the call and dangles once the holder has let go, so the
    // dispatcher has to notice that the delegate has left the list.
    EXPECT_FALSE(IMEDispatcher::getInstance()->attachDelegateWithIME(first.next.get()));
    EXPECT_FALSE(IMEDispatcher::getInstance()->getAttachedDelegate());
}

TEST_F(TextInputTest, TheAttachedDelegateIsAskedToLetGoBeforeTheNewOneIsAskedToTakeOver) {
    struct Asked : IMEDelegate {
        Asked(std::string& trace, char name, bool willing) : trace(trace), name(name), willing(willing) {}
        bool canAttachWithIME() override { return note('+'); }
        bool canDetachWithIME() override { return note('-'); }
        void didAttachWithIME() override { trace += {name, '['}; }
        void didDetachWithIME() override { trace += {name, ']'}; }
        // The mark is written before the answer is given, so a refusal shows in the trace too.
        bool note(char question) {
            trace += {name, question};
            return willing;
        }
        std::string& trace;
        char name;
        bool willing;
    };
    const struct {
        // The holder is asked first, and its refusal means the other is not asked at all. If the
        // other declines, the holder gets no ] and stays attached. Both are told only after two
        // agreements, the old one first.
        bool holderLetsGo;
        bool askerTakes;
        const char* trace;
    } cases[] = {
        {false, true, "a-"},
        {true, false, "a-b+"},
        {true, true, "a-b+a]b["},
    };
    for (const auto& [holderLetsGo, askerTakes, expected] : cases) {
        std::string trace;
        Asked holder(trace, 'a', true);
        Asked asker(trace, 'b', askerTakes);
        EXPECT_TRUE(holder.attachWithIME());
        holder.willing = holderLetsGo;
        // Drops the marks of the holder's own attachment, which the expected strings leave out.
        trace.clear();
        EXPECT_EQ(asker.attachWithIME(), holderLetsGo && askerTakes);
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(TextInputTest, TypingComposingAndPastingReachTheDelegate) {
    std::string trace;
    Field field(trace);
    field.attachWithIME();
    const std::string longText = "さかなはとてもたかくはねるのです";
    simulate::composeText("さか");
    // It shows as an empty marked text, (), and not as <.
    pressBackspace(); // The input method's, not the field's.
    typeText(longText);
    pressBackspace();
    pressKey(KeyCode::LeftArrow);
    ASSERT_TRUE(Device::setClipboardText("pasted"));
    simulate::pressPaste();
    step();
    EXPECT_EQ(trace, "[(さか)()" + longText + "<*pasted");
}

TEST_F(TextInputTest, EscapeEndsEditingFirstAndIsTheBackKeyAfterwards) {
    std::string trace;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&trace](KeyCode key, Event*) { trace += std::to_string(static_cast<int>(key)); };
    const ScopedListener handle(keys, 1);
    Field field(trace);
    field.attachWithIME();
    // The field uses up this press, so the key listener hears no release. The next press finds no
    // field attached and reaches the listener, which writes the key's number, 6.
    pressKey(KeyCode::Back);
    EXPECT_EQ(trace, "[]");
    pressKey(KeyCode::Back);
    EXPECT_EQ(trace, "[]6");
}

} // namespace
} // namespace rill
