#pragma once

#include "engine/widgets/TableView.h"
#include "game/ui/Layout.h"
#include "game/ui/scene/BaseScene.h"

#include <string_view>

namespace bramfin {

class CommonStatusHeader;

/// The length of every fade into, out of and within the town.
inline constexpr float kTownFadeSeconds = 0.6f;

/// The frame of the screens that open from the town: a strip of sky, a title, a board for a list, and the way back.
///
/// A subclass's `init` calls this one first.
class TownDetailSceneBase : public BaseScene {
public:
    /// The part of the board that is left for the screen's content. The notebook's pages stand a point higher.
    static constexpr Rect kListArea{106, 99, 640, 666};
    static constexpr Rect kNoteArea{106, 100, 640, 666};

    bool init() override;

    /// To the screen that pushed this one, or else to the town's special shop.
    void backToTown();

protected:
    /// `titleIcon` is a picture of 126 x 130, whose lowest 50 are a plate for the title. Until this is called, the
    /// texts are empty. Called once, it may put a thicker outline behind the title and the description.
    void setHeader(std::string_view titleIcon, std::string_view title, std::string_view description,
                   std::string_view smallDescription, bool outlinesBehind = false);

    /// Fills the list area with a table that runs from the top down. The source is asked for its rows at once, with
    /// the delegate, where there is one, already in place.
    rill::extension::TableView* addTable(rill::extension::TableViewDataSource* source, const Rect& area = kListArea,
                                         rill::extension::TableViewDelegate* delegate = nullptr);

    CommonStatusHeader* getStatusHeader() const { return statusHeader_; }

    void onBackKey() override { backToTown(); }

private:
    Sprite* background_ = nullptr;
    Label* titleLabel_ = nullptr; ///< On the title icon's plate.
    Sprite* titleIcon_ = nullptr;
    Label* descLabel_ = nullptr;
    Label* smallDescLabel_ = nullptr; ///< Beside the subject plate.
    Sprite* subjectPlate_ = nullptr;
    CommonStatusHeader* statusHeader_ = nullptr;
    const VisibleArea visible_; ///< As the window showed it when the screen was made.
};

/// A cell of this class that the table has to spare, or a new one; a spare of another class is dropped.
template <std::derived_from<rill::extension::TableViewCell> Cell>
Cell* reusedCell(rill::extension::TableView* table) {
    auto* spare = dynamic_cast<Cell*>(table->dequeueCell());
    return spare ? spare : rill::make<Cell>();
}

} // namespace bramfin
