/*
 * Lets the player name the current fish and stores the name once it has passed the checks. OK
 * hands the field's text to `validateName`, which ends in `refuse`, a connection error, `store`,
 * or a word filter request that is answered through a callback. A failure leaves the popup open
 * and makes OK ready for another try. A stored name is announced to the game, then to the caller,
 * and then the popup closes.
 */
#include "game/ui/popups/NamePopup.h"

#include "game/base/LanguageUtils.h"
#include "game/data/fish/B.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/web/NameValidator.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/TextField.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/HudLayer.h"

namespace bramfin {

namespace {

std::string defaultName() {
    return text("bramfin_data_tollop_default_name", "トロップ");
}

std::string forbiddenWordMessage() {
    return text("name_validation_error", "使えない単語がふくまれているよ");
}

MenuItemFile* nameButton(std::string_view caption, const OnTap& onTap) {
    auto* button = MenuItemFile::createScale9(skin::kSquareButton, {236, 96}, onTap);
    place(button, LabelUtil::addOutlineBehind(outlinedLabel(caption, 28, {62, 104, 12})), {118, 51});
    return button;
}

} // namespace

bool NamePopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({572, 564}, skin::kPopup);
    // Every language's texts fit the window at these sizes.
    place(window, bodyLabel(text("name_popup_title", "ニックネーム"), 32), {286, window->getContentSize().height - 39});
    place(window, bodyLabel(text("name_popup_desc", "ニックネームを つけよう！"), 28), {286, 426});
    place(window, bodyLabel(text("name_popup_caution", "・6文字までつけられるよ"), 23), {286, 230});
    place(window, bodyLabel(text("name_popup_caution_2", "・ニックネームはあとから変更できるよ"), 23), {286, 200});
    addField(window);
    place(window,
          withCancelSound(nameButton(text("name_popup_cancel", "キャンセル"),
                                     [this] {
                                         // The popup may have been shown without a callback, and
                                         // calling an empty std::function throws.
                                         if (onResult_)
                                             onResult_(false);
                                         close();
                                     })),
          {162, 90});
    okButton_ =
        place(window, nameButton(text("name_popup_ok", "OK"), [this] { validateName(field_->getText()); }), {418, 90});
    return true;
}

void NamePopup::addField(Node* window) {
    using rill::ui::EditBox;
    const std::string name = B::getInstance()->getName();
    // Japanese is typed in kana, which run longer than the name that they turn into.
    const int room = NameValidator::getMaxLength() + (LanguageUtils::isNonJapaneseLanguage() ? 0 : 2);

    auto* frame = rill::ui::Scale9Sprite::create("images/fishing_result_nickname_input.png");
    frame->setContentSize({450, 88});
    // The typing stands a little inside the frame, so that the letters keep clear of its thick edge.
    field_ = addTextField(place(window, frame, {286, 327}), 34);
    field_->setText(name);
    field_->setPlaceholderFontName(LanguageUtils::getFontPath());
    field_->setPlaceholderFontSize(34);
    field_->setPlaceholderFontColor(rill::Color4B(124, 124, 124, 124));
    field_->setDelegate(this);
    field_->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_WORD);
    // A saved name longer than the room raises the limit to its own length. If the maximum were 6,
    // Japanese would have room for 8, and a saved name of 10 characters would make it 10. This
    // limit is only for typing: `validateName` still judges the length.
    field_->setMaxLength(std::max(room, NameValidator::countCharacters(name)));
}

void NamePopup::showWithCallback(std::function<void(bool)> onResult) {
    // Kept apart from the base's close callback, which runs on every close: the back key would
    // otherwise give an answer too.
    onResult_ = std::move(onResult);
    showAnimation();
}

void NamePopup::editBoxEditingDidEnd(rill::ui::EditBox* field) {
    // The default name put in here is one that `validateName` stores without asking the word
    // filter.
    if (field->getText().empty())
        field->setText(defaultName());
}

// The first check that fails is the one the player hears of. Length and line breaks come before
// the connection, so a bad name is reported even offline. The default name skips the word filter,
// but still gets that far only with a connection.
void NamePopup::validateName(const std::string& name) {
    const RefPtr<NameValidator> validator(NameValidator::create());
    if (!NameValidator::isValidLength(name))
        refuse(text("name_length_error", "名前は６文字以内だよ"));
    else if (!NameValidator::hasNoLineBreak(name))
        refuse(forbiddenWordMessage());
    else if (!NetworkUtil::isReachable())
        ConnectionUtils::showConnectionError(rearmOk());
    else if (name == defaultName())
        store(name);
    else
        askWordFilter(name, validator);
}

void NamePopup::askWordFilter(const std::string& name, const RefPtr<NameValidator>& validator) {
    // Shown before the request goes out, so that even an answer given at once finds the indicator
    // there to hide.
    HudLayer::show();
    // The answer may come after `validateName` has returned, so the callback holds references to
    // the popup and the validator, and its own copy of the name.
    validator->validate(name, [this, alive = RefPtr(this), validator, name](bool valid, const std::string& code) {
        // Comes before the test below, or the indicator would stay up whenever the popup had
        // closed in the meantime.
        HudLayer::hide();
        // The caller may be gone with the screen that the popup stood on.
        if (isClosed() || !isRunning())
            return;
        if (valid)
            store(name);
        else if (code == NameValidator::kRejected)
            refuse(forbiddenWordMessage());
        else
            APIUtils::showError(code, rearmOk());
    });
}

Callback NamePopup::rearmOk() const {
    // Holds the button rather than the popup, so the callback can still run after the popup has
    // gone.
    return [button = RefPtr(okButton_)] { button->resetActivated(); };
}

void NamePopup::refuse(std::string_view reason) {
    AlertView::create()->show(text("common_error_title", "エラー"), reason);
    okButton_->resetActivated();
}

void NamePopup::store(const std::string& name) {
    // A name that the disk would not take is not called stored; the popup stays for another try.
    if (!B::getInstance()->saveName(name))
        return refuse(text("name_save_error", "名前を保存できませんでした"));
    // Sent only after the save, so whoever reads the name on hearing this gets the new one.
    post(notif::kBramfinNameHasChanged);
    if (onResult_)
        onResult_(true);
    close();
}

} // namespace bramfin
