#include "game/base/RandManager.h"

#include <bit>
#include <limits>

namespace bramfin {

RandManager* RandManager::instance_ = nullptr;

RandManager* RandManager::getInstance() {
    if (!instance_) {
        instance_ = new RandManager;
        instance_->seed();
    }
    return instance_;
}

RandManager::~RandManager() {
    instance_ = nullptr;
}

void RandManager::seed() {
    seed(std::random_device("/dev/urandom")());
}

// The standard distributions differ between libraries, so the draw is spelt out: mask, and reject what overshoots.
int RandManager::getRandomInt(int min, int max) {
    // A range turned over, as that of an empty list, gives its first end rather than any 32-bit value at all.
    if (min >= max)
        return min;
    const std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    constexpr std::uint32_t kAllBits = std::numeric_limits<std::uint32_t>::max();
    if (span == kAllBits)
        return static_cast<int>(next());

    const std::uint32_t mask = kAllBits >> std::countl_zero(span);
    std::uint32_t offset = next() & mask;
    while (offset > span)
        offset = next() & mask;
    return static_cast<int>(static_cast<std::uint32_t>(min) + offset);
}

float RandManager::getRandomFloat(float min, float max) {
    return min + (max - min) * (static_cast<float>(next()) * 0x1p-32F);
}

} // namespace bramfin
