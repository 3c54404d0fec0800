#pragma once

#include "engine/scene/Sprite.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

/// The card with the numbers of a career, on two pages that fill line by line.
class RetirementScoreSprite : public rill::Sprite {
public:
    static RetirementScoreSprite* create() { return rill::make<RetirementScoreSprite>(); }
    bool init() override;

    void showScore(Callback onPageShown);

    /// Turns to the second page, which has the buttons. `onClosed` hears, once the card has faded, whether the fish
    /// has a medal.
    void showScore2(std::function<void(bool)> onClosed);

private:
    Node* addPage(std::initializer_list<float> rules);
    Node* makeButtons();
    void hide();

    Node* page_ = nullptr;
    std::function<void(bool)> onClosed_;
};

} // namespace bramfin
