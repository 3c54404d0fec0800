#pragma once

#include "game/base/Dice.h"

#include <cstddef>
#include <vector>

namespace bramfin {

/// Draws an index by weight; there must be at least one. The number drawn runs from 0 to the sum, both included, so
/// the first entry has one chance more than its weight.
std::size_t drawWeighted(const std::vector<int>& weights);

/// The same among objects whose getFreq() is their weight; null when there are none.
template <class T>
T* drawByFreq(const std::vector<T*>& objects) {
    std::vector<int> weights;
    weights.reserve(objects.size());
    for (const T* object : objects)
        weights.push_back(object->getFreq());
    return objects.empty() ? nullptr : objects[drawWeighted(weights)];
}

/// Any one of the objects, all alike; null when there are none.
template <class T>
T* drawAny(const std::vector<T*>& objects) {
    return objects.empty() ? nullptr : objects[dice::index(objects.size(), static_cast<int>(objects.size()) - 1)];
}

/// True `chances` times in `outOf`.
bool drawChance(int chances, int outOf = 100);

} // namespace bramfin
