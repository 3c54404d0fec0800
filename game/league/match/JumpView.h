#pragma once

#include <algorithm>
#include <array>

namespace bramfin {

/// One of the three scales at which the sky is shown. The better jump of a match chooses it. Heights are in
/// centimetres.
struct JumpView {
    int level = 0;
    int lowest = 0;
    int highest = 0;

    static constexpr int kStratosphere = 3;

    static constexpr JumpView showing(int bestHeight) {
        constexpr std::array<JumpView, 3> kViews{{{1, 1, 3000}, {2, 3000, 10000}, {kStratosphere, 10000, 25000}}};
        return *std::find_if(kViews.begin(), kViews.end() - 1,
                             [bestHeight](const JumpView& view) { return bestHeight < view.highest; });
    }

    /// A fish that stays far below the highest view is shown in a bubble.
    constexpr bool needsBalloon(int height) const { return level == kStratosphere && height < lowest; }

    /// How far above the bottom of the screen a jump peaks, in points.
    constexpr float rise(int height, float screenHeight) const {
        const float share = static_cast<float>(height - lowest) / static_cast<float>(highest - lowest);
        return share * (screenHeight - 450) + 250;
    }
};

} // namespace bramfin
