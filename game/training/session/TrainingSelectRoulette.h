#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

#include <array>
#include <cstddef>
#include <vector>

namespace bramfin {

class Training;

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
    void spin();
    void stop();
    void hideTitle();
    void showPicture(int trainingId);

    std::array<Sprite*, 3> panels_{}; ///< From the smallest up.
    Sprite* picture_ = nullptr;       ///< In the largest panel.
    Sprite* titleCard_ = nullptr;
    Label* caption_ = nullptr;
    Callback onStopped_;
    Callback onTitleHidden_;
    /// No training in particular, then the owned ones.
    std::vector<int> cycleIds_;
    std::size_t cyclePosition_ = 0;
    bool skipped_ = false;
    const Training* training_ = nullptr;
};

} // namespace bramfin
