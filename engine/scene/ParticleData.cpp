/*
 * Allocates, frees and copies the parallel arrays that hold an emitter's particles. A table of
 * member pointers lets init, release and copyParticle handle the float arrays in one loop, while
 * atlasIndex, which holds integers, is treated separately beside it. init must have succeeded
 * before copyParticle is used.
 */
#include "engine/scene/ParticleData.h"

#include <new>

namespace rill {

namespace {

using FloatArray = std::unique_ptr<float[]> ParticleData::*;

// A float array added to ParticleData has to be listed here too, or it stays null after init and
// is left behind when a particle moves to another slot.
constexpr FloatArray kFloatArrays[] = {
    &ParticleData::x,
    &ParticleData::y,
    &ParticleData::startX,
    &ParticleData::startY,
    &ParticleData::red,
    &ParticleData::green,
    &ParticleData::blue,
    &ParticleData::alpha,
    &ParticleData::deltaRed,
    &ParticleData::deltaGreen,
    &ParticleData::deltaBlue,
    &ParticleData::deltaAlpha,
    &ParticleData::size,
    &ParticleData::deltaSize,
    &ParticleData::rotation,
    &ParticleData::deltaRotation,
    &ParticleData::timeToLive,
    &ParticleData::directionX,
    &ParticleData::directionY,
    &ParticleData::radialAccel,
    &ParticleData::tangentialAccel,
    &ParticleData::angle,
    &ParticleData::degreesPerSecond,
    &ParticleData::radius,
    &ParticleData::deltaRadius,
};

template <class T>
std::unique_ptr<T[]> allocate(std::int32_t count) {
    // Zeroed, so that a particle is never made of what the memory held before.
    return std::unique_ptr<T[]>(new (std::nothrow) T[static_cast<std::size_t>(count)]());
}

} // namespace

bool ParticleData::init(std::int32_t count) {
    release();
    // A negative count is a request for more than there is.
    if (count < 0)
        return false;
    for (const FloatArray array : kFloatArrays) {
        if (!(this->*array = allocate<float>(count))) {
            release();
            return false;
        }
    }
    if (!(atlasIndex = allocate<std::int32_t>(count))) {
        release();
        return false;
    }
    // Set last, so that it is above 0 only while all the arrays exist. A count of 0 succeeds too,
    // with arrays of no elements.
    allocated = count;
    return true;
}

void ParticleData::release() {
    for (const FloatArray array : kFloatArrays)
        (this->*array).reset();
    atlasIndex.reset();
    allocated = 0;
}

void ParticleData::copyParticle(std::int32_t to, std::int32_t from) {
    for (const FloatArray array : kFloatArrays)
        (this->*array)[to] = (this->*array)[from];
    atlasIndex[to] = atlasIndex[from];
}

} // namespace rill
