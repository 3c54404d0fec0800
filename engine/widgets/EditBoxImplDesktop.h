#pragma once

#include "engine/events/IMEDispatcher.h"
#include "engine/events/ScopedListener.h"
#include "engine/widgets/EditBoxImpl.h"
#include "engine/widgets/TextEditor.h"

namespace rill {
class LayerColor;
} // namespace rill

namespace rill::ui {

class Layout;

/// The native field of a desktop: drawn by the box itself over its background while the user types, in a clipping
/// window 5 in from each side that scrolls to keep the caret in sight, and fed by the window's input method. A desktop
/// keyboard takes no room on the screen, so nothing moves out of its way.
class EditBoxImplDesktop : public EditBoxImplCommon, private IMEDelegate {
public:
    explicit EditBoxImplDesktop(EditBox* editBox) : EditBoxImplCommon(editBox) {}
    ~EditBoxImplDesktop() override;

    bool isEditing() const override { return editing_; }
    /// What the field holds.
    std::string getText() const override;

    void createNativeControl(const Rect& frame) override;
    void setNativeFont(std::string_view name, int size) override;
    void setNativeFontColor(const Color4B& color) override;
    /// The field has one font and its own placeholder colour, whatever the resting placeholder takes.
    void setNativePlaceholderFont(std::string_view /*name*/, int /*size*/) override {}
    void setNativePlaceholderFontColor(const Color4B& /*color*/) override {}
    void setNativeInputMode(EditBox::InputMode mode) override;
    void setNativeInputFlag(EditBox::InputFlag flag) override;
    void setNativeReturnType(EditBox::KeyboardReturnType /*type*/) override {}
    void setNativeText(std::string_view text) override;
    void setNativePlaceHolder(std::string_view text) override;
    void setNativeVisible(bool visible) override;
    void updateNativeFrame(const Rect& /*rect*/) override {}
    std::string getNativeDefaultFontName() override;
    void nativeOpenKeyboard() override;
    void nativeCloseKeyboard() override;
    void setNativeMaxLength(int length) override { editor_.setMaxLength(length); }

    /// Puts the caret at the character nearest to the point.
    void placeCaretAt(Vec2 worldPoint);
    /// Places the field's text and caret, when something changed since the last time.
    void layOut();

private:
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(const char* text, std::size_t length) override;
    void deleteBackward() override;
    void controlKey(EventKeyboard::KeyCode key) override;
    const std::string& getContentText() override;
    void setMarkedText(std::string_view text) override;
    void insertText(std::string_view text);

    void finishEdit(bool changed);
    /// The text as the field shows it.
    std::u32string masked(std::u32string text) const;
    Size measure(std::u32string_view line) const;
    void restartBlink();

    TextEditor editor_;
    std::u32string composition_;
    /// The next insertion comes from an input method.
    bool composed_ = false;
    bool editing_ = false;
    /// The field hides its text. A change of mode between one line and several starts a new field, which takes the
    /// last flag alone; until then a password stays hidden after a later flag.
    bool secureTyping_ = false;
    ScopedListener clickElsewhere_;

    bool dirty_ = true;
    Layout* viewport_ = nullptr;
    Label* fieldLabel_ = nullptr;
    Label* fieldPlaceholder_ = nullptr;
    LayerColor* caret_ = nullptr;
    LayerColor* compositionLine_ = nullptr;
};

} // namespace rill::ui
