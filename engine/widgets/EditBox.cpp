#include "engine/widgets/EditBox.h"

#include "engine/core/Utf.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/EventTouch.h"
#include "engine/platform/Device.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Scale9Sprite.h"

#include <algorithm>
#include <cmath>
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

} // namespace

EditBox::~EditBox() {
    if (editing_)
        setKeyboardOpen(false);
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background) {
    if (!Widget::init())
        return false;
    background_ = background;
    if (background_)
        addProtectedChild(background_);
    viewport_ = Layout::create();
    viewport_->setClippingEnabled(true);
    viewport_->setCascadeOpacityEnabled(true);
    viewport_->setCascadeColorEnabled(true);
    addProtectedChild(viewport_);
    for (Label** label : {&placeholder_, &label_}) {
        *label = Label::create();
        (*label)->setSystemFontSize(std::floor(size.height * 2 / 3));
        (*label)->setAnchorPoint({0, 0});
        viewport_->addChild(*label);
    }
    for (LayerColor** mark : {&caret_, &compositionLine_}) {
        *mark = LayerColor::create(Color4B::WHITE, 0, 0);
        viewport_->addChild(*mark);
    }
    placeholder_->setTextColor(placeholderColor_);
    applyInputMode(InputMode::ANY);
    setContentSize(size);
    setTouchEnabled(true);
    return true;
}

void EditBox::setText(std::string_view text) {
    // The same text again leaves the caret where it is.
    if (text == text_)
        return;
    editor_.setText(text);
    text_ = toUtf8(editor_.getText());
    viewDirty_ = true;
}

void EditBox::setPlaceHolder(std::string_view text) {
    placeholderText_ = text;
    placeholder_->setString(text);
    viewDirty_ = true;
}

void EditBox::setFontName(std::string_view name) {
    fontName_ = name;
    if (!name.empty())
        label_->setSystemFontName(name);
    viewDirty_ = true;
}

void EditBox::setFontSize(int size) {
    fontSize_ = size;
    if (size > 0)
        label_->setSystemFontSize(size);
    viewDirty_ = true;
}

void EditBox::setFontColor(const Color3B& color) {
    textColor_ = Color4B(color);
    label_->setTextColor(textColor_);
    caret_->setColor(color);
    compositionLine_->setColor(color);
}

void EditBox::setPlaceholderFontName(std::string_view name) {
    placeholderFontName_ = name;
    if (!name.empty())
        placeholder_->setSystemFontName(name);
    viewDirty_ = true;
}

void EditBox::setPlaceholderFontSize(int size) {
    placeholderFontSize_ = size;
    if (size > 0)
        placeholder_->setSystemFontSize(size);
    viewDirty_ = true;
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    placeholderColor_ = color;
    placeholder_->setTextColor(color);
}

void EditBox::setInputMode(InputMode mode) {
    inputMode_ = mode;
    applyInputMode(mode);
}

void EditBox::applyInputMode(InputMode mode) {
    if (const bool multiline = mode == InputMode::ANY; multiline != editor_.isMultiline()) {
        editor_.setMultiline(multiline);
        secureTyping_ = inputFlag_ == InputFlag::PASSWORD;
        viewDirty_ = true;
    }
    editor_.setAlphabet(alphabetOf(mode));
}

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    secureTyping_ |= flag == InputFlag::PASSWORD;
    viewDirty_ = true;
}

void EditBox::setVisible(bool visible) {
    Widget::setVisible(visible);
    if (!visible)
        closeKeyboard();
}

void EditBox::onExit() {
    const RefPtr<EditBox> self(this);
    Widget::onExit();
    closeKeyboard();
}

// Opened here, not from a touch listener, so that a listener that a user of the box adds replaces nothing.
void EditBox::releaseUpEvent() {
    placeCaretAt(getTouchEndPosition());
    openKeyboard();
    Widget::releaseUpEvent();
}

void EditBox::openKeyboard() {
    if (!editing_ && isVisible())
        attachWithIME();
}

void EditBox::closeKeyboard() {
    if (editing_)
        detachWithIME();
}

void EditBox::didAttachWithIME() {
    const RefPtr<EditBox> self(this);
    editing_ = true;
    setKeyboardOpen(true);

    // It comes before all other listeners and claims nothing, so the click goes on to act on a finished text.
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        if (!Rect(Vec2(), contentSize_).containsPoint(convertTouchToNodeSpace(touch)))
            closeKeyboard();
        return false;
    };
    clickElsewhere_ = ScopedListener(listener, std::numeric_limits<int>::min());
    finishEdit(false);
    if (delegate_)
        delegate_->editBoxEditingDidBegin(this);
}

void EditBox::didDetachWithIME() {
    // The delegate is usually one of the ancestors, and has to last until its final call.
    std::vector<RefPtr<Node>> alive;
    for (Node* node = this; node; node = node->getParent())
        if (node->getReferenceCount() > 0)
            alive.emplace_back(node);
    editing_ = false;
    clickElsewhere_.reset();
    unschedule(kBlinkTimer);
    setKeyboardOpen(false);
    // What is still being composed is on show, so it counts as typed.
    insertText(toUtf8(composition_));
    if (delegate_)
        delegate_->editBoxEditingDidEnd(this);
    if (delegate_)
        delegate_->editBoxReturn(this);
}

void EditBox::insertText(const char* text, std::size_t length) {
    insertText(std::string_view(text, length));
}

void EditBox::insertText(std::string_view text) {
    composition_.clear();
    finishEdit(editor_.insert(text, composed_ ? TextEditor::Excess::Cut : TextEditor::Excess::Refuse));
}

void EditBox::setMarkedText(std::string_view text) {
    StringUtils::UTF8ToUTF32(text, composition_);
    composed_ |= !composition_.empty();
    viewDirty_ = true;
}

void EditBox::deleteBackward() {
    if (composition_.empty())
        finishEdit(editor_.deleteBackward());
}

void EditBox::controlKey(EventKeyboard::KeyCode key) {
    using enum EventKeyboard::KeyCode;
    if (!composition_.empty())
        return; // The keys belong to the input method.
    if (key == Enter && editor_.isMultiline()) {
        insertText("\n");
    } else if (key == Enter || key == Back || key == Tab) {
        closeKeyboard();
    } else {
        editor_.moveCaret(key);
        finishEdit(key == Delete && editor_.deleteForward());
    }
}

const std::string& EditBox::getContentText() {
    return secureTyping_ ? IMEDelegate::getContentText() : text_;
}

void EditBox::finishEdit(bool changed) {
    const RefPtr<EditBox> self(this);
    composed_ = false;
    viewDirty_ = true;
    if (editing_)
        restartBlink();
    if (!changed)
        return;
    text_ = toUtf8(editor_.getText());
    if (delegate_)
        delegate_->editBoxTextChanged(this, std::string(text_));
}

void EditBox::restartBlink() {
    caret_->setVisible(true);
    unschedule(kBlinkTimer);
    schedule([this](float) { caret_->setVisible(!caret_->isVisible()); }, kBlinkSeconds, kBlinkTimer);
}

std::u32string EditBox::masked(std::u32string text) const {
    if (secureTyping_)
        std::replace_if(
            text.begin(), text.end(), [](char32_t c) { return c != U'\n'; }, kBullet);
    return text;
}

/// A bar is measured with the line, so that an empty one has a height and final spaces have a width.
Size EditBox::measure(std::u32string_view line) const {
    const FontDefinition font = label_->getFontDefinition();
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

void EditBox::placeCaretAt(Vec2 worldPoint) {
    adaptRenderers();
    const std::u32string text = masked(editor_.getText());
    const Vec2 point = label_->convertToNodeSpace(worldPoint);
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

void EditBox::onSizeChanged() {
    Widget::onSizeChanged();
    viewDirty_ = true;
}

void EditBox::adaptRenderers() {
    if (!std::exchange(viewDirty_, false))
        return;
    if (background_) {
        background_->setContentSize(contentSize_);
        background_->setPosition(contentSize_.center());
    }
    viewport_->setPosition(kPadding, 0);
    viewport_->setContentSize({std::max(contentSize_.width - 2 * kPadding, 0.0f), contentSize_.height});
    placeholder_->setVisible(text_.empty() && composition_.empty());
    placeholder_->setPositionY((contentSize_.height - placeholder_->getContentSize().height) / 2);
    // Only the text being edited scrolls; the resting labels stand in the box as they are.
    viewport_->setClippingEnabled(editing_);
    editing_ ? showEditedText() : showInactiveText();
}

void EditBox::showInactiveText() {
    label_->setDimensions(0, 0);
    label_->setString(inputFlag_ == InputFlag::PASSWORD ? toUtf8(std::u32string(text_.size(), kBullet)) : text_);
    // A text too big for the box is drawn in the box's size.
    if (const Size natural = label_->getContentSize();
        natural.width > contentSize_.width || natural.height > contentSize_.height)
        label_->setDimensions(contentSize_.width, contentSize_.height);
    label_->setPosition(0, (contentSize_.height - label_->getContentSize().height) / 2);
    caret_->setVisible(false);
    compositionLine_->setVisible(false);
}

void EditBox::showEditedText() {
    const std::u32string text = masked(std::u32string(editor_.getText()).insert(editor_.getCaret(), composition_));
    const std::size_t start = editor_.startOfLine(editor_.getCaret());
    const std::size_t caret = editor_.getCaret() + composition_.size();
    // The space keeps a last line that is empty, and leaves room for the caret.
    label_->setDimensions(0, 0);
    label_->setString(toUtf8(text) + ' ');

    const Size head = measure(text.substr(start, caret - start));
    const Vec2 caretAt(head.width, countLineFeeds(text.substr(caret)) * head.height);
    const Size content = label_->getContentSize();
    const Size window = viewport_->getContentSize();
    const bool scrollsDown = content.height > window.height && countLineFeeds(text) > 0;
    const Vec2 origin(
        scrollToShow(label_->getPositionX(), caretAt.x, caretAt.x + kCaretWidth, content.width, window.width),
        scrollsDown
            ? scrollToShow(label_->getPositionY(), caretAt.y, caretAt.y + head.height, content.height, window.height)
            : std::round((window.height - content.height) / 2));
    label_->setPosition(origin);

    const float caretHeight = std::min(head.height, label_->getSystemFontSize());
    const Vec2 foot = origin + caretAt + Vec2(0, (head.height - caretHeight) / 2);
    caret_->setContentSize({kCaretWidth, caretHeight});
    caret_->setPosition(foot);
    const float composedWidth = head.width - measure(text.substr(start, editor_.getCaret() - start)).width;
    compositionLine_->setVisible(composedWidth > 0);
    compositionLine_->setContentSize({composedWidth, kCaretWidth});
    compositionLine_->setPosition(foot - Vec2(composedWidth, kCaretWidth));
    director_->getGLView()->setIMECaretRect(Helper::getWorldBox(caret_));
}

} // namespace rill::ui
