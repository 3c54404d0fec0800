/*
 * Offers the shipped languages in a table and puts the confirmed one in force. A touch leads to
 * confirm(), which already switches the language so that it can ask in it; the answer then goes to
 * decideLanguage() or cancelLanguage(). The flag choosing_ lets one question be open at a time: a
 * touch clears it and a cancel sets it again. The list must be filled before the table is made, as
 * the table draws its count and cells from it.
 */
#include "game/app/start/SelectLanguagePopup.h"

#include "game/base/Localization.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/career/Reload.h"
#include "game/data/fish/B.h"
#include "game/data/system/SystemData.h"
#include "game/services/reporting/FirebaseBridge.h"
#include "game/ui/popups/AlertView.h"

namespace bramfin {

bool SelectLanguagePopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    // The order of these calls is the order of the rows. If the current language is Italian, the
    // second call adds nothing, and Italian stands once, at the top.
    addLanguage(LanguageUtils::getLanguageType());
    addLanguage(Language::Italian);
    // Since the pick is put in force, every language that the bundle holds is offered.
    for (const LanguageInfo& info : LanguageUtils::getLanguages())
        addLanguage(info.language);

    const std::string title = text("language_title", "言語");
    Node* window = addWindow({602, 808}, skin::kAlert, {getVisibleArea().visibleCenter.x, 578});
    place(window, bodyLabel(title, 32), {301, 769});
    place(window, bodyLabel(text("language_desc", "どれであそぶ？"), 26), {300, 692});
    place(window, sprite("images/signup_language_headline.png"), {301, 625});
    place(window, bodyLabel(title, 24), {67, 625}, anchor::kLeft);

    // At 103 a row, the height of 574 shows five whole rows (515) and 59 of a sixth; a longer list
    // has to be scrolled.
    table_ = place(window, TableView::create(this, {592, 574}), {0, 21});
    table_->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table_->setDelegate(this);
    table_->reloadData();
    return true;
}

void SelectLanguagePopup::addLanguage(Language language) {
    if (LanguageUtils::isShipped(language) && std::ranges::count(languages_, language) == 0)
        languages_.push_back(language);
}

// Each name is in its own language, as it is drawn in that language's font, which may lack the letters of another.
std::string SelectLanguagePopup::getLanguageName(Language language) {
    const LanguageInfo& info = LanguageUtils::getInfo(language);
    // Loads the table of the language asked for instead of calling text(), so the result does not
    // hang on the language in force. Where the table lacks the name, the default from LanguageInfo
    // stands in.
    const Localization::Table texts = Localization::load(language);
    const auto name = texts.find(info.nameKey);
    return name != texts.end() ? name->second : std::string(info.defaultName);
}

rill::extension::TableViewCell* SelectLanguagePopup::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = TableViewCell::create();
    // A reused cell still carries the plate of its former row. The name hangs on the plate, so
    // both go together; without this, rows would pile up in one cell.
    cell->removeAllChildren();

    const Language language = languages_[index];
    Label* name = Label::createWithTTF(getLanguageName(language), LanguageUtils::getFontPathForLanguage(language), 24);
    name->setColor(palette::kBrown);
    Sprite* plate = place(cell, sprite("images/signup_language_cell.png"), {296, 52});
    place(plate, name, {259, 42});
    return cell;
}

void SelectLanguagePopup::tableCellTouched(TableView*, TableViewCell* cell) {
    const int index = cell->getIdx();
    // The exchange is tested last, so an index out of range leaves the flag alone. A valid touch
    // reads true and sets false; a second touch while the question is up reads false and does
    // nothing.
    if (index >= 0 && index < std::ssize(languages_) && std::exchange(choosing_, false))
        confirm(languages_[index]);
}

void SelectLanguagePopup::confirm(Language language) {
    // The question is put in the language that it asks about.
    SystemData().setLanguageType(language);
    // Drops the texts held for the former language before text() is called for the question.
    Localization::clearCache();
    const std::string question = replaceTag(text("language_confirm_body", "[[language_name]]\nで遊びますか？"),
                                            "language_name", getLanguageName(language));
    const auto answer = [this, language](AlertView::Button pressed) {
        // Every result but the second button counts as a cancel, so the language set above is not
        // kept by accident.
        pressed == AlertView::Button::Second ? decideLanguage(language) : cancelLanguage();
    };
    AlertView::create()->showWithButtons(text("language_confirm_title", "確認"), question,
                                         text("language_confirm_cancel", "キャンセル"),
                                         text("language_confirm_ok", "けってい"), answer);
}

// The setting goes back to None, not to what it was before the touch. Only then may another row be
// picked.
void SelectLanguagePopup::cancelLanguage() {
    SystemData().setLanguageType(Language::None);
    Localization::clearCache();
    choosing_ = true;
}

// The setting comes first, as the search paths, the master data and the default name are renewed
// by calls that are not told the language. close() comes last, so whatever follows the popup finds
// them renewed.
void SelectLanguagePopup::decideLanguage(Language language) {
    SystemData().setLanguageType(language);
    Localization::clearCache();
    LanguageUtils::setResourceSearchPaths();
    LanguageUtils::reloadMasterData();
    B::getInstance()->setDefaultName();
    if (FirebaseBridge::isAnalyticsEnabled())
        FirebaseBridge::sendAppLanguage();
    close();
}

} // namespace bramfin
