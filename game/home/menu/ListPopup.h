#pragma once

#include "engine/widgets/TableView.h"
#include "game/ui/popups/PopupBaseLayer.h"

#include <functional>
#include <string>

namespace bramfin {

/// The tall window of the pond's lists: a title, a line of help and a headline over something that scrolls.
class ListPopup : public PopupBaseLayer {
protected:
    static constexpr Size kListSize{592, 574};

    struct Heading {
        std::string title;
        std::string help;
        std::string headline;
        std::string_view headlineFile;
        float headlineIndent = 28;
        float headlineHeight = 19;
        /// Where the title and the help stand across the window.
        float wordsX = 301;
        float titleY = 770;
        /// How far below the window the close button hangs.
        float closeY = -64;
    };

    /// Builds the window around a list of `kListSize`. `height` is that of its middle on the screen.
    void addListWindow(const Heading& heading, Node* list, float height = 578);

    /// What the close button and the back key do: they close the popup, after this where it has some tidying to do.
    void setDismissAction(std::function<void()> action) { dismissAction_ = std::move(action); }
    void dismiss() { dismissAction_ ? dismissAction_() : close(); }
    void onBackKey() override { dismiss(); }

private:
    std::function<void()> dismissAction_;
};

/// A list whose rows are all alike.
class TablePopup : public ListPopup,
                   public rill::extension::TableViewDataSource,
                   public rill::extension::TableViewDelegate {
public:
    using TableView = rill::extension::TableView;
    using TableViewCell = rill::extension::TableViewCell;

    Size cellSizeForTable(TableView*) override { return {kListSize.width, rowHeight_}; }

protected:
    /// The rows are asked for before this returns.
    void addTableWindow(const Heading& heading, float rowHeight, float height = 578);
    /// Asks for the rows again, and stays where it is scrolled to.
    void reloadRows();
    TableView* table() const { return table_; }

    /// A cell that has left the view, or a new one.
    template <std::derived_from<TableViewCell> Cell>
    static Cell* spareCell(TableView* table) {
        auto* cell = dynamic_cast<Cell*>(table->dequeueCell());
        return cell ? cell : rill::make<Cell>();
    }

private:
    TableView* table_ = nullptr;
    float rowHeight_ = 0;
};

} // namespace bramfin
