#pragma once

#include "engine/widgets/TableView.h"
#include "game/base/LanguageUtils.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The list from which a new player picks a language. Only a confirmed pick closes it.
class SelectLanguagePopup : public PopupBaseLayer,
                            public rill::extension::TableViewDataSource,
                            public rill::extension::TableViewDelegate {
public:
    static SelectLanguagePopup* create() { return rill::make<SelectLanguagePopup>(); }
    bool init() override;

private:
    using TableView = rill::extension::TableView;
    using TableViewCell = rill::extension::TableViewCell;

    /// In that language itself, so that a player finds it without being able to read the one in force.
    static std::string getLanguageName(Language language);
    void addLanguage(Language language);

    void onBackKey() override {}
    Size cellSizeForTable(TableView*) override { return {592, 103}; }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(languages_.size()); }
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(rill::extension::ScrollView*) override {}
    void scrollViewDidZoom(rill::extension::ScrollView*) override {}

    void confirm(Language language);
    void cancelLanguage();
    void decideLanguage(Language language);

    TableView* table_ = nullptr;
    std::vector<Language> languages_; ///< Each once, in the order added.
    bool choosing_ = true;            ///< Touch enabled: false while a pick is being confirmed.
};

} // namespace bramfin
