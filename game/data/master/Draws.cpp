#include "game/data/master/Draws.h"

#include "game/base/RandManager.h"
#include <numeric>

namespace bramfin {

std::size_t drawWeighted(const std::vector<int>& weights) {
    int rest = RandManager::getInstance()->getRandomInt(0, std::accumulate(weights.begin(), weights.end(), 0));
    std::size_t index = 0;
    while (rest > weights[index])
        rest -= weights[index++];
    return index;
}

std::size_t drawRemainder(std::size_t count, int limit) {
    return static_cast<std::size_t>(RandManager::getInstance()->getRandomInt(0, limit)) % count;
}

bool drawChance(int chances, int outOf) {
    return RandManager::getInstance()->getRandomInt(1, outOf) <= chances;
}

} // namespace bramfin
