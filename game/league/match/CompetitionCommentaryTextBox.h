#pragma once

#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/controls/MyLabel.h"

#include <deque>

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
    void showSupportText(int supporterId);

    MyLabel* label_ = nullptr;
    Node* title_ = nullptr;
    Node* readyText_ = nullptr;
    Node* startButton_ = nullptr;
    std::deque<std::string> lines_;
    Callback onShown_;
    bool stageReady_ = false;
};

} // namespace bramfin
