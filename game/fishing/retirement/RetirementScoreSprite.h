#pragma once

#include "engine/scene/Sprite.h"
#include "game/ui/Behaviour.h"

namespace rill {
class Layer;
}

namespace bramfin {

/// The card with the numbers of a career, on two pages that fill line by line.
class RetirementScoreSprite : public rill::Sprite {
public:
    static RetirementScoreSprite* create() { return rill::make<RetirementScoreSprite>(); }
    bool init() override;

    /// The first page; `onPage1Shown` once its last line is in place.
    void showScore(Callback onPage1Shown);

    /// Turns to the second page, which has the buttons. `onClosed` hears, once the card has faded, whether the fish
    /// has a medal. The flag changes nothing.
    void showScore2(std::function<void(bool)> onClosed, bool flag = false);

private:
    void showScoreLine1();
    void showScoreLine2();
    void showScoreLine3();
    void showCursor();
    void showScore2Line1();
    void showScore2Line2();
    void showButtons();
    void share();
    void hide();

    /// Adds a row to `page`, and slides it down into place while it fades in; then `next`.
    void slideRow(rill::Layer* page, rill::Layer* row, Callback next = {});

    rill::Layer* page1Layer_ = nullptr;
    rill::Layer* page2Layer_ = nullptr;
    Callback onPage1Shown_;
    std::function<void(bool)> onClosed_;
};

} // namespace bramfin
