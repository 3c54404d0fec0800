/*
 * Joins the widget to the text field behind it: a setter stores its value, where the box keeps
 * one, and passes it on to impl_, while the text, the limit and the editing state are read back
 * from the field. impl_ is null until initWithSizeAndBackgroundSprite has made it and again during
 * destruction, so the methods test it before use. Position, size, visibility, drawing and scene
 * changes go to the base class first and then to the field. A click opens the keyboard, and
 * keyboard notices come back here to move the view.
 */
#include "engine/widgets/EditBox.h"

#include "engine/math/AffineTransform.h"
#include "engine/widgets/EditBoxImplDesktop.h"
#include "engine/widgets/Scale9Sprite.h"

namespace rill::ui {

// Defined here because the header only declares EditBoxImplDesktop, and unique_ptr needs the
// complete type to delete it.
EditBox::EditBox() = default;
// The field closes the keyboard as it goes, and the box, still listening, hears it: the box must by then have no
// field to ask.
EditBox::~EditBox() {
    // reset() empties the pointer before it deletes the field, so a keyboardWillHide that arrives
    // meanwhile finds no field and does nothing.
    impl_.reset();
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background) {
    if (!Widget::init())
        return false;
    // The field comes after Widget::init and before the size and position are set, so that those
    // calls reach it too.
    impl_ = std::make_unique<EditBoxImplDesktop>(this);
    impl_->initWithSize(size);
    impl_->setInputMode(InputMode::ANY);
    background_ = background;
    setContentSize(size);
    setPosition(Vec2());
    // The background may be null; the box then works without one.
    if (background_) {
        background_->setPosition(size.center());
        background_->setContentSize(size);
        addProtectedChild(background_);
    }
    setTouchEnabled(true);
    return true;
}

void EditBox::setText(std::string_view text) {
    text_ = text;
    if (impl_)
        impl_->setText(text);
}

std::string EditBox::getText() const {
    // Asks the field, as text_ holds only what setText was last given and does not follow typing.
    return impl_ ? impl_->getText() : std::string();
}

void EditBox::setPlaceHolder(std::string_view text) {
    placeholderText_ = text;
    if (impl_)
        impl_->setPlaceHolder(text);
}

void EditBox::setFontName(std::string_view name) {
    fontName_ = name;
    // Name and size travel together, and the one not yet set is passed as an empty name or as -1,
    // which leaves that part of the label's font as it is.
    if (impl_)
        impl_->setFont(fontName_, static_cast<float>(fontSize_));
}

void EditBox::setFontSize(int size) {
    fontSize_ = size;
    if (impl_)
        impl_->setFont(fontName_, static_cast<float>(fontSize_));
}

void EditBox::setFontColor(const Color3B& color) {
    textColor_ = Color4B(color);
    if (impl_)
        impl_->setFontColor(textColor_);
}

void EditBox::setPlaceholderFontName(std::string_view name) {
    placeholderFontName_ = name;
    if (impl_)
        impl_->setPlaceholderFont(placeholderFontName_, static_cast<float>(placeholderFontSize_));
}

void EditBox::setPlaceholderFontSize(int size) {
    placeholderFontSize_ = size;
    if (impl_)
        impl_->setPlaceholderFont(placeholderFontName_, static_cast<float>(placeholderFontSize_));
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    placeholderColor_ = color;
    if (impl_)
        impl_->setPlaceholderFontColor(color);
}

void EditBox::setInputMode(InputMode mode) {
    inputMode_ = mode;
    if (impl_)
        impl_->setInputMode(mode);
}

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    if (impl_)
        impl_->setInputFlag(flag);
}

void EditBox::setReturnType(KeyboardReturnType type) {
    if (impl_)
        impl_->setReturnType(type);
}

void EditBox::setMaxLength(int length) {
    maxLength_ = length;
    if (impl_)
        impl_->setMaxLength(length);
}

int EditBox::getMaxLength() const {
    // The stored limit answers only while there is no field.
    return impl_ ? impl_->getMaxLength() : maxLength_;
}

void EditBox::setDelegate(EditBoxDelegate* delegate) {
    delegate_ = delegate;
    if (impl_)
        impl_->setDelegate(delegate);
}

void EditBox::openKeyboard() {
    if (impl_)
        impl_->openKeyboard();
}

void EditBox::closeKeyboard() {
    if (impl_)
        impl_->closeKeyboard();
}

bool EditBox::isEditing() const {
    return impl_ && impl_->isEditing();
}

void EditBox::setPosition(const Vec2& position) {
    Widget::setPosition(position);
    if (impl_)
        impl_->setPosition(position);
}

// A hidden box also stops taking keys: its field is drawn with it, so typing would go on where nobody sees it.
void EditBox::setVisible(bool visible) {
    Widget::setVisible(visible);
    if (impl_)
        impl_->setVisible(visible);
    if (!visible)
        closeKeyboard();
}

void EditBox::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (impl_)
        impl_->setContentSize(size);
}

void EditBox::setAnchorPoint(const Vec2& anchor) {
    Widget::setAnchorPoint(anchor);
    if (impl_)
        impl_->setAnchorPoint(anchor);
}

void EditBox::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    Widget::draw(renderer, transform, flags);
    // Only the transform bit is passed, because the field's common code takes any non-zero flags
    // as a sign that its frame must be moved.
    if (impl_)
        impl_->draw(renderer, transform, flags & FLAGS_TRANSFORM_DIRTY);
}

void EditBox::onEnter() {
    Widget::onEnter();
    if (impl_)
        impl_->onEnter();
}

void EditBox::onExit() {
    // Closing the keyboard ends the editing, and the delegate that hears of it may remove the box;
    // self keeps it alive to the end of the method.
    const RefPtr<EditBox> self(this);
    Widget::onExit();
    if (impl_)
        impl_->closeKeyboard();
}

void EditBox::keyboardWillShow(const IMEKeyboardNotificationInfo& info) {
    constexpr float kMargin = 4;
    Rect tracked = RectApplyTransform(Rect(Vec2(), contentSize_), getNodeToWorldTransform());
    // In world space y grows upward. A box whose foot is at 100 is tracked from 96, and a keyboard
    // whose top is at 250 then moves the view by 154.
    tracked.origin.y -= kMargin;
    if (!tracked.intersectsRect(info.end))
        return;
    adjustHeight_ = info.end.getMaxY() - tracked.getMinY();
    if (impl_)
        impl_->doAnimationWhenKeyboardMove(info.duration, adjustHeight_);
}

void EditBox::keyboardWillHide(const IMEKeyboardNotificationInfo& info) {
    // The opposite of the last movement. Where no keyboard ever met the box this is 0.
    if (impl_)
        impl_->doAnimationWhenKeyboardMove(info.duration, -adjustHeight_);
}

// Opened here, not from a touch listener, so that a listener that a user of the box adds replaces nothing. The caret
// goes where the click fell.
void EditBox::releaseUpEvent() {
    if (impl_) {
        impl_->placeCaretAt(getTouchEndPosition());
        impl_->openKeyboard();
    }
    // The base class comes last, when the caret is placed and the keyboard has been asked for.
    Widget::releaseUpEvent();
}

void EditBox::adaptRenderers() {
    // Compared here and not in setContentSize, so that the background follows contentSize_
    // whichever way it was changed.
    if (background_ && background_->getContentSize() != contentSize_) {
        background_->setContentSize(contentSize_);
        background_->setPosition(contentSize_.center());
    }
    if (impl_)
        impl_->layOut();
}

} // namespace rill::ui
