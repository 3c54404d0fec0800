#include "engine/widgets/TextEditor.h"

#include "engine/core/Utf.h"

#include <algorithm>

namespace rill::ui {
namespace {

/// What a clipboard leaves in the place of a picture.
constexpr char32_t kObjectReplacement = 0xFFFC;
constexpr char32_t kDelete = 0x7F;

int utf16Length(std::u32string_view text) {
    return static_cast<int>(text.size() +
                            std::count_if(text.begin(), text.end(), [](char32_t c) { return c > 0xFFFF; }));
}

} // namespace

void TextEditor::setText(std::string_view text) {
    std::u32string decoded;
    StringUtils::UTF8ToUTF32(text, decoded);
    std::erase(decoded, kObjectReplacement);
    text_ = std::move(decoded);
    caret_ = text_.size();
}

void TextEditor::setCaret(std::size_t index) {
    caret_ = std::min(index, text_.size());
}

bool TextEditor::accepts(char32_t character) const {
    if (!alphabet_.empty())
        return alphabet_.find(character) != alphabet_.npos;
    if (character == U'\n')
        return multiline_;
    return character >= U' ' && character != kDelete && character != kObjectReplacement;
}

bool TextEditor::insert(std::string_view text, Excess excess) {
    std::u32string typed;
    StringUtils::UTF8ToUTF32(text, typed);
    std::erase_if(typed, [this](char32_t character) { return !accepts(character); });
    if (typed.empty())
        return false;
    const auto tooLong = [this](std::u32string_view text) { return maxLength_ >= 0 && utf16Length(text) > maxLength_; };
    std::u32string edited = std::u32string(text_).insert(caret_, typed);
    if (tooLong(edited) && excess == Excess::Refuse)
        return false;
    // The whole text keeps its first characters, not the insertion, so a cut can fall after the caret.
    while (tooLong(edited))
        edited.pop_back();
    caret_ = std::min(caret_ + typed.size(), edited.size());
    const bool changed = edited != text_;
    text_ = std::move(edited);
    return changed;
}

bool TextEditor::deleteBackward() {
    if (caret_ == 0)
        return false;
    --caret_;
    return deleteForward();
}

// Deleting takes no heed of the limit, so that a text set longer than it can still be shortened one key at a time.
bool TextEditor::deleteForward() {
    if (caret_ == text_.size())
        return false;
    text_.erase(caret_, 1);
    return true;
}

std::size_t TextEditor::startOfLine(std::size_t index) const {
    return std::u32string_view(text_).substr(0, index).rfind(U'\n') + 1;
}

std::size_t TextEditor::endOfLine(std::size_t index) const {
    return std::min(text_.find(U'\n', index), text_.size());
}

void TextEditor::moveCaret(EventKeyboard::KeyCode key) {
    using enum EventKeyboard::KeyCode;
    const std::size_t start = startOfLine(caret_);
    const std::size_t end = endOfLine(caret_);
    const std::size_t column = caret_ - start;
    if (key == LeftArrow && caret_ > 0)
        --caret_;
    else if (key == RightArrow)
        setCaret(caret_ + 1);
    else if (key == UpArrow && start > 0)
        caret_ = std::min(startOfLine(start - 1) + column, start - 1);
    else if (key == DownArrow && end < text_.size())
        caret_ = std::min(end + 1 + column, endOfLine(end + 1));
    else if (key == Home || key == UpArrow)
        caret_ = start;
    else if (key == End || key == DownArrow)
        caret_ = end;
}

} // namespace rill::ui
