#pragma once

#include "engine/core/Value.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <optional>

namespace rill {

/// A quantity that each particle draws for itself, evenly from `base - variance` to `base + variance`.
template <class T>
struct Varied {
    T base{};
    T variance{};
};

/// How an emitter makes and moves its particles. Times are in seconds, lengths in points and angles in degrees.
struct ParticleSettings {
    enum class Mode { Gravity, Radius };

    /// As a duration: emit for ever.
    static constexpr float kForever = -1;
    /// As an end size or end radius: keep the one from the start.
    static constexpr float kSameAsStart = -1;

    /// Reads the keys of a particle property list, all but the rate; a missing key is 0. Nothing for an unknown mode.
    static std::optional<ParticleSettings> fromDictionary(const ValueMap& dictionary);

    Mode mode = Mode::Gravity;
    float duration = 0;
    float emissionRate = 0; ///< Particles per second.
    Varied<float> life;
    Varied<Vec2> sourcePosition;
    Varied<float> angle; ///< Of the direction of emission, counter-clockwise from the x axis.
    Varied<Color4F> startColor;
    Varied<Color4F> endColor;
    Varied<float> startSize;
    Varied<float> endSize;
    Varied<float> startSpin;
    Varied<float> endSpin;
    /// 1 or -1. It mirrors the gravity mode in both axes, and the radius mode from top to bottom.
    int yCoordFlipped = 1;

    // Gravity mode: particles fly off and accelerate.
    Vec2 gravity;
    Varied<float> speed;
    Varied<float> radialAccel;
    Varied<float> tangentialAccel;
    bool rotationIsDir = false; ///< A particle starts turned along its flight.

    // Radius mode: particles circle the emitter.
    Varied<float> startRadius;
    Varied<float> endRadius;
    Varied<float> rotatePerSecond;
};

} // namespace rill
