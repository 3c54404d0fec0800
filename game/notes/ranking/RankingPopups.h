#pragma once

#include "engine/widgets/TableView.h"
#include "game/services/social/FBManager.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The window that the ranking and its login share.
class RankingPopupBase : public PopupBaseLayer {
protected:
    Node* addRankingWindow();
};

/// Posts the player's best jump, and then lists everybody's.
class RankingPopup : public RankingPopupBase, private rill::extension::TableViewDataSource {
public:
    static RankingPopup* create() { return rill::make<RankingPopup>(); }
    bool init() override;
    /// Also hides the loading indicator, which would otherwise stay up when the popup is closed while it loads.
    void close() override;

private:
    /// How far the loading has come. An answer that comes at any other step is not to the request of this popup, and
    /// is let pass, so that it can neither start a second fetch nor put up a second error.
    enum class Step { Idle, Sending, Fetching };

    void didShownAlert() override { startLoading(); }
    void startLoading();
    void endLoading();
    void onDataReady(const FBManager::Scores& scores);
    void showError();

    int numberOfCellsInTableView(rill::extension::TableView*) override { return static_cast<int>(scores_.size()); }
    Size cellSizeForTable(rill::extension::TableView* table) override;
    rill::extension::TableViewCell* tableCellAtIndex(rill::extension::TableView* table, int index) override;

    rill::extension::TableView* tableView_ = nullptr;
    FBManager::Scores scores_;
    Step step_ = Step::Idle;
};

/// Says what joining the ranking shows to whom. One tap obtains whatever is still missing of the login and the
/// permissions, and leads to the ranking.
class RankingLoginPopup : public RankingPopupBase {
public:
    static RankingLoginPopup* create() { return rill::make<RankingLoginPopup>(); }
    bool init() override;

private:
    void startLogin();
    void afterLogin();
    void showPermissionError();

    /// Which permissions the step under way asks for.
    enum class Phase { Read, Publish };

    MyMenuItem* loginButton_ = nullptr;
    Phase phase_ = Phase::Read;
};

} // namespace bramfin
