#include "game/ui/popups/CommonConfirmPopup.h"

#include "game/base/LanguageUtils.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/popups/AlertView.h"

namespace bramfin {

namespace {

MenuItemFile* answerButton(std::string_view caption, const OnTap& onTap) {
    Label* label = outlinedLabel(caption, 28, palette::kGreenOutline);
    label->setAdditionalKerning(-0.7f);
    return captioned(MenuItemFile::createScale9(skin::kSmallButton, kSmallButtonSize, onTap), label);
}

} // namespace

bool CommonConfirmPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    window_ = addWindow({572, 518});
    place(window_, bodyLabel(text("common_confirm_popup_title", "確認"), 32), {286, 479});
    place(window_, panel(skin::kItemBox, {470, 88}), {286, 215});
    place(window_, fit(bodyLabel(text("common_confirm_popup_own_num", "所持数:"), 28), 190), {251, 214},
          anchor::kRight);
    question_ = place(window_, Node::create(), {});
    place(window_, answerButton(text("common_cancel", "キャンセル"), [this] { close(); }), {158, 88});
    yesButton_ = place(window_, answerButton(text("common_yes", "はい"), [this] { ok(); }), {414, 88});
    return true;
}

void CommonConfirmPopup::setQuestion(std::string_view question, std::string_view ownedCount,
                                     std::string_view iconFile) {
    question_->removeAllChildren();
    question_->setCascadeOpacityEnabled(true);
    place(question_, fit(bodyLabel(question, 30), {520, 160}), {283, 345});
    // A picture wider than this is shrunk, so that the row stays inside its panel.
    constexpr float kIconWidth = 60;
    Sprite* icon = sprite(iconFile);
    LabelUtil::fitScaleToWidth(icon, kIconWidth);
    layoutOwnNum(bodyLabel(ownedCount, 32), icon);
}

void CommonConfirmPopup::layoutOwnNum(Node* count, Node* icon) {
    constexpr Vec2 kStart{304, 214};
    constexpr float kGap = 5;
    const auto [left, right] = LanguageUtils::isNonJapaneseLanguage() ? std::pair(count, icon) : std::pair(icon, count);
    place(question_, left, kStart, anchor::kLeft);
    place(question_, right, kStart + Vec2(left->getBoundingBox().size.width + kGap, 0), anchor::kLeft);
}

/// Every way out answers, the back key with false as cancel does: a shop that waits for the answer would otherwise
/// keep its button disarmed.
void CommonConfirmPopup::show(std::function<void(bool)> answer) {
    open([this, answer = std::move(answer)] {
        if (answer)
            answer(confirmed_);
    });
}

void CommonConfirmPopup::ok() {
    confirmed_ = true;
    close();
}

void CommonConfirmPopup::refuse(const std::string& title, const std::string& reason) {
    yesButton_->resetActivated();
    AlertView::create()->show(title, reason);
}

} // namespace bramfin
