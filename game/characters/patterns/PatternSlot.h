#pragma once

#include "game/data/fish/GrowthType.h"

namespace bramfin {

/// A folder of composed fish textures. The first three hold the current fish, and are numbered as its growth types.
enum class PatternSlot { Mine = 1, Child1 = 2, Child2 = 3, Prev = 4, Enemy = 5 };

constexpr PatternSlot slotOf(GrowthType size) {
    return static_cast<PatternSlot>(size);
}

/// The size that a slot holds. The opponent, whose size varies, counts as full grown.
constexpr GrowthType growthTypeOf(PatternSlot slot) {
    return slot == PatternSlot::Child1   ? GrowthType::Mini
           : slot == PatternSlot::Child2 ? GrowthType::Micro
                                         : GrowthType::Normal;
}

} // namespace bramfin
