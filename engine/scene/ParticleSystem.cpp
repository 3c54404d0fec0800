#include "engine/scene/ParticleSystem.h"

#include "engine/director/Director.h"
#include "engine/io/Base64.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ZipUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/renderer/VertexTypes.h"

#include <algorithm>
#include <cstdlib>

namespace rill {

namespace {

constexpr int kDefaultTotalParticles = 150;

/// After the updates that move the emitter.
constexpr int kUpdatePriority = 1;

bool isValidTotal(int count) {
    return count >= 0 && count <= kMaxQuadsPerDraw;
}

/// Up to and including the last slash.
std::string_view directoryOf(std::string_view path) {
    return path.substr(0, path.rfind('/') + 1);
}

BlendFactor blendFactorOf(const Value& value) {
    return static_cast<BlendFactor>(saturate<std::uint32_t>(value.asFloat()));
}

} // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init() {
    return initWithTotalParticles(kDefaultTotalParticles);
}

bool ParticleSystem::initWithTotalParticles(int count) {
    if (!isValidTotal(count))
        return false;
    totalParticles_ = count;
    particles_.reset(static_cast<std::size_t>(count));
    return true;
}

bool ParticleSystem::initWithFile(std::string_view plistFile) {
    const FileUtils& files = *FileUtils::getInstance();
    plistFile_ = files.fullPathForFilename(plistFile);
    // A missing list reads as empty, and gives an emitter of no particles.
    return initWithDictionary(plistFile_.empty() ? ValueMap() : files.getValueMapFromFile(plistFile_),
                              directoryOf(plistFile));
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, std::string_view directory) {
    const auto settings = ParticleSettings::fromDictionary(dictionary);
    if (!settings || !initWithTotalParticles(valueAt(dictionary, "maxParticles").asInt()))
        return false;
    settings_ = *settings;
    matchRateToLife();
    blendFunc_ = {blendFactorOf(valueAt(dictionary, "blendFuncSource")),
                  blendFactorOf(valueAt(dictionary, "blendFuncDestination"))};
    setPosition(valueAt(dictionary, "sourcePositionx").asFloat(), valueAt(dictionary, "sourcePositiony").asFloat());
    return loadTexture(dictionary, directory);
}

void ParticleSystem::setTotalParticles(int count) {
    if (!isValidTotal(count))
        return;
    totalParticles_ = count;
    if (static_cast<std::size_t>(count) > particles_.capacity())
        particles_.reset(static_cast<std::size_t>(count));
    matchRateToLife();
    resetSystem();
}

void ParticleSystem::addParticles(int count) {
    count = std::min(count, totalParticles_ - getParticleCount());
    if (count > 0)
        particles_.emit(static_cast<std::size_t>(count), settings_, getEmitterOrigin(),
                        static_cast<std::uint32_t>(std::rand()));
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    std::ranges::fill(particles_[ParticleData::kTimeToLive], 0.0f);
}

void ParticleSystem::stop() {
    active_ = false;
    elapsed_ = settings_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture == texture_)
        return;
    texture_ = texture;
    updateBlendFunc();
}

void ParticleSystem::setBlendFunc(const BlendFunc& blendFunc) {
    if (std::exchange(blendFunc_, blendFunc) != blendFunc)
        updateBlendFunc();
}

void ParticleSystem::setBlendAdditive(bool additive) {
    setBlendFunc(additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(kUpdatePriority);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float seconds) {
    if (active_ && settings_.emissionRate > 0)
        emitFor(seconds);

    const bool hadParticles = particles_.size() > 0;
    particles_.age(seconds);
    if (autoRemoveOnFinish_ && hadParticles && particles_.size() == 0) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
        return;
    }
    particles_.advance(seconds, settings_);
    updateParticleQuads();
    if (visible_)
        postStep();
}

Vec2 ParticleSystem::getEmitterOrigin() const {
    if (positionType_ == PositionType::Free)
        return convertToWorldSpace(Vec2::ZERO);
    return positionType_ == PositionType::Relative ? position_ : Vec2::ZERO;
}

bool ParticleSystem::loadTexture(const ValueMap& dictionary, std::string_view directory) {
    std::string name = valueAt(dictionary, "textureFileName").asString();
    if (!name.empty() && !directory.empty())
        name.replace(0, directoryOf(name).size(), directory);
    const std::string embedded = valueAt(dictionary, "textureImageData").asString();

    TextureCache& cache = *director_->getTextureCache();
    // A list that carries its picture usually names a file that was never shipped, which is no missing resource; its
    // own picture is then shown rather than none.
    if (!name.empty() && (embedded.empty() || FileUtils::getInstance()->isFileExist(name))) {
        if (Texture2D* texture = cache.addImage(name)) {
            setTexture(texture);
            return true;
        }
    }
    if (embedded.empty())
        return true;

    Image image;
    if (!image.initWithImageData(ZipUtils::inflateMemory(base64Decode(embedded))))
        return false;
    setTexture(cache.addImage(&image, plistFile_ + name));
    return true;
}

void ParticleSystem::matchRateToLife() {
    const float life = settings_.life.base;
    // Where all life comes from the variance, the emitter is to be kept full.
    settings_.emissionRate =
        life == 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(totalParticles_) / life;
}

void ParticleSystem::emitFor(float seconds) {
    if (const int room = totalParticles_ - getParticleCount(); room > 0) {
        const float interval = 1 / settings_.emissionRate;
        emitCounter_ = std::max(emitCounter_ + seconds, 0.0f);
        const int count = interval == 0 ? room : std::min(room, saturate<int>(emitCounter_ / interval));
        addParticles(count);
        emitCounter_ -= interval * static_cast<float>(count);
    }
    elapsed_ = std::max(elapsed_ + seconds, 0.0f);
    if (settings_.duration != ParticleSettings::kForever && settings_.duration < elapsed_)
        stop();
}

void ParticleSystem::updateBlendFunc() {
    if (!texture_)
        return;
    if (blendFunc_ == BlendFunc::ALPHA_PREMULTIPLIED)
        blendFunc_ = alphaBlendFor(texture_->hasPremultipliedAlpha());
    opacityModifyRGB_ = blendFunc_ == BlendFunc::ALPHA_PREMULTIPLIED;
}

} // namespace rill
