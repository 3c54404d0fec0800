#pragma once

#include <cstdint>
#include <random>

namespace bramfin {

/// The game's one source of random numbers. A given seed yields the same draws on every platform.
class RandManager {
public:
    /// The first call makes it, kept for the life of the process, and seeds the generator from the system's random
    /// device.
    static RandManager* getInstance();
    virtual ~RandManager();

    void seed();
    void seed(std::uint32_t value) { engine_.seed(value); }

    /// Uniform over min to max, both included. Draws nothing when the range holds one number.
    int getRandomInt(int min, int max);

    /// Uniform over min to max. Rounding can, rarely, yield max itself.
    float getRandomFloat(float min, float max);

    std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }

    virtual std::mt19937 getEngine() const { return engine_; }
    virtual void setEngine(const std::mt19937& engine) { engine_ = engine; }

private:
    RandManager() = default;

    static RandManager* instance_;

    std::mt19937 engine_;
};

} // namespace bramfin
