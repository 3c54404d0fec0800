/*
 * Turns a particle property list into a ParticleSettings value. Keys wraps the dictionary and
 * builds key names from a stem, so that "startColor" leads to "startColorRed" and
 * "startColorVarianceRed". fromDictionary fills the fields both modes share first, then those of
 * the one mode that the list names.
 */
#include "engine/scene/ParticleSettings.h"

#include <cmath>

namespace rill {

namespace {

/// Reads the families of keys of a particle property list.
class Keys {
public:
    explicit Keys(const ValueMap& dictionary) : dictionary_(dictionary) {}

    const Value& operator[](const std::string& key) const { return valueAt(dictionary_, key); }
    float number(const std::string& key) const { return (*this)[key].asFloat(); }
    Vec2 point(const std::string& stem) const { return {number(stem + "x"), number(stem + "y")}; }
    Varied<float> varied(const std::string& key) const { return {number(key), number(key + "Variance")}; }
    Varied<Color4F> variedColor(const std::string& stem) const { return {color(stem), color(stem + "Variance")}; }

    /// Files that carry a "configName" mean these to be whole numbers.
    Varied<float> variedWhole(const std::string& key) const {
        // Only the base is cut, toward zero, so 90.7 becomes 90 and -90.7 becomes -90; the
        // variance keeps its fraction.
        Varied<float> value = varied(key);
        if (!(*this)["configName"].asString().empty())
            value.base = std::trunc(value.base);
        return value;
    }

private:
    Color4F color(const std::string& stem) const {
        return {number(stem + "Red"), number(stem + "Green"), number(stem + "Blue"), number(stem + "Alpha")};
    }

    // Held by reference, so the dictionary must outlive this reader.
    const ValueMap& dictionary_;
};

} // namespace

std::optional<ParticleSettings> ParticleSettings::fromDictionary(const ValueMap& dictionary) {
    const Keys keys(dictionary);
    // The cast to Mode lets any integer through; the switch below sorts out those that name no
    // mode.
    ParticleSettings settings{
        .mode = static_cast<Mode>(keys["emitterType"].asInt()),
        .duration = keys.number("duration"),
        .life = keys.varied("particleLifespan"),
        // The source position itself places the node.
        .sourcePosition = {{}, keys.point("sourcePositionVariance")},
        .angle = keys.varied("angle"),
        .startColor = keys.variedColor("startColor"),
        .endColor = keys.variedColor("finishColor"),
        .startSize = keys.varied("startParticleSize"),
        .endSize = keys.varied("finishParticleSize"),
        .startSpin = keys.varied("rotationStart"),
        .endSpin = keys.varied("rotationEnd"),
        .yCoordFlipped = keys["yCoordFlipped"].isNull() ? 1 : keys["yCoordFlipped"].asInt(),
    };
    // The fields of the mode not chosen keep their defaults. A number that matches neither case
    // falls through to the empty result.
    switch (settings.mode) {
    case Mode::Gravity:
        settings.gravity = keys.point("gravity");
        settings.speed = keys.varied("speed");
        // These variance keys shorten "Acceleration" to "Accel", so varied() could not build them
        // from the base key.
        settings.radialAccel = {keys.number("radialAcceleration"), keys.number("radialAccelVariance")};
        settings.tangentialAccel = {keys.number("tangentialAcceleration"), keys.number("tangentialAccelVariance")};
        settings.rotationIsDir = keys["rotationIsDir"].asBool();
        return settings;
    case Mode::Radius:
        settings.startRadius = keys.variedWhole("maxRadius");
        settings.endRadius = keys.variedWhole("minRadius");
        settings.rotatePerSecond = keys.variedWhole("rotatePerSecond");
        return settings;
    }
    return std::nullopt;
}

} // namespace rill
