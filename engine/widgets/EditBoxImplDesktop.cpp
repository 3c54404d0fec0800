#include "engine/widgets/EditBoxImplDesktop.h"

#include "engine/core/Utf.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/EventTouch.h"
#include "engine/platform/Device.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/Layout.h"

#include <algorithm>
#include <limits>

namespace rill::ui {
namespace {

constexpr float kPadding = 5;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.53f;
constexpr std::string_view kBlinkTimer = "caret blink";
constexpr char32_t kBullet = U'●';

std::string toUtf8(std::u32string_view text) {
    std::string encoded;
    StringUtils::UTF32ToUTF8(text, encoded);
    return encoded;
}

int countLineFeeds(std::u32string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), U'\n'));
}

std::u32string_view alphabetOf(EditBox::InputMode mode) {
    using enum EditBox::InputMode;
    // A numeric box takes what a decimal pad can type.
    return mode == NUMERIC || mode == DECIMAL ? U"0123456789." : mode == PHONE_NUMBER ? U"0123456789+*#" : U"";
}

/// Where content of this length starts so that the part from `low` to `high` is inside a window, moving from `start`
/// as little as it can.
float scrollToShow(float start, float low, float high, float length, float window) {
    start = std::clamp(start, std::min(window - length, 0.0f), 0.0f);
    return std::max(std::min(start, window - high), -low);
}

void setKeyboardOpen(bool open) {
    const Director* director = Director::findInstance();
    if (director && director->getGLView())
        director->getGLView()->setIMEKeyboardState(open);
}

/// The field is drawn in the box's own space beside the resting labels, so it takes the text's font as it stands, for
/// its placeholder too.
void takeFont(Label* field, const Label* resting) {
    if (field->getSystemFontName() != resting->getSystemFontName())
        field->setSystemFontName(resting->getSystemFontName());
    if (field->getSystemFontSize() != resting->getSystemFontSize())
        field->setSystemFontSize(resting->getSystemFontSize());
}

} // namespace

EditBoxImplDesktop::~EditBoxImplDesktop() {
    if (editing_)
        setKeyboardOpen(false);
}

std::string EditBoxImplDesktop::getText() const {
    return toUtf8(editor_.getText());
}

void EditBoxImplDesktop::createNativeControl(const Rect& /*frame*/) {
    viewport_ = Layout::create();
    viewport_->setClippingEnabled(true);
    viewport_->setCascadeOpacityEnabled(true);
    viewport_->setCascadeColorEnabled(true);
    viewport_->setVisible(false);
    editBox_->addProtectedChild(viewport_);
    for (Label** label : {&fieldPlaceholder_, &fieldLabel_}) {
        *label = Label::create();
        (*label)->setAnchorPoint({0, 0});
        viewport_->addChild(*label);
    }
    fieldPlaceholder_->setTextColor(Color4B::GRAY);
    for (LayerColor** mark : {&caret_, &compositionLine_}) {
        *mark = LayerColor::create(Color4B::WHITE, 0, 0);
        viewport_->addChild(*mark);
    }
}

// The sizes given are those on the screen; the field takes the resting labels' own as it lays out.
void EditBoxImplDesktop::setNativeFont(std::string_view /*name*/, int /*size*/) {
    dirty_ = true;
}

void EditBoxImplDesktop::setNativeFontColor(const Color4B& color) {
    fieldLabel_->setTextColor(color);
    caret_->setColor(Color3B(color));
    compositionLine_->setColor(Color3B(color));
}

void EditBoxImplDesktop::setNativeInputMode(EditBox::InputMode mode) {
    if (const bool multiline = mode == EditBox::InputMode::ANY; multiline != editor_.isMultiline()) {
        editor_.setMultiline(multiline);
        secureTyping_ = inputFlag_ == EditBox::InputFlag::PASSWORD;
        dirty_ = true;
    }
    editor_.setAlphabet(alphabetOf(mode));
}

void EditBoxImplDesktop::setNativeInputFlag(EditBox::InputFlag flag) {
    secureTyping_ |= flag == EditBox::InputFlag::PASSWORD;
    dirty_ = true;
}

void EditBoxImplDesktop::setNativeText(std::string_view text) {
    // The same text again leaves the caret where it is.
    if (text == getText())
        return;
    editor_.setText(text);
    dirty_ = true;
}

void EditBoxImplDesktop::setNativePlaceHolder(std::string_view text) {
    fieldPlaceholder_->setString(text);
    dirty_ = true;
}

// Shown only while typing: at rest the labels of the box show the text.
void EditBoxImplDesktop::setNativeVisible(bool visible) {
    viewport_->setVisible(visible && editing_);
}

std::string EditBoxImplDesktop::getNativeDefaultFontName() {
    return fieldLabel_->getSystemFontName();
}

// A hidden box does not open, so that nothing is typed into a field that cannot be seen.
void EditBoxImplDesktop::nativeOpenKeyboard() {
    if (editing_)
        return;
    if (!editBox_->isVisible()) {
        refreshInactiveText();
        return;
    }
    attachWithIME();
}

void EditBoxImplDesktop::nativeCloseKeyboard() {
    if (editing_)
        detachWithIME();
}

void EditBoxImplDesktop::didAttachWithIME() {
    const RefPtr<EditBox> box(editBox_);
    editing_ = true;
    setNativeVisible(true);
    setKeyboardOpen(true);

    // It comes before all other listeners and claims nothing, so the click goes on to act on a finished text.
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        if (!Rect(Vec2(), editBox_->getContentSize()).containsPoint(editBox_->convertTouchToNodeSpace(touch)))
            nativeCloseKeyboard();
        return false;
    };
    clickElsewhere_ = ScopedListener(listener, std::numeric_limits<int>::min());
    finishEdit(false);
    editBoxEditingDidBegin();
}

void EditBoxImplDesktop::didDetachWithIME() {
    // The delegate is usually one of the ancestors, and has to last until its final call.
    std::vector<RefPtr<Node>> alive;
    for (Node* node = editBox_; node; node = node->getParent())
        if (node->getReferenceCount() > 0)
            alive.emplace_back(node);
    editing_ = false;
    clickElsewhere_.reset();
    editBox_->unschedule(kBlinkTimer);
    setKeyboardOpen(false);
    // What is still being composed is on show, so it counts as typed.
    insertText(toUtf8(composition_));
    editBoxEditingDidEnd(getText());
}

void EditBoxImplDesktop::insertText(const char* text, std::size_t length) {
    insertText(std::string_view(text, length));
}

void EditBoxImplDesktop::insertText(std::string_view text) {
    composition_.clear();
    finishEdit(editor_.insert(text, composed_ ? TextEditor::Excess::Cut : TextEditor::Excess::Refuse));
}

void EditBoxImplDesktop::setMarkedText(std::string_view text) {
    StringUtils::UTF8ToUTF32(text, composition_);
    composed_ |= !composition_.empty();
    dirty_ = true;
}

void EditBoxImplDesktop::deleteBackward() {
    if (composition_.empty())
        finishEdit(editor_.deleteBackward());
}

void EditBoxImplDesktop::controlKey(EventKeyboard::KeyCode key) {
    using enum EventKeyboard::KeyCode;
    if (!composition_.empty())
        return; // The keys belong to the input method.
    if (key == Enter && editor_.isMultiline()) {
        insertText("\n");
    } else if (key == Enter || key == Back || key == Tab) {
        nativeCloseKeyboard();
    } else {
        editor_.moveCaret(key);
        finishEdit(key == Delete && editor_.deleteForward());
    }
}

const std::string& EditBoxImplDesktop::getContentText() {
    return secureTyping_ ? IMEDelegate::getContentText() : text_;
}

void EditBoxImplDesktop::finishEdit(bool changed) {
    const RefPtr<EditBox> box(editBox_);
    composed_ = false;
    dirty_ = true;
    if (editing_)
        restartBlink();
    if (changed)
        editBoxEditingChanged(getText());
}

void EditBoxImplDesktop::restartBlink() {
    caret_->setVisible(true);
    editBox_->unschedule(kBlinkTimer);
    editBox_->schedule([this](float) { caret_->setVisible(!caret_->isVisible()); }, kBlinkSeconds, kBlinkTimer);
}

std::u32string EditBoxImplDesktop::masked(std::u32string text) const {
    if (secureTyping_)
        std::replace_if(
            text.begin(), text.end(), [](char32_t c) { return c != U'\n'; }, kBullet);
    return text;
}

/// A bar is measured with the line, so that an empty one has a height and final spaces have a width.
Size EditBoxImplDesktop::measure(std::u32string_view line) const {
    const FontDefinition font = fieldLabel_->getFontDefinition();
    const auto sizeOf = [&font](const std::string& text) {
        constexpr int kTopLeft = 0x11;
        Size size;
        int width = 0;
        int height = 0;
        bool premultiplied = false;
        if (!Device::getTextureDataForText(text.c_str(), font, kTopLeft, width, height, premultiplied).isNull())
            size = Size(static_cast<float>(width), static_cast<float>(height));
        return size;
    };
    const Size bar = sizeOf("|");
    return {sizeOf(toUtf8(line) + '|').width - bar.width, bar.height};
}

void EditBoxImplDesktop::placeCaretAt(Vec2 worldPoint) {
    layOut();
    const std::u32string text = masked(editor_.getText());
    const Vec2 point = fieldLabel_->convertToNodeSpace(worldPoint);
    const float lineHeight = measure({}).height;
    std::size_t start = 0;
    for (float bottom = countLineFeeds(text) * lineHeight; point.y < bottom && bottom > 0; bottom -= lineHeight)
        start = editor_.endOfLine(start) + 1;

    std::size_t caret = start;
    for (float left = 0; caret < editor_.endOfLine(start); ++caret) {
        const float right = measure(text.substr(start, caret + 1 - start)).width;
        if (point.x < (std::exchange(left, right) + right) / 2)
            break;
    }
    editor_.setCaret(caret);
    finishEdit(false);
}

void EditBoxImplDesktop::layOut() {
    if (!std::exchange(dirty_, false))
        return;
    const Size box = editBox_->getContentSize();
    takeFont(fieldLabel_, label_);
    takeFont(fieldPlaceholder_, label_);
    viewport_->setPosition(kPadding, 0);
    viewport_->setContentSize({std::max(box.width - 2 * kPadding, 0.0f), box.height});
    fieldPlaceholder_->setVisible(editor_.getText().empty() && composition_.empty());
    fieldPlaceholder_->setPositionY((box.height - fieldPlaceholder_->getContentSize().height) / 2);

    const std::u32string text = masked(std::u32string(editor_.getText()).insert(editor_.getCaret(), composition_));
    const std::size_t start = editor_.startOfLine(editor_.getCaret());
    const std::size_t caret = editor_.getCaret() + composition_.size();
    // The space keeps a last line that is empty, and leaves room for the caret.
    fieldLabel_->setString(toUtf8(text) + ' ');

    const Size head = measure(text.substr(start, caret - start));
    const Vec2 caretAt(head.width, countLineFeeds(text.substr(caret)) * head.height);
    const Size content = fieldLabel_->getContentSize();
    const Size window = viewport_->getContentSize();
    const bool scrollsDown = content.height > window.height && countLineFeeds(text) > 0;
    const Vec2 origin(
        scrollToShow(fieldLabel_->getPositionX(), caretAt.x, caretAt.x + kCaretWidth, content.width, window.width),
        scrollsDown ? scrollToShow(fieldLabel_->getPositionY(), caretAt.y, caretAt.y + head.height, content.height,
                                   window.height)
                    : std::round((window.height - content.height) / 2));
    fieldLabel_->setPosition(origin);

    const float caretHeight = std::min(head.height, fieldLabel_->getSystemFontSize());
    const Vec2 foot = origin + caretAt + Vec2(0, (head.height - caretHeight) / 2);
    caret_->setContentSize({kCaretWidth, caretHeight});
    caret_->setPosition(foot);
    const float composedWidth = head.width - measure(text.substr(start, editor_.getCaret() - start)).width;
    compositionLine_->setVisible(composedWidth > 0);
    compositionLine_->setContentSize({composedWidth, kCaretWidth});
    compositionLine_->setPosition(foot - Vec2(composedWidth, kCaretWidth));
    if (const Director* director = Director::findInstance(); editing_ && director && director->getGLView())
        director->getGLView()->setIMECaretRect(Helper::getWorldBox(caret_));
}

} // namespace rill::ui
