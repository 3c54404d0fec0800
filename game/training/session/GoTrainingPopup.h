#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The gate to training. It shows the training points as they stand at its opening, and offers to set out or, with
/// none left, to drink a Bramcola.
class GoTrainingPopup : public PopupBaseLayer {
public:
    static GoTrainingPopup* create() { return rill::make<GoTrainingPopup>(); }

    bool init() override;

private:
    void addPoints(Node* window, int points);
    void addCountdown(Node* plate);
    void addButtons(Node* window, int points);
    void refreshRecoverTime();
    void goToTraining();
    void useBramcola();
    void drinkBramcola();

    Label* countdown_ = nullptr;
};

} // namespace bramfin
