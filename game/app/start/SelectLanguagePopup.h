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

    struct Choice {
        Language language;
        std::string name;
    };

    /// In that language itself, so that a player finds it without being able to read the one in force.
    static std::string getLanguageName(Language language);
    void addLanguage(Language language);

    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(languages_.size()); }
    Size cellSizeForTable(TableView*) override { return {592, 103}; }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void onBackKey() override {}

    void confirm(Language language);
    void cancelLanguage();
    void decideLanguage(Language language);

    std::vector<Choice> languages_;
    bool choosing_ = true;
};

} // namespace bramfin
