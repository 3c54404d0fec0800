/*
 * Simulates a particle emitter: it reads its settings from a property list, makes particles at a
 * steady rate, moves and ages them, and drops the dead. Live particles fill the first
 * particleCount_ slots of the arrays in particleData_, so each step is a plain loop over that
 * range. An init method has to allocate the arrays before anything is emitted. After that, update
 * drives everything in a fixed order: emit through addParticles, age, remove the dead, move, blend
 * colour, size and spin, then rebuild the quads. The texture and the blend function are kept in
 * step by updateBlendFunc.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/director/Director.h"
#include "engine/io/Base64.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ZipUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace rill {

namespace {

constexpr int kDefaultTotalParticles = 150;

/// After the updates that move the emitter.
constexpr int kUpdatePriority = 1;

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kDegreesPerRadian = 57.29578f;

/// Up to and including the last slash.
std::string_view directoryOf(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the result is empty;
    // "fx/fire.plist" gives "fx/".
    return path.substr(0, path.rfind('/') + 1);
}

/// The draws of one emission. Each gives a number evenly spread over [-1, 1): fifteen bits of the seed become the
/// top of the fraction of a float between 2 and 4.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : seed_(seed) {}

    float next() {
        seed_ = seed_ * 134775813U + 1;
        // The exponent bits of 0x40000000 stand for 2, and each step of the fifteen bits adds
        // 1/16384. Bits of 0 give 2 - 3 = -1, 0x4000 gives 3 - 3 = 0, and 0x7FFF gives just under
        // 1.
        return std::bit_cast<float>((seed_ & 0x7FFFU) << 8 | 0x40000000U) - 3;
    }

    // With base 90 and variance 10 the result runs from 80 up to, but not including, 100, rounding
    // aside.
    float vary(float base, float variance) { return base + variance * next(); }

private:
    std::uint32_t seed_;
};

// Ties one colour component to the array of its current value and the array of its rate, so that
// the emitting and updating loops are written once for all four channels.
struct ColorArrays {
    float Color4F::*component;
    std::unique_ptr<float[]> ParticleData::*value;
    std::unique_ptr<float[]> ParticleData::*delta;
};

constexpr ColorArrays kColorArrays[] = {
    {&Color4F::r, &ParticleData::red, &ParticleData::deltaRed},
    {&Color4F::g, &ParticleData::green, &ParticleData::deltaGreen},
    {&Color4F::b, &ParticleData::blue, &ParticleData::deltaBlue},
    {&Color4F::a, &ParticleData::alpha, &ParticleData::deltaAlpha},
};

} // namespace

ParticleSystem::~ParticleSystem() {
    particleData_.release();
}

void ParticleSystem::setScaleX(float scale) {
    // The flag stays up until an update has rebuilt the quads, or an init clears it. The other
    // transform setters below raise it in the same way before handing over to Node.
    transformDirtySinceUpdate_ = true;
    Node::setScaleX(scale);
}

void ParticleSystem::setScaleY(float scale) {
    transformDirtySinceUpdate_ = true;
    Node::setScaleY(scale);
}

void ParticleSystem::setScale(float scale) {
    transformDirtySinceUpdate_ = true;
    Node::setScale(scale);
}

void ParticleSystem::setRotation(float degrees) {
    transformDirtySinceUpdate_ = true;
    Node::setRotation(degrees);
}

// No script engine is ever installed, so the enter and exit events reach no script.
void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(kUpdatePriority);
}

void ParticleSystem::onExit() {
    // Unscheduled before the base class exits, the reverse of the order in onEnter.
    unscheduleUpdate();
    Node::onExit();
}

bool ParticleSystem::init() {
    return initWithTotalParticles(kDefaultTotalParticles);
}

bool ParticleSystem::initWithTotalParticles(int count) {
    totalParticles_ = count;
    // Where this fails, totalParticles_ already holds the new count but the arrays are gone and
    // allocated is 0, so addParticles finds no room and does nothing.
    if (!particleData_.init(count))
        return false;
    allocatedParticles_ = count;
    // Each slot starts out owning the quad of the same number; removeDeadParticles later swaps
    // these numbers around.
    if (batchNode_) {
        for (int i = 0; i < totalParticles_; ++i)
            particleData_.atlasIndex[i] = i;
    }
    active_ = true;
    blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    positionType_ = PositionType::Free;
    emitterMode_ = Mode::Gravity;
    autoRemoveOnFinish_ = false;
    transformDirtySinceUpdate_ = false;
    return true;
}

bool ParticleSystem::initWithFile(std::string_view plistFile) {
    const FileUtils& files = *FileUtils::getInstance();
    // Stored before the dictionary is read, because readTexture uses the full path as part of a
    // cache key. The directory passed on comes from the path as the caller gave it, not from the
    // full one.
    plistFile_ = files.fullPathForFilename(plistFile, 1);
    return initWithDictionary(files.getValueMapFromFile(plistFile_), directoryOf(plistFile));
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, std::string_view directory) {
    const auto number = [&dictionary](const std::string& key) { return valueAt(dictionary, key).asFloat(); };
    const auto whole = [&dictionary](const std::string& key) { return valueAt(dictionary, key).asInt(); };
    const auto color = [&number](const std::string& stem) {
        return Color4F(number(stem + "Red"), number(stem + "Green"), number(stem + "Blue"), number(stem + "Alpha"));
    };

    // Comes first because it sets the blend function and the emitter mode to defaults, which would
    // otherwise overwrite what is read from the dictionary below.
    if (!initWithTotalParticles(whole("maxParticles")))
        return false;
    configName_ = valueAt(dictionary, "configName").asString();
    // Files that carry a configuration name write these as whole numbers, or the source factor as a real.
    const bool named = !configName_.empty();
    angle_ = number("angle");
    angleVariance_ = number("angleVariance");
    duration_ = number("duration");
    // Saturates, so that a negative factor gives 0 rather than an undefined conversion.
    blendFunc_.src = static_cast<BlendFactor>(named ? saturate<std::uint32_t>(number("blendFuncSource"))
                                                    : static_cast<std::uint32_t>(whole("blendFuncSource")));
    blendFunc_.dst = static_cast<BlendFactor>(whole("blendFuncDestination"));
    startColor_ = color("startColor");
    startColorVariance_ = color("startColorVariance");
    endColor_ = color("finishColor");
    endColorVariance_ = color("finishColorVariance");
    startSize_ = number("startParticleSize");
    startSizeVariance_ = number("startParticleSizeVariance");
    endSize_ = number("finishParticleSize");
    endSizeVariance_ = number("finishParticleSizeVariance");
    setPosition(number("sourcePositionx"), number("sourcePositiony"));
    positionVariance_ = {number("sourcePositionVariancex"), number("sourcePositionVariancey")};
    startSpin_ = number("rotationStart");
    startSpinVariance_ = number("rotationStartVariance");
    endSpin_ = number("rotationEnd");
    endSpinVariance_ = number("rotationEndVariance");

    // Only the settings of the chosen mode are read; those of the other keep their values. An
    // unknown type makes the init fail, with the arrays and the settings above already in place.
    switch (const int mode = whole("emitterType")) {
    case static_cast<int>(Mode::Gravity):
        emitterMode_ = Mode::Gravity;
        gravity_ = {number("gravityx"), number("gravityy")};
        speed_ = number("speed");
        speedVariance_ = number("speedVariance");
        radialAccel_ = number("radialAcceleration");
        radialAccelVariance_ = number("radialAccelVariance");
        tangentialAccel_ = number("tangentialAcceleration");
        tangentialAccelVariance_ = number("tangentialAccelVariance");
        rotationIsDirection_ = valueAt(dictionary, "rotationIsDir").asBool();
        break;
    case static_cast<int>(Mode::Radius):
        emitterMode_ = Mode::Radius;
        startRadius_ = named ? static_cast<float>(whole("maxRadius")) : number("maxRadius");
        startRadiusVariance_ = number("maxRadiusVariance");
        endRadius_ = named ? static_cast<float>(whole("minRadius")) : number("minRadius");
        endRadiusVariance_ = dictionary.contains("minRadiusVariance") ? number("minRadiusVariance") : 0;
        rotatePerSecond_ = named ? static_cast<float>(whole("rotatePerSecond")) : number("rotatePerSecond");
        rotatePerSecondVariance_ = number("rotatePerSecondVariance");
        break;
    default:
        static_cast<void>(mode);
        return false;
    }

    life_ = number("particleLifespan");
    lifeVariance_ = number("particleLifespanVariance");
    // At this rate the system just about fills up within one lifespan: 150 particles that live 3
    // seconds need 50 per second. A lifespan of 0 makes the rate infinite, and update then fills
    // all the room at once.
    emissionRate_ = static_cast<float>(totalParticles_) / life_;

    if (batchNode_)
        return true;
    opacityModifyRGB_ = false;
    if (!readTexture(dictionary, directory))
        return false;
    const auto flipped = dictionary.find("yCoordFlipped");
    // A missing key has to mean 1 and not 0: update multiplies movement by this factor, and 0
    // would hold the particles of the gravity mode in place.
    yFlip_ = flipped == dictionary.end() ? 1 : flipped->second.asInt();
    return true;
}

bool ParticleSystem::readTexture(const ValueMap& dictionary, std::string_view directory) {
    std::string name = valueAt(dictionary, "textureFileName").asString();
    // The list's own directory wins over the one in the texture name. With directory "fx/", both
    // "art/fire.png" and plain "fire.png" become "fx/fire.png". With an empty directory the name
    // is used as it stands.
    if (const std::size_t slash = name.rfind('/'); slash != std::string::npos) {
        if (!directory.empty() && directoryOf(name) != directory)
            name = std::string(directory) + name.substr(slash + 1);
    } else if (!directory.empty() && !name.empty()) {
        name = std::string(directory) + name;
    }

    TextureCache& cache = *director_->getTextureCache();
    Texture2D* texture = nullptr;
    if (!name.empty()) {
        // A failed load is no error yet, since an embedded picture may follow, so the notice is
        // turned off for this one call and the earlier setting is put back.
        const bool notify = FileUtils::getInstance()->isPopupNotify();
        FileUtils::getInstance()->setPopupNotify(false);
        texture = cache.addImage(name);
        FileUtils::getInstance()->setPopupNotify(notify);
    }
    if (texture) {
        setTexture(texture);
        return true;
    }

    // A list that carries its picture may name a file that was never shipped; its own picture is shown then.
    const auto embedded = dictionary.find("textureImageData");
    // A list with neither a loadable file nor embedded data still counts as read, so success does
    // not mean that there is a texture. Data that is there but cannot be decoded does fail.
    if (embedded == dictionary.end())
        return true;
    const std::string text = embedded->second.asString();
    if (text.empty())
        return true;
    const Data packed = base64Decode(text);
    if (packed.isNull())
        return false;
    const Data bytes = ZipUtils::inflateMemory(packed);
    if (bytes.isNull())
        return false;
    Image image;
    if (!image.initWithImageData(bytes))
        return false;
    // The path of the list is part of the key, so that equally named pictures embedded in
    // different lists do not share a cache entry.
    setTexture(cache.addImage(&image, plistFile_ + name));
    return true;
}

void ParticleSystem::addParticles(int count) {
    // One seed from std::rand serves the whole batch. Each loop below draws for all new particles
    // before the next property has its turn, so reordering the loops changes which draw goes to
    // which property.
    Dice dice(static_cast<std::uint32_t>(std::rand()));
    const int start = particleCount_;
    // Never past the arrays, whatever the caller asks for or the total says.
    count = std::min(count, std::min(allocatedParticles_, particleData_.allocated) - start);
    if (count <= 0)
        return;
    particleCount_ += count;
    const int end = particleCount_;
    ParticleData& p = particleData_;

    // Lifetimes are drawn first because the rates below are divided by them. A lifetime of 0 makes
    // a rate infinite or not a number, but update removes such a particle before applying any
    // rate, provided the time step is not negative.
    for (int i = start; i < end; ++i)
        p.timeToLive[i] = std::max(0.0f, dice.vary(life_, lifeVariance_));
    for (int i = start; i < end; ++i)
        p.x[i] = dice.vary(sourcePosition_.x, positionVariance_.x);
    for (int i = start; i < end; ++i)
        p.y[i] = dice.vary(sourcePosition_.y, positionVariance_.y);

    for (const ColorArrays& color : kColorArrays) {
        for (int i = start; i < end; ++i)
            (p.*color.value)[i] =
                std::clamp(dice.vary(startColor_.*color.component, startColorVariance_.*color.component), 0.0f, 1.0f);
    }
    // The colour at the end of life goes into the rates first, which then become the rates that lead there.
    for (const ColorArrays& color : kColorArrays) {
        for (int i = start; i < end; ++i)
            (p.*color.delta)[i] =
                std::clamp(dice.vary(endColor_.*color.component, endColorVariance_.*color.component), 0.0f, 1.0f);
    }
    for (const ColorArrays& color : kColorArrays) {
        // A red of 1 that is to end at 0.5 after 2 seconds gets (0.5 - 1) / 2 = -0.25 per second.
        for (int i = start; i < end; ++i)
            (p.*color.delta)[i] = ((p.*color.delta)[i] - (p.*color.value)[i]) / p.timeToLive[i];
    }

    for (int i = start; i < end; ++i)
        p.size[i] = std::max(0.0f, dice.vary(startSize_, startSizeVariance_));
    // The marker is compared with the setting itself, before any variance is applied, and in this
    // case no number is drawn.
    if (endSize_ == kSameSizeAsStart) {
        for (int i = start; i < end; ++i)
            p.deltaSize[i] = 0;
    } else {
        for (int i = start; i < end; ++i)
            p.deltaSize[i] = (std::max(0.0f, dice.vary(endSize_, endSizeVariance_)) - p.size[i]) / p.timeToLive[i];
    }

    for (int i = start; i < end; ++i)
        p.rotation[i] = dice.vary(startSpin_, startSpinVariance_);
    for (int i = start; i < end; ++i)
        p.deltaRotation[i] = (dice.vary(endSpin_, endSpinVariance_) - p.rotation[i]) / p.timeToLive[i];

    // Records where the emitter stands now: in world space for free particles, in the parent's
    // space for relative ones. Other position types keep the default Vec2.
    Vec2 origin;
    if (positionType_ == PositionType::Free)
        origin = convertToWorldSpace(Vec2::ZERO);
    else if (positionType_ == PositionType::Relative)
        origin = position_;
    for (int i = start; i < end; ++i)
        p.startX[i] = origin.x;
    for (int i = start; i < end; ++i)
        p.startY[i] = origin.y;

    if (emitterMode_ == Mode::Radius) {
        for (int i = start; i < end; ++i)
            p.radius[i] = dice.vary(startRadius_, startRadiusVariance_);
        // Angles and turning speeds are set in degrees but stored in radians, as the sine and
        // cosine in update need them.
        for (int i = start; i < end; ++i)
            p.angle[i] = dice.vary(angle_, angleVariance_) * kRadiansPerDegree;
        for (int i = start; i < end; ++i)
            p.degreesPerSecond[i] = dice.vary(rotatePerSecond_, rotatePerSecondVariance_) * kRadiansPerDegree;
        if (endRadius_ == kSameRadiusAsStart) {
            for (int i = start; i < end; ++i)
                p.deltaRadius[i] = 0;
        } else {
            for (int i = start; i < end; ++i)
                p.deltaRadius[i] = (dice.vary(endRadius_, endRadiusVariance_) - p.radius[i]) / p.timeToLive[i];
        }
    } else {
        for (int i = start; i < end; ++i)
            p.radialAccel[i] = dice.vary(radialAccel_, radialAccelVariance_);
        for (int i = start; i < end; ++i)
            p.tangentialAccel[i] = dice.vary(tangentialAccel_, tangentialAccelVariance_);
        for (int i = start; i < end; ++i) {
            const float angle = dice.vary(angle_, angleVariance_) * kRadiansPerDegree;
            const float speed = dice.vary(speed_, speedVariance_);
            // The velocity is stored as components, so that update can add accelerations to it. An
            // angle of 90 degrees and a speed of 100 give about (0, 100).
            p.directionX[i] = std::cos(angle) * speed;
            p.directionY[i] = std::sin(angle) * speed;
            // atan2 measures counter-clockwise while rotation counts clockwise, hence the minus:
            // flight straight up gives -90. This replaces the drawn start rotation, but the rate
            // of spin worked out from that draw stays.
            if (rotationIsDirection_)
                p.rotation[i] = -std::atan2(p.directionY[i], p.directionX[i]) * kDegreesPerRadian;
        }
    }
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    // The particles are only marked as dead here. They keep their slots and still count until the
    // next update removes them.
    for (int i = 0; i < particleCount_; ++i)
        particleData_.timeToLive[i] = 0;
}

void ParticleSystem::stop() {
    active_ = false;
    // Only emission ends: live particles move on and die in later updates. Clearing the counter
    // keeps a leftover fraction of a particle from carrying over into a restart.
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture == texture_)
        return;
    texture_ = texture;
    // The blend function depends on whether the texture's alpha is premultiplied, so a new texture
    // has to be checked against it.
    updateBlendFunc();
}

void ParticleSystem::setBlendFunc(const BlendFunc& blendFunc) {
    if (blendFunc_ == blendFunc)
        return;
    blendFunc_ = blendFunc;
    updateBlendFunc();
}

void ParticleSystem::updateBlendFunc() {
    if (!texture_)
        return;
    opacityModifyRGB_ = false;
    // Only the premultiplied blend is adjusted. A texture with premultiplied alpha keeps it, and
    // opacity then has to scale the colour as well; any other texture switches the system to the
    // non-premultiplied blend. Other blend functions are left as they are.
    if (blendFunc_ == BlendFunc::ALPHA_PREMULTIPLIED) {
        if (texture_->hasPremultipliedAlpha())
            opacityModifyRGB_ = true;
        else
            blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
}

void ParticleSystem::setBlendAdditive(bool additive) {
    // Without a texture the premultiplied blend is assumed; setTexture corrects it through
    // updateBlendFunc if the texture turns out not to be premultiplied.
    if (additive)
        blendFunc_ = BlendFunc::ADDITIVE;
    else if (!texture_ || texture_->hasPremultipliedAlpha())
        blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    else
        blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void ParticleSystem::setBatchNode(ParticleBatchNode* batchNode) {
    if (batchNode_ == batchNode)
        return;
    batchNode_ = batchNode;
    // Removals may have shuffled or repeated the quad numbers while there was no batch, so they
    // are dealt out afresh, one for each slot. Passing null leaves them alone.
    if (batchNode) {
        // Within the arrays, where the total has been raised past them.
        const int count = std::min(totalParticles_, particleData_.allocated);
        for (int i = 0; i < count; ++i)
            particleData_.atlasIndex[i] = i;
    }
}

void ParticleSystem::update(float seconds) {
    if (active_ && emissionRate_ != 0) {
        // Seconds per particle. At 50 particles per second this is 0.02, so a step of 0.05 from an
        // empty counter makes 2 particles and leaves about 0.01 for the next update.
        const float rate = 1 / emissionRate_;
        if (particleCount_ < totalParticles_) {
            emitCounter_ = std::max(0.0f, emitCounter_ + seconds);
            // Where the counter over the rate is not a number, the room is taken.
            const int count =
                static_cast<int>(std::min(static_cast<float>(totalParticles_ - particleCount_), emitCounter_ / rate));
            addParticles(count);
            emitCounter_ -= rate * static_cast<float>(count);
        }
        elapsed_ = std::max(0.0f, elapsed_ + seconds);
        // Emission for this step has already taken place, so the step that runs past the duration
        // still adds its particles. The time only advances while the system is active.
        if (duration_ != kForever && duration_ < elapsed_)
            stop();
    }

    // New particles age by the whole step as well, so one whose life is no longer than the step is
    // removed below without being shown.
    for (int i = 0; i < particleCount_; ++i)
        particleData_.timeToLive[i] -= seconds;

    // Remembered so that only a system that has just lost its last particle removes itself, and
    // not one that has yet to emit.
    const bool hadParticles = particleCount_ > 0;
    removeDeadParticles();
    if (hadParticles && particleCount_ == 0 && autoRemoveOnFinish_) {
        unscheduleUpdate();
        // Leaving the parent may drop the last reference to this node, so no member may be touched
        // after this call.
        removeFromParentAndCleanup(true);
        return;
    }

    ParticleData& p = particleData_;
    if (emitterMode_ == Mode::Gravity) {
        for (int i = 0; i < particleCount_; ++i) {
            // The position is relative to the emitter, so its direction points outwards. The
            // tangential part is that direction turned a quarter counter-clockwise: at (10, 0),
            // accelerations of 5 radial and 2 tangential give (5, 0) and (0, 2).
            const Vec2 outwards = Vec2(p.x[i], p.y[i]).getNormalized();
            const Vec2 radial = outwards * p.radialAccel[i];
            const Vec2 tangential(-outwards.y * p.tangentialAccel[i], outwards.x * p.tangentialAccel[i]);
            const Vec2 acceleration = gravity_ + radial + tangential;
            p.directionX[i] += acceleration.x * seconds;
            p.directionY[i] += acceleration.y * seconds;
        }
        const float flip = static_cast<float>(yFlip_);
        for (int i = 0; i < particleCount_; ++i) {
            // Uses the velocity just changed by this step's acceleration. The flip applies to the
            // movement only; the stored velocity stays unflipped.
            p.x[i] += p.directionX[i] * seconds * flip;
            p.y[i] += p.directionY[i] * seconds * flip;
        }
    } else {
        for (int i = 0; i < particleCount_; ++i)
            p.angle[i] += p.degreesPerSecond[i] * seconds;
        for (int i = 0; i < particleCount_; ++i)
            p.radius[i] += p.deltaRadius[i] * seconds;
        const float flip = static_cast<float>(yFlip_);
        for (int i = 0; i < particleCount_; ++i) {
            // The position is worked out anew from angle and radius on each update, which
            // overwrites the source position drawn at emission. An angle of 0 and a radius of 10
            // put the particle at (-10, 0).
            p.x[i] = -std::cos(p.angle[i]) * p.radius[i];
            p.y[i] = -std::sin(p.angle[i]) * p.radius[i] * flip;
        }
    }

    for (const ColorArrays& color : kColorArrays) {
        for (int i = 0; i < particleCount_; ++i)
            (p.*color.value)[i] += (p.*color.delta)[i] * seconds;
    }
    // Held at 0 or above so that a shrinking particle never gets a negative size.
    for (int i = 0; i < particleCount_; ++i)
        p.size[i] = std::max(0.0f, p.size[i] + p.deltaSize[i] * seconds);
    for (int i = 0; i < particleCount_; ++i)
        p.rotation[i] += p.deltaRotation[i] * seconds;

    // Runs after all the properties have moved, so the quads show this step's state, and before
    // the flag is cleared, so a changed transform is still marked while they are built.
    updateParticleQuads();
    transformDirtySinceUpdate_ = false;
    if (visible_ && !batchNode_)
        postStep();
}

// The last particle fills each gap, and dead ones at the end are dropped first, so that a gap is filled by one that
// lives. The dropping stops at the gap: before it lie particles already seen to live, which would otherwise be lost
// with the dead. A batch would also have the dead particle's quad cleared; no batch is built.
void ParticleSystem::removeDeadParticles() {
    ParticleData& p = particleData_;
    for (int i = 0; i < particleCount_; ++i) {
        if (p.timeToLive[i] > 0)
            continue;
        // With lifetimes 2, 0, 3, -1 the gap is slot 1: slot 3 is dropped, slot 2 moves into slot
        // 1, and 2 and 3 remain. The particle moved in is known to live, so the loop need not look
        // at the slot again.
        while (particleCount_ - 1 > i && p.timeToLive[particleCount_ - 1] <= 0)
            --particleCount_;
        const int last = particleCount_ - 1;
        const int atlasIndex = p.atlasIndex[i];
        p.copyParticle(i, last);
        // The survivor brings its own quad number along, so the vacated slot takes over the number
        // of the dead one. The numbers thus stay distinct, and a particle made later in that slot
        // gets a free quad.
        if (batchNode_)
            p.atlasIndex[last] = atlasIndex;
        --particleCount_;
    }
}

} // namespace rill
