#pragma once

#include <algorithm>

namespace bramfin {

/// One of the three scales at which the sky is shown. The better jump of a match chooses it. Heights are in
/// centimetres.
struct JumpView {
    int level = 0;
    int lowest = 0;
    int highest = 0;

    static constexpr int kStratosphere = 3;

    /// The last view widens to keep any jump on the screen: jumps here reach 71,372 cm, and past 25,000 a fish would
    /// peak above the top of the picture.
    static constexpr JumpView showing(int bestHeight) {
        if (bestHeight < 3000)
            return {1, 1, 3000};
        if (bestHeight < 10000)
            return {2, 3000, 10000};
        return {kStratosphere, 10000, std::max(25000, bestHeight)};
    }

    /// A fish that stays far below the highest view is shown in a bubble.
    constexpr bool needsBalloon(int height) const { return level == kStratosphere && height < lowest; }

    /// How far above the bottom of the screen a jump peaks, in points. Even the weakest clears the lower bar: in the
    /// middle view a jump far below 3,000 cm would otherwise rise less than nothing and dive under the screen.
    constexpr float rise(int height, float screenHeight) const {
        const float share = static_cast<float>(height - lowest) / static_cast<float>(highest - lowest);
        return std::max(share * (screenHeight - 450) + 250, 200.0f);
    }
};

} // namespace bramfin
