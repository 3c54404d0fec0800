#include "engine/scene/ParticleData.h"

#include "engine/scene/ParticleSettings.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace rill {

namespace {

using Property = ParticleData::Property;

struct Channel {
    float Color4F::*component;
    Property value;
    Property rate;
};

constexpr Channel kChannels[] = {
    {&Color4F::r, ParticleData::kRed, ParticleData::kDeltaRed},
    {&Color4F::g, ParticleData::kGreen, ParticleData::kDeltaGreen},
    {&Color4F::b, ParticleData::kBlue, ParticleData::kDeltaBlue},
    {&Color4F::a, ParticleData::kAlpha, ParticleData::kDeltaAlpha},
};

struct Range {
    float low = std::numeric_limits<float>::lowest();
    float high = std::numeric_limits<float>::max();
};

constexpr Range kNotNegative{.low = 0};
constexpr Range kUnit{0, 1};

template <class T>
Varied<float> part(const Varied<T>& whole, float T::*component) {
    return {whole.base.*component, whole.variance.*component};
}

Varied<float> inRadians(Varied<float> degrees) {
    return {toRadians(degrees.base), toRadians(degrees.variance)};
}

} // namespace

/// Gives the particles of one emission their properties, one property at a time.
class ParticleData::Newborn {
public:
    Newborn(ParticleData& data, std::size_t first, std::uint32_t seed) : data_(data), first_(first), seed_(seed) {}

    void initLook(const ParticleSettings& settings, Vec2 origin) {
        draw(kTimeToLive, settings.life, kNotNegative);
        draw(kX, part(settings.sourcePosition, &Vec2::x));
        draw(kY, part(settings.sourcePosition, &Vec2::y));
        for (const Channel& channel : kChannels)
            draw(channel.value, part(settings.startColor, channel.component), kUnit);
        for (const Channel& channel : kChannels)
            drawEnd(channel.value, channel.rate, part(settings.endColor, channel.component), kUnit);
        draw(kSize, settings.startSize, kNotNegative);
        drawEndUnlessSame(kSize, kDeltaSize, settings.endSize, kNotNegative);
        draw(kRotation, settings.startSpin);
        drawEnd(kRotation, kDeltaRotation, settings.endSpin);
        std::ranges::fill(of(kStartX), origin.x);
        std::ranges::fill(of(kStartY), origin.y);
    }

    void initFlight(const ParticleSettings& settings) {
        draw(kRadialAccel, settings.radialAccel);
        draw(kTangentialAccel, settings.tangentialAccel);
        for (std::size_t i = 0; i < of(kX).size(); ++i) {
            const float angle = toRadians(next(settings.angle));
            const Vec2 velocity = Vec2(std::cos(angle), std::sin(angle)) * next(settings.speed);
            of(kVelocityX)[i] = velocity.x;
            of(kVelocityY)[i] = velocity.y;
            if (settings.rotationIsDir)
                of(kRotation)[i] = -toDegrees(std::atan2(velocity.y, velocity.x));
        }
    }

    void initOrbit(const ParticleSettings& settings) {
        draw(kRadius, settings.startRadius);
        draw(kOrbit, inRadians(settings.angle));
        draw(kDeltaOrbit, inRadians(settings.rotatePerSecond));
        drawEndUnlessSame(kRadius, kDeltaRadius, settings.endRadius);
    }

private:
    std::span<float> of(Property property) { return data_[property].subspan(first_); }

    // Fifteen random bits become the top of the fraction of a float between 2 and 4.
    float next(Varied<float> value) {
        seed_ = seed_ * 134775813U + 1;
        return value.base + value.variance * (std::bit_cast<float>((seed_ & 0x7FFFU) << 8 | 0x40000000U) - 3);
    }

    void draw(Property property, Varied<float> value, Range range = {}) {
        for (float& slot : of(property))
            slot = std::clamp(next(value), range.low, range.high);
    }

    /// Draws the value at the end of life, and stores the rate that leads there.
    void drawEnd(Property property, Property rate, Varied<float> end, Range range = {}) {
        draw(rate, end, range);
        const std::span<float> rates = of(rate);
        for (std::size_t i = 0; i < rates.size(); ++i) {
            const float life = of(kTimeToLive)[i];
            rates[i] = life > 0 ? (rates[i] - of(property)[i]) / life : 0;
        }
    }

    void drawEndUnlessSame(Property property, Property rate, Varied<float> end, Range range = {}) {
        if (end.base == ParticleSettings::kSameAsStart)
            std::ranges::fill(of(rate), 0.0f);
        else
            drawEnd(property, rate, end, range);
    }

    ParticleData& data_;
    std::size_t first_;
    std::uint32_t seed_;
};

void ParticleData::reset(std::size_t capacity) {
    values_.assign(capacity * kPropertyCount, 0);
    capacity_ = capacity;
    size_ = 0;
}

void ParticleData::emit(std::size_t count, const ParticleSettings& settings, Vec2 origin, std::uint32_t seed) {
    Newborn newborn(*this, size_, seed);
    size_ += std::min(count, capacity_ - size_);
    newborn.initLook(settings, origin);
    if (settings.mode == ParticleSettings::Mode::Gravity)
        newborn.initFlight(settings);
    else
        newborn.initOrbit(settings);
}

void ParticleData::age(float seconds) {
    const std::span<float> timeToLive = (*this)[kTimeToLive];
    // Backwards, so that the particle which fills a gap has been seen to be alive.
    for (std::size_t i = size_; i-- > 0;) {
        timeToLive[i] -= seconds;
        if (timeToLive[i] > 0)
            continue;
        --size_;
        for (std::size_t array = 0; array < values_.size(); array += capacity_)
            values_[array + i] = values_[array + size_];
    }
}

void ParticleData::advance(float seconds, const ParticleSettings& settings) {
    if (settings.mode == ParticleSettings::Mode::Gravity)
        fly(seconds, settings);
    else
        orbit(seconds, settings);
    for (const Channel& channel : kChannels)
        integrate(channel.value, channel.rate, seconds);
    integrate(kRotation, kDeltaRotation, seconds);
    integrate(kSize, kDeltaSize, seconds);
    for (float& size : (*this)[kSize])
        size = std::max(size, 0.0f);
}

void ParticleData::fly(float seconds, const ParticleSettings& settings) {
    ParticleData& self = *this;
    for (std::size_t i = 0; i < size_; ++i) {
        const Vec2 outwards = Vec2(self[kX][i], self[kY][i]).getNormalized();
        const Vec2 acceleration = settings.gravity + outwards * self[kRadialAccel][i] +
                                  Vec2(-outwards.y, outwards.x) * self[kTangentialAccel][i];
        self[kVelocityX][i] += acceleration.x * seconds;
        self[kVelocityY][i] += acceleration.y * seconds;
    }
    const float step = seconds * static_cast<float>(settings.yCoordFlipped);
    integrate(kX, kVelocityX, step);
    integrate(kY, kVelocityY, step);
}

void ParticleData::orbit(float seconds, const ParticleSettings& settings) {
    integrate(kOrbit, kDeltaOrbit, seconds);
    integrate(kRadius, kDeltaRadius, seconds);
    ParticleData& self = *this;
    for (std::size_t i = 0; i < size_; ++i) {
        self[kX][i] = -std::cos(self[kOrbit][i]) * self[kRadius][i];
        self[kY][i] = -std::sin(self[kOrbit][i]) * self[kRadius][i] * static_cast<float>(settings.yCoordFlipped);
    }
}

void ParticleData::integrate(Property value, Property rate, float seconds) {
    const std::span<float> values = (*this)[value];
    const std::span<const float> rates = (*this)[rate];
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] += rates[i] * seconds;
}

} // namespace rill
