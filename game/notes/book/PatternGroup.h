#pragma once

#include "game/data/fishing/FishingManager.h"

namespace bramfin {

/// Patterns that look alike while the fish is young.
struct PatternGroup {
    int id = 0;
    std::string name;

    /// In stars, from 1 to 3.
    int rarity = 1;

    std::vector<FishingManager::PatternData> patterns;

    /// Every group, in the order of the master file, with those of `patterns` that belong to it.
    static std::vector<PatternGroup> sort(const std::vector<FishingManager::PatternData>& patterns);

    /// Whether a fish has grown up in one of these patterns.
    bool isFound() const;
};

} // namespace bramfin
