/*
 * Random draws for master data, by weight or by chance.
 */
#include "game/data/master/Draws.h"

#include <numeric>

namespace bramfin {

std::size_t drawWeighted(const std::vector<int>& weights) {
    int rest = dice::between(0, std::accumulate(weights.begin(), weights.end(), 0));
    std::size_t index = 0;
    // With weights 2 and 3, draws 0 to 2 give index 0 and 3 to 5 give index 1.
    while (rest > weights[index])
        rest -= weights[index++];
    return index;
}

bool drawChance(int chances, int outOf) {
    return dice::between(1, outOf) <= chances;
}

} // namespace bramfin
