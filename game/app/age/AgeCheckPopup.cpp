/*
 * Collects a year and month of birth, has them confirmed, then saves them and begins the opening
 * story. In the first popup the text fields report through the delegate into two numbers, and OK
 * passes those on only if they form a possible date. The second popup receives its own copies,
 * shows them as one line of text and, on OK, writes both in a single transaction. Analytics and
 * the story come after that commit, so a failed save starts neither. Both popups build their
 * answer buttons with the same helper.
 */
#include "game/app/age/AgeCheckPopup.h"

#include "game/app/start/Resume.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/database/Transaction.h"
#include "game/data/system/AgeUtils.h"
#include "game/data/system/SystemData.h"
#include "game/services/reporting/AnalyticsUtils.h"
#include "game/services/reporting/FirebaseBridge.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"

namespace bramfin {
namespace {

using rill::ui::EditBox;

constexpr std::string_view kFieldPicture = "images/signup_age_input.png";

// Both fields share one delegate, which tells them apart by these tags.
constexpr int kYearTag = 1;
constexpr int kMonthTag = 2;

// The font is set twice, once for typed text and once for the placeholder, so that both look
// alike. The digits argument caps the length of the text: 4 for a year, 2 for a month.
EditBox* addNumberField(Node* window, Vec2 position, std::string_view placeholder, int digits) {
    constexpr int kFontSize = 32;
    constexpr Size kFieldSize{450, 88};
    auto* field = place(window, EditBox::create(kFieldSize, rill::ui::Scale9Sprite::create(kFieldPicture)), position);
    field->setFontName(LanguageUtils::getFontPath());
    field->setFontSize(kFontSize);
    field->setFontColor(palette::kBrown);
    field->setPlaceholderFontName(LanguageUtils::getFontPath());
    field->setPlaceholderFontSize(kFontSize);
    field->setPlaceholderFontColor(palette::kBrown);
    field->setPlaceHolder(placeholder);
    field->setInputMode(EditBox::InputMode::NUMERIC);
    field->setReturnType(EditBox::KeyboardReturnType::DONE);
    field->setMaxLength(digits);
    return field;
}

// The caption is a child of the button, so captionAt counts from the button and not from the
// window.
MenuItemFile* answer(std::string_view caption, const OnTap& onTap, float fontSize, Vec2 captionAt) {
    auto* button = MenuItemFile::createScale9(skin::kSquareButton, {238, 98}, onTap);
    place(button, LabelUtil::addOutlineBehind(outlinedLabel(caption, fontSize, palette::kGreenOutline)), captionAt);
    return button;
}

/// Gives the OK button, which answers once until it is re-armed.
MenuItemFile* addAnswers(Node* window, const OnTap& onCancel, const OnTap& onOk) {
    // Both popups have a window 574 wide, with its middle at 287. Cancel at 159 and OK at 415 each
    // stand 128 from that middle, so a window of another width needs other positions.
    auto* cancel = answer(text("common_no", "キャンセル"), onCancel, 28, {120, 52});
    auto* ok = answer(text("age_check_popup_ok", "OK"), onOk, 32, {120, 53});
    place(window, cancel, {159, 91});
    return place(window, ok, {415, 91});
}

} // namespace

bool AgeCheckPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    const std::string instruction = text("age_check_popup_deck", "あなたの生まれた年と月を\n入力してください。");
    Node* window = addWindow({574, 698}, skin::kPopup, {kScreenCenter.x, 576});
    place(window, bodyLabel(text("age_check_popup_title", "ねんれい確認"), 32), {287, 659});
    place(window, bodyLabel(instruction, 26), {287, 549});
    place(window, bodyLabel(text("age_check_popup_year", "生まれた年"), 28), {61, 464}, anchor::kLeft);
    yearField_ = addNumberField(window, {287, 395}, text("age_check_popup_year_placeholder", "年"), 4);
    yearField_->setTag(kYearTag);
    yearField_->setDelegate(this);
    place(window, bodyLabel(text("age_check_popup_month", "生まれた月"), 28), {61, 307}, anchor::kLeft);
    monthField_ = addNumberField(window, {287, 237}, text("age_check_popup_month_placeholder", "月"), 2);
    monthField_->setTag(kMonthTag);
    monthField_->setDelegate(this);
    // The OK button is kept because a failed check and a closed confirmation both have to re-arm
    // it.
    okButton_ = addAnswers(
        window, [this] { close(); }, [this] { check(); });
    return true;
}

// std::atoi drops leading zeros, so "04" and "4" both store 4. A field that was never edited
// leaves its number at the initial 0.
void AgeCheckPopup::editBoxEditingDidEnd(EditBox* editBox) {
    (editBox->getTag() == kYearTag ? year_ : month_) = std::atoi(editBox->getText().c_str());
}

void AgeCheckPopup::check() {
    // The order matters: the test against the future runs only once the year and the month have
    // each passed on their own.
    if (AgeUtils::isValidBirthYear(year_) && AgeUtils::isValidMonth(month_) &&
        AgeUtils::isNotFutureMonth(year_, month_))
        return confirm();
    // OK has used up its one answer by now. Without this the player could correct the date but not
    // submit it again.
    okButton_->resetActivated();
    AlertView::create()->show(text("common_error_title", "エラー"),
                              text("age_check_popup_validation_failed_body", "生まれた年月が不正な値です"));
}

// This popup stays open under the confirmation, and a player who goes back from it can confirm again.
void AgeCheckPopup::confirm() {
    // The callback holds a reference of its own to the button, so the button still exists whenever
    // the confirmation closes.
    AgeConfirmPopup::create(year_, month_)->open([ok = RefPtr(okButton_)] { ok->resetActivated(); });
}

bool AgeConfirmPopup::init(int year, int month) {
    if (!PopupBaseLayer::init())
        return false;
    // Stored before the labels are built, because describeDate() reads both members.
    year_ = year;
    month_ = month;
    const std::string caution =
        text("age_confirm_popup_caution", "ゲーム開始後、このせっていは\n変更することができません。");
    Node* window = addWindow({574, 632}, skin::kPopup, {kScreenCenter.x, 567});
    place(window, bodyLabel(text("age_confirm_popup_title", "ねんれい確認"), 32), {287, 594});
    place(window, bodyLabel(text("age_confirm_popup_desc_1", "これでいいですか？"), 28), {287, 505});
    place(window, bodyLabel(text("age_confirm_popup_desc_2", "生まれた年と月"), 28), {61, 431}, anchor::kLeft);
    // The picture of an input field goes in first and the date at the same point after it, so the
    // date looks like a filled field but cannot be edited.
    place(window, sprite(kFieldPicture), {287, 362});
    place(window, bodyLabel(describeDate(), 32), {287, 362});
    place(window, bodyLabel(caution, 22, {235, 115, 62}), {287, 235});
    addAnswers(
        window, [this] { close(); }, [this] { accept(); });
    return true;
}

// Fills the two tags of the translated pattern in turn. With the default pattern, 2015 and 4 give
// "2015年4月" in Japanese, while other languages get the month in two digits, as "04".
std::string AgeConfirmPopup::describeDate() const {
    const std::string date = replaceTag(text("age_confirm_popup_year_month", "[[year]]年[[month]]月"), "year", year_);
    return replaceTag(date, "month", format(LanguageUtils::isNonJapaneseLanguage() ? "%02d" : "%d", month_));
}

void AgeConfirmPopup::accept() {
    // The transaction opens ahead of both setters, so that one commit covers the year and the
    // month together.
    Transaction transaction;
    SystemData system;
    system.setBirthYear(year_);
    system.setBirthMonth(month_);
    if (!transaction.commit())
        return APIUtils::showError(APIUtils::kSaveFailedCode);
    // Reached only with the date saved. Analytics stay off while this mode is on, but the story
    // begins in either case.
    if (!system.isCoppaModeOn()) {
        AnalyticsUtils::allowAndStart();
        FirebaseBridge::enableAnalytics();
    }
    beginOpeningStory();
}

} // namespace bramfin
