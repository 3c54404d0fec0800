#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ParticleData.h"
#include "engine/scene/ParticleSettings.h"
#include "engine/scene/PlayableProtocol.h"
#include "engine/scene/TextureProtocol.h"

namespace rill {

/// An emitter: while it is in a running scene it makes particles at a steady rate, moves them and removes them when
/// their life is over. It does not draw; ParticleSystemQuad does.
class ParticleSystem : public Node, public TextureProtocol, public PlayableProtocol {
public:
    /// What becomes of living particles when the emitter moves.
    enum class PositionType {
        Free,     ///< They stay where they are in the world.
        Relative, ///< They stay where they are in the emitter's parent.
        Grouped,  ///< They move along.
    };

    ParticleSystem();
    ~ParticleSystem() override;
    bool init() override;
    virtual bool initWithTotalParticles(int count);

    /// Reads a particle property list. Its texture is looked for in the list's own folder, then among its own bytes;
    /// a list without any texture is still valid.
    bool initWithFile(std::string_view plistFile);
    bool initWithDictionary(const ValueMap& dictionary, std::string_view directory = {});

    /// A change reaches the particles that are emitted afterwards.
    ParticleSettings& getSettings() { return settings_; }
    const ParticleSettings& getSettings() const { return settings_; }

    /// The most that live at once. Setting it restarts the emitter, at the rate that keeps so many alive.
    virtual void setTotalParticles(int count);
    int getTotalParticles() const { return totalParticles_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    const ParticleData& getParticles() const { return particles_; }

    /// Emits at once as many of `count` particles as there is room for.
    void addParticles(int count);

    /// Emits from the beginning again. The living particles die at the next update.
    void resetSystem();
    void start() override { resetSystem(); }
    /// Ends the emission, and lets the living particles live on.
    void stop() override;
    bool isActive() const { return active_; }

    /// Has the node leave its parent when the last living particle dies.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }

    void setTexture(Texture2D* texture) override;
    Texture2D* getTexture() const override { return texture_; }
    /// Premultiplied blending is exchanged for plain where the texture is not premultiplied.
    void setBlendFunc(const BlendFunc& blendFunc) override;
    const BlendFunc& getBlendFunc() const override { return blendFunc_; }
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return blendFunc_ == BlendFunc::ADDITIVE; }
    void setOpacityModifyRGB(bool modify) override { opacityModifyRGB_ = modify; }
    bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void updateWithNoTime() { update(0); }

protected:
    /// Called whenever the particles have changed.
    virtual void updateParticleQuads() {}
    /// Called after that, while the emitter is visible.
    virtual void postStep() {}

    /// Where the emitter is now, in the space in which its particles stay behind.
    Vec2 getEmitterOrigin() const;

private:
    bool loadTexture(const ValueMap& dictionary, std::string_view directory);
    void matchRateToLife();
    void emitFor(float seconds);
    void updateBlendFunc();

    ParticleSettings settings_;
    ParticleData particles_;
    int totalParticles_ = 0;
    float elapsed_ = 0;
    float emitCounter_ = 0; ///< Seconds not yet spent on a particle.
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    bool opacityModifyRGB_ = false;
    PositionType positionType_ = PositionType::Free;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    RefPtr<Texture2D> texture_;
    std::string plistFile_;
};

} // namespace rill
