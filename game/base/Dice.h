#pragma once

#include "game/base/RandManager.h"

#include <cstddef>
#include <vector>

/// Short words for the draws that give a screen its variety.
namespace bramfin::dice {

inline float between(float min, float max) {
    return RandManager::getInstance()->getRandomFloat(min, max);
}

/// Both ends included.
inline int between(int min, int max) {
    return RandManager::getInstance()->getRandomInt(min, max);
}

inline bool coinToss() {
    return between(0, 100) % 2 == 0;
}

/// An index into so many things, which must be at least one.
inline std::size_t index(std::size_t count, int sides = 100) {
    return static_cast<std::size_t>(between(0, sides)) % count;
}

/// Takes one out of a list that is not empty.
template <class T>
T take(std::vector<T>& from) {
    const auto drawn = from.begin() + static_cast<std::ptrdiff_t>(index(from.size()));
    T taken = *drawn;
    from.erase(drawn);
    return taken;
}

} // namespace bramfin::dice
