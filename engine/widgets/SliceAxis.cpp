#include "engine/widgets/SliceAxis.h"

#include <algorithm>

namespace rill::ui {

SliceAxis::Cuts SliceAxis::sourceCuts() const {
    const float trimmed = length - lowTrim - highTrim;
    const auto within = [&](float cut) { return std::max(0.0f, std::min(cut - lowTrim, trimmed)); };
    return {0, within(lowCap), within(lowCap + centre), trimmed};
}

// The trimmed picture is placed where the untrimmed one would be. When the caps do not fit, the trimmed margins shrink
// with them: a frame of 100 with caps of 30, a centre of 40 and trims of 10 drawn 30 wide gives 5, 15, 15, 25, which
// stays inside the box, where shrinking the visible caps alone and leaving the margin whole would end at 40.
SliceAxis::Cuts SliceAxis::stretchedCuts(float target) const {
    const float caps = length - centre;
    const float capScale = target < caps && caps > 0 ? target / caps : 1;
    const float fill = std::max(target - caps, 0.0f);
    const auto place = [&](float source) {
        const float inCentre = std::max(0.0f, std::min(source - lowCap, centre));
        const float share = centre > 0 ? inCentre / centre : source > lowCap ? 1 : 0;
        return (source - inCentre) * capScale + share * fill;
    };
    const float start = place(lowTrim);
    const float end = place(length - highTrim);
    const auto within = [&](float cut) { return std::max(start, std::min(cut, end)); };
    return {start, within(lowCap * capScale), within(lowCap * capScale + fill), end};
}

} // namespace rill::ui
