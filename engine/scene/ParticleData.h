#pragma once

#include "engine/math/Vec2.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace rill {

struct ParticleSettings;

/// The live particles of an emitter, and their physics. Each property has an array of its own, so that each step is a
/// tight loop; nothing is allocated after `reset`. Particles keep no order.
class ParticleData {
public:
    /// Rates of change are per second. The orbit is in radians, the rotation in degrees.
    enum Property : std::size_t {
        kTimeToLive,
        kX,
        kY,
        kStartX,
        kStartY,

        kRed,
        kGreen,
        kBlue,
        kAlpha,
        kSize,
        kRotation,
        kDeltaRed,
        kDeltaGreen,
        kDeltaBlue,
        kDeltaAlpha,
        kDeltaSize,
        kDeltaRotation,
        // Gravity mode.
        kVelocityX,
        kVelocityY,
        kRadialAccel,
        kTangentialAccel,
        // Radius mode.
        kOrbit,
        kDeltaOrbit,
        kRadius,
        kDeltaRadius,
        kPropertyCount,
    };

    /// Drops every particle and makes room for `capacity`.
    void reset(std::size_t capacity);

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }

    /// One property of every live particle.
    std::span<float> operator[](Property property) { return {values_.data() + property * capacity_, size_}; }
    std::span<const float> operator[](Property property) const {
        return {values_.data() + property * capacity_, size_};
    }

    /// Adds as many of `count` particles as fit. `origin` is remembered as the place of the emitter at their birth.
    void emit(std::size_t count, const ParticleSettings& settings, Vec2 origin, std::uint32_t seed);

    /// Shortens every life, and removes the particles whose life is over.
    void age(float seconds);

    /// Moves, fades, grows and turns every particle.
    void advance(float seconds, const ParticleSettings& settings);

private:
    class Newborn;

    void fly(float seconds, const ParticleSettings& settings);
    void orbit(float seconds, const ParticleSettings& settings);
    void integrate(Property value, Property rate, float seconds);

    std::vector<float> values_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace rill
