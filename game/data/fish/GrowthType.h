#pragma once

namespace bramfin {

/// The size class in which a fish is drawn. A smaller number is a bigger fish.
enum class GrowthType { Normal = 1, Mini = 2, Micro = 3 };

} // namespace bramfin
