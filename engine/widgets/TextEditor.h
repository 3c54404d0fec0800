#pragma once

#include "engine/events/EventKeyboard.h"

#include <string>
#include <string_view>

namespace rill::ui {

/// A text and a caret in it, with the rules of typing. It works in whole characters and draws nothing.
/// Each edit tells whether it changed the text.
class TextEditor {
public:
    /// What to do with an insertion that makes the text too long: leave the text as it was, or keep as many of the
    /// edited text's first characters as fit.
    enum class Excess { Refuse, Cut };

    /// Takes any length, and puts the caret at the end. Malformed UTF-8 gives an empty text.
    void setText(std::string_view text);
    const std::u32string& getText() const { return text_; }
    std::size_t getCaret() const { return caret_; }
    void setCaret(std::size_t index);

    /// In UTF-16 units; below 0 for no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    /// The only characters that can be typed; empty for all that are printable.
    void setAlphabet(std::u32string_view alphabet) { alphabet_ = alphabet; }
    void setMultiline(bool multiline) { multiline_ = multiline; }
    bool isMultiline() const { return multiline_; }

    /// Leaves out the characters that cannot be typed.
    bool insert(std::string_view text, Excess excess = Excess::Refuse);
    bool deleteBackward();
    bool deleteForward();
    /// Obeys the arrows, Home and End.
    void moveCaret(EventKeyboard::KeyCode key);

    std::size_t startOfLine(std::size_t index) const;
    std::size_t endOfLine(std::size_t index) const;

private:
    bool accepts(char32_t character) const;

    std::u32string text_;
    std::size_t caret_ = 0;
    int maxLength_ = -1;
    std::u32string alphabet_;
    bool multiline_ = false;
};

} // namespace rill::ui
