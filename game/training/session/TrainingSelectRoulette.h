#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

#include <array>

namespace bramfin {

/// The breeder's thought bubble, in which the owned trainings flick past. It only presents a choice already made.
class TrainingSelectRoulette : public rill::Layer {
public:
    /// Nothing shows until it is started or skipped.
    static TrainingSelectRoulette* create(int trainingId) { return rill::make<TrainingSelectRoulette>(trainingId); }

    using Layer::init;
    bool init(int trainingId);

    void startRoulette(Callback onStopped);
    /// Shows the chosen training at once. The callback of `startRoulette` is never called.
    void skipAnimation();
    /// The bubble goes, and leaves its caption.
    void fadeOut();
    /// Names the training on a card for a moment.
    void showTrainingTitle(Callback onHidden);

private:
    void spin(const Callback& onStopped);
    void stop(Callback onStopped);
    void showPicture(int trainingId);

    int trainingId_ = 0;
    std::array<Node*, 3> bubbles_{}; ///< From the smallest up.
    Node* caption_ = nullptr;
    Sprite* picture_ = nullptr;
};

} // namespace bramfin
