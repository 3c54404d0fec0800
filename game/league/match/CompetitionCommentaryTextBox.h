#pragma once

#include "game/data/league/CompetitionCommentaryManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/controls/MyLabel.h"

#include <string>
#include <vector>

namespace bramfin {

/// The commentator's box under a match. It types the opening lines, and once the stage is ready too it posts
/// `notif::kCompetitionCommentaryReady` and offers the button that posts `notif::kCompetitionReadyButtonTapped`.
class CompetitionCommentaryTextBox : public Sprite, private MyLabelDelegate {
public:
    static CompetitionCommentaryTextBox* create() { return rill::make<CompetitionCommentaryTextBox>(); }
    bool init() override;

    void start();

    /// Drops the lines that are left, and offers the button at once.
    void skip();

    void showSupportText(int supporterId);
    void showJumpText();
    void showJumpDidFinishText();
    void showBeforeResultText();
    void showResult(bool won);

private:
    void onTextShown() override;
    /// The title comes back with the cheer and with the jump.
    void say(std::string_view words, bool showsTitle, Callback onShown = {});
    void showTextFromArray();
    void checkAllReady();
    void ready();
    Node* makeStartButton();
    void hideButtons();

    rill::RefPtr<CompetitionCommentaryManager> manager_;
    MyLabel* label_ = nullptr;
    Node* title_ = nullptr;
    Node* readyText_ = nullptr;
    Node* startButton_ = nullptr;
    std::vector<std::string> lines_;
    std::size_t index_ = 0;
    bool stageReady_ = false;
    bool typing_ = false;
    bool readyDone_ = false;
    Callback lineDoneCallback_;
    Callback allShownCallback_;
};

} // namespace bramfin
