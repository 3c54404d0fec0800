#pragma once

#include <cstdint>
#include <memory>

namespace rill {

/// The particles of an emitter, one array per property so that each step of the simulation is a tight loop over one
/// or two of them. Every array holds `allocated` values; an emitter uses the first of them, as many as it has live
/// particles.
class ParticleData {
public:
    /// Drops the old arrays and makes new ones for `count` particles. False, with no arrays left, where that fails.
    bool init(std::int32_t count);
    void release();

    /// Overwrites particle `to` with particle `from`, every property of it.
    void copyParticle(std::int32_t to, std::int32_t from);

    std::unique_ptr<float[]> x;
    std::unique_ptr<float[]> y;
    std::unique_ptr<float[]> startX; ///< Where the emitter was when the particle was made.
    std::unique_ptr<float[]> startY;
    std::unique_ptr<float[]> red;
    std::unique_ptr<float[]> green;
    std::unique_ptr<float[]> blue;
    std::unique_ptr<float[]> alpha;
    std::unique_ptr<float[]> deltaRed; ///< Rates of change are per second.
    std::unique_ptr<float[]> deltaGreen;
    std::unique_ptr<float[]> deltaBlue;
    std::unique_ptr<float[]> deltaAlpha;
    std::unique_ptr<float[]> size;
    std::unique_ptr<float[]> deltaSize;
    std::unique_ptr<float[]> rotation; ///< Degrees, clockwise.
    std::unique_ptr<float[]> deltaRotation;
    std::unique_ptr<float[]> timeToLive;
    std::unique_ptr<std::int32_t[]> atlasIndex; ///< Where the particle's quad lies in a batch.

    // Gravity mode.
    std::unique_ptr<float[]> directionX; ///< Points per second.
    std::unique_ptr<float[]> directionY;
    std::unique_ptr<float[]> radialAccel;
    std::unique_ptr<float[]> tangentialAccel;

    // Radius mode.
    std::unique_ptr<float[]> angle;            ///< Radians.
    std::unique_ptr<float[]> degreesPerSecond; ///< Radians per second, despite the name.
    std::unique_ptr<float[]> radius;
    std::unique_ptr<float[]> deltaRadius;

    std::int32_t allocated = 0;
};

} // namespace rill
