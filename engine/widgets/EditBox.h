#pragma once

#include "engine/events/IMEDispatcher.h"
#include "engine/widgets/Widget.h"

#include <memory>

namespace rill::ui {

class EditBox;
class EditBoxImplDesktop;
class Scale9Sprite;

/// Hears an edit box: began, any number of changes, then ended and return, however the editing ends.
/// Any of these may remove the box.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*editBox*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*editBox*/) {}
    /// Not for `setText`, nor while an input method is still composing.
    virtual void editBoxTextChanged(EditBox* /*editBox*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox* /*editBox*/) {}
};

/// A text field on a nine-slice background, in a system font. It keeps what it was asked and hands each setting to
/// its field, which holds what counts.
///
/// A click starts the editing and places the caret. Return, Escape, Tab, a click elsewhere and leaving the scene end
/// it.
///
/// It hears the keyboard come and go for as long as it lives, and asks its field to move the view out of the way of
/// a keyboard that would cover it. Typing goes to the field.
class EditBox : public Widget, public IMEDelegate {
public:
    /// Only `ANY`, the first mode of every box, takes several lines. The modes for numbers take no other characters:
    /// `NUMERIC` and `DECIMAL` digits and a point, `PHONE_NUMBER` digits, '+', '*' and '#'.
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    /// A password is hidden and cannot be copied. The others are hints to a keyboard on the screen. At rest the box
    /// shows its last flag; while typing, a password stays hidden after a later flag until a change of mode between
    /// one line and several starts a new field, which takes the last flag alone.
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS,
    };
    /// The caption of the return key on such a keyboard.
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO };

    static EditBox* create(const Size& size, Scale9Sprite* background) {
        return make<EditBox>(&EditBox::initWithSizeAndBackgroundSprite, size, background);
    }

    EditBox();
    ~EditBox() override;
    /// The font starts white, at two thirds of the height.
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background);
    std::string getDescription() const override { return "EditBox"; }

    void setText(std::string_view text);
    /// What the field holds.
    std::string getText() const;
    /// Shown while there is no text.
    void setPlaceHolder(std::string_view text);

    /// A font's name or the path of its file. An empty name, or a size of 0 or less, changes nothing.
    void setFontName(std::string_view name);
    void setFontSize(int size);
    void setFontColor(const Color3B& color);
    void setPlaceholderFontName(std::string_view name);
    void setPlaceholderFontSize(int size);
    void setPlaceholderFontColor(const Color3B& color) { setPlaceholderFontColor(Color4B(color)); }
    void setPlaceholderFontColor(const Color4B& color);

    void setInputMode(InputMode mode);
    void setInputFlag(InputFlag flag);
    void setReturnType(KeyboardReturnType type);
    /// In UTF-16 units; below 0 for no limit. Too long a paste is refused whole, and a composition is cut.
    void setMaxLength(int length);
    int getMaxLength() const;

    /// The delegate is not owned.
    void setDelegate(EditBoxDelegate* delegate);
    EditBoxDelegate* getDelegate() const { return delegate_; }

    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const;

    void setPosition(const Vec2& position) override;
    using Widget::setPosition;
    /// Hiding the box also ends its editing, so that nothing is typed into a field that cannot be seen: the field is
    /// drawn by the box itself.
    void setVisible(bool visible) override;
    void setContentSize(const Size& size) override;
    void setAnchorPoint(const Vec2& anchor) override;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;
    using Widget::draw;
    void onEnter() override;
    void onExit() override;

    /// A keyboard whose final rectangle meets the box, lowered by a margin of 4, moves the view up by the distance from
    /// the box's foot to the keyboard's top; the keyboard going moves it back by as much.
    void keyboardWillShow(const IMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(const IMEKeyboardNotificationInfo& info) override;
    /// How far the view was last moved for a keyboard.
    float getAdjustHeight() const { return adjustHeight_; }

protected:
    void adaptRenderers() override;
    void releaseUpEvent() override;

private:
    std::unique_ptr<EditBoxImplDesktop> impl_;
    EditBoxDelegate* delegate_ = nullptr;
    InputMode inputMode_ = InputMode::SINGLE_LINE;
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    Scale9Sprite* background_ = nullptr;
    std::string text_;
    std::string placeholderText_;
    std::string fontName_;
    std::string placeholderFontName_;
    int fontSize_ = -1;
    int placeholderFontSize_ = -1;
    Color4B textColor_ = Color4B::WHITE;
    Color4B placeholderColor_ = Color4B::GRAY;
    int maxLength_ = 0;
    /// How far the view was moved for a keyboard. A desktop keyboard takes no room on the screen: its rectangle is
    /// empty.
    float adjustHeight_ = 0;
};

} // namespace rill::ui
