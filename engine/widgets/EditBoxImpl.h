#pragma once

#include "engine/widgets/EditBox.h"

namespace rill {
class Label;
class Renderer;
} // namespace rill

namespace rill::ui {

/// What an edit box asks of the part that does its editing.
class EditBoxImpl {
public:
    explicit EditBoxImpl(EditBox* editBox) : editBox_(editBox) {}
    EditBoxImpl(const EditBoxImpl&) = delete;
    EditBoxImpl& operator=(const EditBoxImpl&) = delete;
    virtual ~EditBoxImpl() = default;

    virtual bool initWithSize(const Size& size) = 0;
    virtual void setFont(std::string_view name, float size) = 0;
    virtual void setFontColor(const Color4B& color) = 0;
    virtual void setPlaceholderFont(std::string_view name, float size) = 0;
    virtual void setPlaceholderFontColor(const Color4B& color) = 0;
    virtual void setInputMode(EditBox::InputMode mode) = 0;
    virtual void setInputFlag(EditBox::InputFlag flag) = 0;
    virtual void setMaxLength(int length) = 0;
    virtual int getMaxLength() const = 0;
    virtual void setReturnType(EditBox::KeyboardReturnType type) = 0;
    virtual bool isEditing() const = 0;
    virtual void setText(std::string_view text) = 0;
    virtual std::string getText() const = 0;
    virtual void setPlaceHolder(std::string_view text) = 0;
    virtual void doAnimationWhenKeyboardMove(float duration, float distance) = 0;
    virtual void openKeyboard() = 0;
    virtual void closeKeyboard() = 0;
    virtual void setPosition(const Vec2& position) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setContentSize(const Size& size) = 0;
    virtual void setAnchorPoint(const Vec2& anchor) = 0;
    virtual void updatePosition(float dt) = 0;
    virtual void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) = 0;
    virtual void onEnter() = 0;
    virtual void refreshInactiveText() = 0;
    virtual void onEndEditing(const std::string& text) = 0;

    /// Kept, not called: the moments go to the box's delegate of the time.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

protected:
    EditBoxDelegate* delegate_ = nullptr;
    EditBox* editBox_;
};

/// Shows the text or the placeholder in two labels of the box while nobody types, mirrors every setting into them and
/// into the native field beneath, and turns the field's moments into the delegate's calls.
class EditBoxImplCommon : public EditBoxImpl {
public:
    using EditBoxImpl::EditBoxImpl;

    bool initWithSize(const Size& size) override;
    /// The native field takes the size on the screen; a non-empty name and a size above 0 go to the label.
    void setFont(std::string_view name, float size) override;
    void setFontColor(const Color4B& color) override;
    void setPlaceholderFont(std::string_view name, float size) override;
    void setPlaceholderFontColor(const Color4B& color) override;
    void setInputMode(EditBox::InputMode mode) override;
    void setInputFlag(EditBox::InputFlag flag) override;
    void setMaxLength(int length) override;
    int getMaxLength() const override { return maxLength_; }
    void setReturnType(EditBox::KeyboardReturnType type) override;
    void setText(std::string_view text) override;
    std::string getText() const override { return text_; }
    void setPlaceHolder(std::string_view text) override;
    void doAnimationWhenKeyboardMove(float /*duration*/, float /*distance*/) override {}
    void openKeyboard() override;
    void closeKeyboard() override;
    void setPosition(const Vec2& /*position*/) override {}
    void setVisible(bool visible) override;
    void setContentSize(const Size& size) override;
    void setAnchorPoint(const Vec2& /*anchor*/) override {}
    void updatePosition(float /*dt*/) override {}
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;
    void onEnter() override;
    void refreshInactiveText() override;
    void onEndEditing(const std::string& text) override;

    // What the native field does.
    virtual void createNativeControl(const Rect& frame) = 0;
    virtual void setNativeFont(std::string_view name, int size) = 0;
    virtual void setNativeFontColor(const Color4B& color) = 0;
    virtual void setNativePlaceholderFont(std::string_view name, int size) = 0;
    virtual void setNativePlaceholderFontColor(const Color4B& color) = 0;
    virtual void setNativeInputMode(EditBox::InputMode mode) = 0;
    virtual void setNativeInputFlag(EditBox::InputFlag flag) = 0;
    virtual void setNativeReturnType(EditBox::KeyboardReturnType type) = 0;
    virtual void setNativeText(std::string_view text) = 0;
    virtual void setNativePlaceHolder(std::string_view text) = 0;
    virtual void setNativeVisible(bool visible) = 0;
    virtual void updateNativeFrame(const Rect& rect) = 0;
    virtual std::string getNativeDefaultFontName() = 0;
    virtual void nativeOpenKeyboard() = 0;
    virtual void nativeCloseKeyboard() = 0;
    virtual void setNativeMaxLength(int /*length*/) {}

    // What the native field reports. Began, any number of changes, then ended and return, however the editing ends.
    void editBoxEditingDidBegin();
    void editBoxEditingChanged(const std::string& text);
    void editBoxEditingDidEnd(const std::string& text);

protected:
    void initInactiveLabels(const Size& size);
    void setInactiveText(const std::string& text);

    Label* label_ = nullptr;
    Label* placeholderLabel_ = nullptr;
    EditBox::InputMode inputMode_ = EditBox::InputMode::SINGLE_LINE;
    EditBox::InputFlag inputFlag_ = EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    EditBox::KeyboardReturnType returnType_ = EditBox::KeyboardReturnType::DEFAULT;
    std::string text_;
    std::string placeholder_;
    int maxLength_ = -1;
    Size contentSize_;
};

} // namespace rill::ui
