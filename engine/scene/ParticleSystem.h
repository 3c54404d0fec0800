#pragma once

#include "engine/core/Value.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleData.h"
#include "engine/scene/PlayableProtocol.h"
#include "engine/scene/TextureProtocol.h"

#include <cstdint>

namespace rill {

/// A node that would draw the quads of several emitters of one texture at once. No such node is built; an emitter
/// only keeps the place it would take in one.
class ParticleBatchNode;

/// An emitter: while it is in a running scene it makes particles at a steady rate, moves them and removes them when
/// their life is over. It does not draw; ParticleSystemQuad does.
class ParticleSystem : public Node, public TextureProtocol, public PlayableProtocol {
public:
    /// How particles move: flying off and accelerating, or circling the emitter.
    enum class Mode : std::int32_t {
        Gravity = 0,
        Radius = 1,
    };

    /// What becomes of living particles when the emitter moves.
    enum class PositionType : std::int32_t {
        Free = 0,     ///< They stay where they are in the world.
        Relative = 1, ///< They stay where they are in the emitter's parent.
        Grouped = 2,  ///< They move along.
    };

    /// As a duration: emit for ever.
    static constexpr float kForever = -1;
    /// As an end size: keep the one from the start.
    static constexpr float kSameSizeAsStart = -1;
    /// As an end radius: keep the one from the start.
    static constexpr float kSameRadiusAsStart = -1;

    ParticleSystem() = default;
    ~ParticleSystem() override;

    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setScale(float scale) override;
    using Node::setScale;
    void setRotation(float degrees) override;
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void setOpacityModifyRGB(bool modify) override { opacityModifyRGB_ = modify; }
    bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }
    /// An emitter of 150 particles.
    bool init() override;

protected:
    /// Called at the end of every update, once the particles have moved.
    virtual void updateParticleQuads() {}
    /// Called after that, while the emitter is visible and draws for itself.
    virtual void postStep() {}

public:
    virtual void updateWithNoTime() { update(0); }

    /// Has the node leave its parent when the last living particle dies.
    virtual bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    virtual void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }

    // Gravity mode.
    virtual const Vec2& getGravity() const { return gravity_; }
    virtual void setGravity(const Vec2& gravity) { gravity_ = gravity; }
    virtual float getSpeed() const { return speed_; }
    virtual void setSpeed(float speed) { speed_ = speed; }
    virtual float getSpeedVariance() const { return speedVariance_; }
    virtual void setSpeedVariance(float variance) { speedVariance_ = variance; }
    virtual float getTangentialAccel() const { return tangentialAccel_; }
    virtual void setTangentialAccel(float accel) { tangentialAccel_ = accel; }
    virtual float getTangentialAccelVariance() const { return tangentialAccelVariance_; }
    virtual void setTangentialAccelVariance(float variance) { tangentialAccelVariance_ = variance; }
    virtual float getRadialAccel() const { return radialAccel_; }
    virtual void setRadialAccel(float accel) { radialAccel_ = accel; }
    virtual float getRadialAccelVariance() const { return radialAccelVariance_; }
    virtual void setRadialAccelVariance(float variance) { radialAccelVariance_ = variance; }
    /// A particle starts turned along its flight.
    virtual bool isRotationIsDirection() const { return rotationIsDirection_; }
    virtual void setRotationIsDirection(bool turned) { rotationIsDirection_ = turned; }

    // Radius mode.
    virtual float getStartRadius() const { return startRadius_; }
    virtual void setStartRadius(float radius) { startRadius_ = radius; }
    virtual float getStartRadiusVariance() const { return startRadiusVariance_; }
    virtual void setStartRadiusVariance(float variance) { startRadiusVariance_ = variance; }
    virtual float getEndRadius() const { return endRadius_; }
    virtual void setEndRadius(float radius) { endRadius_ = radius; }
    virtual float getEndRadiusVariance() const { return endRadiusVariance_; }
    virtual void setEndRadiusVariance(float variance) { endRadiusVariance_ = variance; }
    /// Degrees per second.
    virtual float getRotatePerSecond() const { return rotatePerSecond_; }
    virtual void setRotatePerSecond(float degrees) { rotatePerSecond_ = degrees; }
    virtual float getRotatePerSecondVariance() const { return rotatePerSecondVariance_; }
    virtual void setRotatePerSecondVariance(float variance) { rotatePerSecondVariance_ = variance; }

    virtual bool isActive() const { return active_; }
    virtual bool isBlendAdditive() const { return blendFunc_ == BlendFunc::ADDITIVE; }
    /// Without it, premultiplied blending, or plain blending for a texture that is not premultiplied.
    virtual void setBlendAdditive(bool additive);
    virtual ParticleBatchNode* getBatchNode() const { return batchNode_; }
    virtual void setBatchNode(ParticleBatchNode* batchNode);
    /// The most that live at once.
    virtual int getTotalParticles() const { return totalParticles_; }
    /// Stores the count alone; the emitter that draws makes room for it.
    virtual void setTotalParticles(int count) { totalParticles_ = count; }
    Texture2D* getTexture() const override { return texture_; }
    void setTexture(Texture2D* texture) override;
    void setBlendFunc(const BlendFunc& blendFunc) override;
    const BlendFunc& getBlendFunc() const override { return blendFunc_; }
    /// Emits from the beginning again. The living particles die at the next update.
    void start() override { resetSystem(); }
    /// Ends the emission, and lets the living particles live on.
    void stop() override;
    virtual bool initWithTotalParticles(int count);
    /// Exchanges premultiplied blending for plain where the texture is not premultiplied.
    virtual void updateBlendFunc();

    /// Reads a particle property list. Its texture is looked for in the list's own folder, then among its own bytes;
    /// a list without any texture is still valid.
    bool initWithFile(std::string_view plistFile);
    /// `directory` is the folder of the list, with its closing slash, or empty.
    bool initWithDictionary(const ValueMap& dictionary, std::string_view directory = {});

    /// Makes `count` particles at the end of the live ones.
    void addParticles(int count);
    void resetSystem();

    int getParticleCount() const { return particleCount_; }
    const ParticleData& getParticleData() const { return particleData_; }
    const std::string& getPlistFile() const { return plistFile_; }
    const std::string& getConfigName() const { return configName_; }
    int getAtlasIndex() const { return atlasIndex_; }
    void setAtlasIndex(int index) { atlasIndex_ = index; }
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    const Vec2& getSourcePosition() const { return sourcePosition_; }
    void setSourcePosition(const Vec2& position) { sourcePosition_ = position; }
    const Vec2& getPositionVariance() const { return positionVariance_; }
    void setPositionVariance(const Vec2& variance) { positionVariance_ = variance; }
    float getLife() const { return life_; }
    void setLife(float seconds) { life_ = seconds; }
    float getLifeVariance() const { return lifeVariance_; }
    void setLifeVariance(float variance) { lifeVariance_ = variance; }
    float getAngle() const { return angle_; }
    void setAngle(float degrees) { angle_ = degrees; }
    Mode getEmitterMode() const { return emitterMode_; }
    void setEmitterMode(Mode mode) { emitterMode_ = mode; }
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    int getYFlip() const { return yFlip_; }

protected:
    bool autoRemoveOnFinish_ = false;
    std::string plistFile_; ///< The full path.
    float elapsed_ = 0;

    // Gravity mode.
    Vec2 gravity_;
    float speed_ = 0;
    float speedVariance_ = 0;
    float tangentialAccel_ = 0;
    float tangentialAccelVariance_ = 0;
    float radialAccel_ = 0;
    float radialAccelVariance_ = 0;
    bool rotationIsDirection_ = false;

    // Radius mode.
    float startRadius_ = 0;
    float startRadiusVariance_ = 0;
    float endRadius_ = 0;
    float endRadiusVariance_ = 0;
    float rotatePerSecond_ = 0;
    float rotatePerSecondVariance_ = 0;

    ParticleData particleData_;
    /// Where it is not empty, some keys of the list are read differently.
    std::string configName_;
    float emitCounter_ = 0; ///< Seconds not yet spent on a particle.
    ParticleBatchNode* batchNode_ = nullptr;
    std::int32_t atlasIndex_ = 0;            ///< Of this emitter's first quad in the batch.
    bool transformDirtySinceUpdate_ = false; ///< Scaled or turned since the last update.
    std::int32_t allocatedParticles_ = 0;
    bool active_ = true;
    std::int32_t particleCount_ = 0;
    float duration_ = 0;
    Vec2 sourcePosition_; ///< Where new particles start, from the emitter.
    Vec2 positionVariance_;
    float life_ = 0;
    float lifeVariance_ = 0;
    float angle_ = 0; ///< Of the direction of emission, counter-clockwise from the x axis.
    float angleVariance_ = 0;
    Mode emitterMode_ = Mode::Gravity;
    float startSize_ = 0;
    float startSizeVariance_ = 0;
    float endSize_ = 0;
    float endSizeVariance_ = 0;
    Color4F startColor_;
    Color4F startColorVariance_;
    Color4F endColor_;
    Color4F endColorVariance_;
    float startSpin_ = 0;
    float startSpinVariance_ = 0;
    float endSpin_ = 0;
    float endSpinVariance_ = 0;
    float emissionRate_ = 0; ///< Particles per second.
    std::int32_t totalParticles_ = 0;
    RefPtr<Texture2D> texture_;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool opacityModifyRGB_ = false;
    /// 1 or -1. It mirrors the gravity mode in both axes, and the radius mode from top to bottom.
    std::int32_t yFlip_ = 1;
    PositionType positionType_ = PositionType::Free;

private:
    bool readTexture(const ValueMap& dictionary, std::string_view directory);
    void removeDeadParticles();
};

} // namespace rill
