/*
 * Asks a yes-or-no question above a count of what the player owns, and hands the answer to one
 * callback. `init` leaves the question, count and icon empty, so a subclass must call
 * `setQuestion` before showing. Yes passes through the virtual `ok`, which may refuse; cancel and
 * the back key go straight to `closeWith`, where the answer is given.
 */
#include "game/ui/popups/CommonConfirmPopup.h"

#include "game/base/LanguageUtils.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/popups/AlertView.h"

namespace bramfin {

namespace {

MenuItemFile* answerButton(std::string_view caption, const OnTap& onTap) {
    Label* label = outlinedLabel(caption, 28, palette::kGreenOutline);
    label->setAdditionalKerning(-0.7f);
    auto* button = MenuItemFile::createScale9(skin::kSmallButton, kSmallButtonSize, onTap);
    place(button, LabelUtil::addOutlineBehind(label), {119, 48});
    return button;
}

} // namespace

bool CommonConfirmPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({572, 518});
    place(window, bodyLabel(text("common_confirm_popup_title", "確認"), 32), {286, 479});
    message_ = place(window, bodyLabel("", 30), {283, 345});
    place(window, panel(skin::kItemBox, {470, 88}), {286, 215});
    // Every language's caption and answers fit at their own sizes.
    place(window, bodyLabel(text("common_confirm_popup_own_num", "所持数:"), 28), {251, 214}, anchor::kRight);
    ownedCountRow_ = place(window, Node::create(), {304, 214}, anchor::kBottomLeft);
    // Provisional places for the count and the icon: `layoutOwnNum` sets both anew within the row.
    ownedCount_ = place(ownedCountRow_, bodyLabel("", 32), {350, 214}, anchor::kLeft);
    icon_ = place(ownedCountRow_, Sprite::create(), {321, 214});
    place(window, answerButton(text("common_cancel", "キャンセル"), [this] { closeWith(false); }), {158, 88});
    yesButton_ = place(window, answerButton(text("common_yes", "はい"), [this] { ok(); }), {414, 88});
    return true;
}

void CommonConfirmPopup::setQuestion(std::string_view question, std::string_view ownedCount,
                                     std::string_view iconFile) {
    message_->setString(question);
    ownedCount_->setString(ownedCount);
    icon_->setTexture(iconFile);
    // A picture wider than this is shrunk: the candy and ticket icons are 120 x 110, and would stand out of the
    // 88-point panel.
    constexpr float kIconWidth = 60;
    LabelUtil::fitScaleToWidth(icon_, kIconWidth);
    // Comes last because it measures the icon as scaled: one of 120 x 110 now counts as 60 wide,
    // and is 55 high.
    layoutOwnNum();
}

void CommonConfirmPopup::layoutOwnNum() {
    constexpr float kGap = 5;
    constexpr float kRowHeight = 100;
    // Bounding boxes take the scale into account. A count 80 wide and an icon of 60 make a row of
    // 145: in Japanese the icon fills 0 to 60 and the count 65 to 145, otherwise the count comes
    // first, 0 to 80, and the icon fills 85 to 145.
    const float countWidth = ownedCount_->getBoundingBox().size.width;
    const float iconWidth = icon_->getBoundingBox().size.width;
    ownedCountRow_->setContentSize({countWidth + iconWidth + kGap, kRowHeight});
    const float rowWidth = ownedCountRow_->getContentSize().width;
    const bool countFirst = LanguageUtils::isNonJapaneseLanguage();
    ownedCount_->setAnchorPoint(countFirst ? anchor::kLeft : anchor::kRight);
    ownedCount_->setPosition(countFirst ? 0 : rowWidth, 0);
    icon_->setAnchorPoint(countFirst ? anchor::kRight : anchor::kLeft);
    icon_->setPosition(countFirst ? rowWidth : 0, 0);
}

void CommonConfirmPopup::show(std::function<void(bool)> answer) {
    answer_ = std::move(answer);
    showAnimation();
}

void CommonConfirmPopup::ok() {
    closeWith(true);
}

/// The back key answers no, as cancel does: a shop that waits for the answer would otherwise keep its button
/// disarmed.
void CommonConfirmPopup::onBackKey() {
    closeWith(false);
}

void CommonConfirmPopup::closeWith(bool yes) {
    if (isClosed())
        return;
    // Closing may release the last other reference, and `answer_` is still read after it.
    const RefPtr alive = this;
    close();
    // Emptied before the call, so that the callback cannot be run twice.
    if (auto answer = std::exchange(answer_, {}))
        answer(yes);
}

// The popup stays open with its answer still owed, so the player can try again or cancel.
void CommonConfirmPopup::refuse(const std::string& title, const std::string& reason) {
    yesButton_->resetActivated();
    AlertView::create()->show(title, reason);
}

} // namespace bramfin
