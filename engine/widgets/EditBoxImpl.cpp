/*
 * Shows an edit box at rest through two labels, one for the text and one for the placeholder, and
 * leaves the editing to a native field reached through the native calls. Settings that affect both
 * are given to both. Opening the keyboard hides the labels; the field reports changes and the end
 * of editing through the editBoxEditing methods, which update text_, tell the delegate and bring
 * the right label back. initWithSize must run before anything else, as it creates the field and
 * the labels that the other methods use without a test.
 */
#include "engine/widgets/EditBoxImpl.h"

#include "engine/text/Label.h"
#include "engine/widgets/Helper.h"

namespace rill::ui {
namespace {

// Distance of both labels from the left edge of the box.
constexpr float kLabelInset = 5;
constexpr int kLabelZOrder = 9999;
constexpr std::string_view kBullet = "●";

} // namespace

bool EditBoxImplCommon::initWithSize(const Size& size) {
    // The order matters: initInactiveLabels already passes fonts to the native field, and
    // setContentSize positions the labels.
    createNativeControl(Rect(Vec2(), size));
    initInactiveLabels(size);
    setContentSize(size);
    return true;
}

void EditBoxImplCommon::initInactiveLabels(const Size& size) {
    const std::string name = getNativeDefaultFontName();
    label_ = Label::create();
    // Anchored at the middle of its left edge, so that a position at half the height centres it
    // vertically.
    label_->setAnchorPoint({0, 0.5f});
    label_->setTextColor(Color4B::WHITE);
    label_->setVisible(false);
    editBox_->addChild(label_, kLabelZOrder);

    placeholderLabel_ = Label::create();
    placeholderLabel_->setAnchorPoint({0, 0.5f});
    placeholderLabel_->setTextColor(Color4B::GRAY);
    editBox_->addChild(placeholderLabel_, kLabelZOrder);

    // Two thirds of the height, cut to a whole number: a height of 40 gives 26.
    const auto fontSize = static_cast<float>(static_cast<int>((size.height + size.height) / 3));
    setFont(name, fontSize);
    setPlaceholderFont(name, fontSize);
}

void EditBoxImplCommon::setFont(std::string_view name, float size) {
    // The label is scaled with the scene but the native field is not, so the field gets the size
    // times the label's horizontal world scale at this moment: 20 at a scale of 1.5 becomes 30.
    setNativeFont(name, static_cast<int>(size * label_->getNodeToWorldTransform().m[0]));
    // An empty name or a size of 0 or less leaves that part of the label's font alone, so either
    // can be changed without the other.
    if (!name.empty())
        label_->setSystemFontName(name);
    if (size > 0)
        label_->setSystemFontSize(size);
}

void EditBoxImplCommon::setPlaceholderFont(std::string_view name, float size) {
    setNativePlaceholderFont(name, static_cast<int>(size * placeholderLabel_->getNodeToWorldTransform().m[0]));
    if (!name.empty())
        placeholderLabel_->setSystemFontName(name);
    if (size > 0)
        placeholderLabel_->setSystemFontSize(size);
}

void EditBoxImplCommon::setFontColor(const Color4B& color) {
    setNativeFontColor(color);
    label_->setTextColor(color);
}

void EditBoxImplCommon::setPlaceholderFontColor(const Color4B& color) {
    setNativePlaceholderFontColor(color);
    placeholderLabel_->setTextColor(color);
}

void EditBoxImplCommon::setInputMode(EditBox::InputMode mode) {
    inputMode_ = mode;
    setNativeInputMode(mode);
}

void EditBoxImplCommon::setInputFlag(EditBox::InputFlag flag) {
    inputFlag_ = flag;
    setNativeInputFlag(flag);
}

void EditBoxImplCommon::setReturnType(EditBox::KeyboardReturnType type) {
    returnType_ = type;
    setNativeReturnType(type);
}

void EditBoxImplCommon::setMaxLength(int length) {
    maxLength_ = length;
    setNativeMaxLength(length);
}

void EditBoxImplCommon::setText(std::string_view text) {
    setNativeText(text);
    // Set before the refresh, which reads text_ and not the argument.
    text_ = text;
    refreshInactiveText();
}

void EditBoxImplCommon::setPlaceHolder(std::string_view text) {
    placeholder_ = text;
    // Only ever turns the label on, and only while there is no text; an empty placeholder leaves
    // its visibility as it was.
    if (!placeholder_.empty() && text_.empty())
        placeholderLabel_->setVisible(true);
    placeholderLabel_->setString(placeholder_);
    setNativePlaceHolder(text);
}

void EditBoxImplCommon::openKeyboard() {
    // The field shows the text while it is edited, and a label left visible would be drawn along
    // with it.
    label_->setVisible(false);
    placeholderLabel_->setVisible(false);
    nativeOpenKeyboard();
}

void EditBoxImplCommon::closeKeyboard() {
    nativeCloseKeyboard();
}

void EditBoxImplCommon::setVisible(bool visible) {
    setNativeVisible(visible);
}

void EditBoxImplCommon::setContentSize(const Size& size) {
    contentSize_ = size;
    // A height of 40 puts both labels at (5, 20).
    label_->setPosition(kLabelInset, size.height / 2);
    placeholderLabel_->setPosition(kLabelInset, size.height / 2);
}

void EditBoxImplCommon::draw(Renderer* /*renderer*/, const Mat4& /*transform*/, std::uint32_t flags) {
    // Converting the box to screen coordinates is skipped while its transform is unchanged.
    if (flags != 0)
        updateNativeFrame(Helper::convertBoundingBoxToScreen(editBox_));
}

void EditBoxImplCommon::onEnter() {
    // Takes the text from the field and rewrites the label, without touching which label is
    // visible.
    if (const std::string text = getText(); !text.empty())
        setInactiveText(text);
}

void EditBoxImplCommon::refreshInactiveText() {
    // Afterwards exactly one of the two labels is visible, depending on whether text_ is empty.
    setInactiveText(text_);
    label_->setVisible(!text_.empty());
    placeholderLabel_->setVisible(text_.empty());
}

void EditBoxImplCommon::onEndEditing(const std::string& text) {
    setNativeVisible(false);
    if (!text.empty()) {
        label_->setVisible(true);
        placeholderLabel_->setVisible(false);
        setInactiveText(text);
    } else {
        label_->setVisible(false);
        placeholderLabel_->setVisible(true);
    }
}

void EditBoxImplCommon::setInactiveText(const std::string& text) {
    // Measured at its own size first, so that a shorter text after a long one is not stretched to the box.
    label_->setDimensions(0, 0);
    // The flag is read each time the label is written, so bullets or plain text follow the flag in
    // force at that moment.
    if (inputFlag_ == EditBox::InputFlag::PASSWORD) {
        std::string bullets;
        for (std::size_t i = 0; i < text.size(); ++i)
            bullets += kBullet;
        label_->setString(bullets);
    } else {
        label_->setString(text);
    }
    // A text too big for the box is drawn in the box's size.
    const Size box = editBox_->getContentSize();
    if (const Size size = label_->getContentSize(); size.width > box.width || size.height > box.height)
        label_->setDimensions(box.width, box.height);
}

void EditBoxImplCommon::editBoxEditingDidBegin() {
    if (EditBoxDelegate* delegate = editBox_->getDelegate())
        delegate->editBoxEditingDidBegin(editBox_);
}

void EditBoxImplCommon::editBoxEditingChanged(const std::string& text) {
    // Stored before the delegate hears of it; the labels wait, since they are hidden during
    // editing.
    text_ = text;
    if (EditBoxDelegate* delegate = editBox_->getDelegate())
        delegate->editBoxTextChanged(editBox_, text);
}

void EditBoxImplCommon::editBoxEditingDidEnd(const std::string& text) {
    text_ = text;
    // Text and labels are up to date before the delegate is called, so it finds the final state.
    refreshInactiveText();
    if (EditBoxDelegate* delegate = editBox_->getDelegate())
        delegate->editBoxEditingDidEnd(editBox_);
    // Asked for again, because the first call may have replaced or removed the delegate.
    if (EditBoxDelegate* delegate = editBox_->getDelegate())
        delegate->editBoxReturn(editBox_);
    onEndEditing(text);
}

} // namespace rill::ui
