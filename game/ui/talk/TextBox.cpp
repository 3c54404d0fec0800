/*
 * Runs the talk window as a cycle: showText starts a line, the label reports its end through
 * onTextShown, and the next tap runs the stored callback. The flag typing_ tells onTapped which of
 * its two jobs to do. The label and the cursor are made in init and used unchecked afterwards, so
 * init must have succeeded first.
 */
#include "game/ui/talk/TextBox.h"

#include "game/base/LanguageUtils.h"
#include "game/ui/Layout.h"

namespace bramfin {

namespace {
constexpr Skin kNamePlate{"images/talk_window_name.png", {0, 0, 64, 56}, {31, 0, 2, 56}};
// Both sides together: a window of 620 x 250 leaves 532 x 166 for the text.
constexpr Size kMargins{88, 84};
} // namespace

bool TextBox::init(std::string_view windowImage, std::string_view cursorImage) {
    if (!initWithFile(windowImage))
        return false;
    const Size size = getContentSize();
    line_ = MyLabel::create("", LanguageUtils::getFontPath(), 32, size - kMargins, rill::TextHAlignment::LEFT,
                            rill::TextVAlignment::CENTER);
    line_->setOverflow(Label::Overflow::Shrink);
    line_->setTextColor(Color4B(palette::kBrown));
    line_->delegate = this;
    placeCentered(this, line_);

    cursor_ = place(this, sprite(cursorImage), {size.width - 48, 50});
    auto* dip = rill::EaseSineInOut::create(rill::MoveBy::create(0.4f, Vec2(0, -8)));
    runForever(cursor_, dip, dip->reverse());
    hideCursor();
    cascadeOpacity(this);
    return true;
}

void TextBox::keepWrittenLines() {
    // Then the cursor keeps a corner of its own, which a long last line would run into.
    constexpr float kCursorRoom = 40;
    const Size text = getContentSize() - kMargins;
    line_->enableWrap(false);
    line_->setDimensions(text.width - kCursorRoom, text.height);
    // Moving the centre by half the lost width keeps the left edge in place, so all the room is
    // gained on the right. Call this once, as a second call would move the line another 20 to the
    // left.
    line_->setPositionX(line_->getPositionX() - kCursorRoom / 2);
}

void TextBox::showText(std::string_view speaker, std::string_view line, Callback onRead) {
    onRead_ = std::move(onRead);
    // Set before the label starts, so that a line which ends at once is still marked as complete.
    typing_ = true;
    hideCursor();
    showSpeaker(speaker);
    line_->setString(line);
    line_->showText();
}

void TextBox::showSpeaker(std::string_view speaker) {
    if (namePlate_)
        std::exchange(namePlate_, nullptr)->removeFromParent();
    if (speaker.empty())
        return;
    Label* name = fit(bodyLabel(speaker, 26, palette::kCream), 340);
    // A name 60 wide would need 116 and gets the minimum of 150; one 200 wide gets 256.
    const Size size(std::max(150.0f, name->getContentSize().width + 56), kNamePlate.rect.size.height);
    namePlate_ = panel(kNamePlate, size);
    place(namePlate_, name, size.center() + Vec2(0, 2));
    cascadeOpacity(namePlate_);
    place(this, namePlate_, {30, getContentSize().height - 6}, anchor::kLeft);
}

void TextBox::onTapped() {
    if (typing_)
        return line_->showAllText();
    // The callback may remove this box from its parent, and this reference keeps it alive until
    // the call returns.
    const RefPtr alive = this;
    hideCursor();
    // The member is emptied first, so a callback that calls showText can store the next one
    // without losing it.
    callIfSet(std::exchange(onRead_, {}));
}

void TextBox::onTextShown() {
    typing_ = false;
    cursor_->setVisible(true);
    if (delegate_)
        delegate_->onAllTextShown();
}

void TextBox::hideCursor() {
    cursor_->setVisible(false);
}

} // namespace bramfin
