#pragma once

namespace bramfin {

/// The coin shop's counters.
class ShopManager {
public:
    enum class ShopType { Food = 0, Training = 1 };
};

} // namespace bramfin
