#pragma once

#include "game/ui/Layout.h"

#include <cstdint>
#include <string>

namespace rill {
class ProgressTimer;
}

namespace bramfin {

/// "02:05", or from an hour up "1:02:05".
std::string formatCountdown(std::int64_t seconds);

/// The gauge and the countdown at a creature's feet, which show for a moment when it is tapped too early.
class SkillTimer : public rill::Node {
public:
    static SkillTimer* create() { return rill::make<SkillTimer>(); }
    bool init() override;

    /// `recovered` runs from 0 to 1.
    void setProgress(std::int64_t secondsLeft, float recovered);
    /// Shows it, or keeps it for longer.
    void flash();
    void hide();

private:
    rill::ProgressTimer* gauge_ = nullptr;
    Label* countdown_ = nullptr;
};

} // namespace bramfin
