#pragma once

#include "game/ui/Layout.h"

#include <cstdint>

namespace rill {
class ProgressTimer;
}

namespace bramfin {

/// The gauge and the countdown at a creature's feet, which show for a moment when it is tapped too early.
class SkillTimer : public rill::Node {
public:
    static SkillTimer* create() { return rill::make<SkillTimer>(); }
    bool init() override;

    /// `recovered` runs from 0 to 1.
    void setProgress(std::int64_t secondsLeft, float recovered);
    /// Shows it, or keeps it for longer.
    void showLeftTime();
    void hideTimer();

private:
    rill::ProgressTimer* gauge_ = nullptr;
    Label* countdown_ = nullptr;
};

} // namespace bramfin
