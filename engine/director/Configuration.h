#pragma once

#include "engine/core/Ref.h"
#include "engine/events/EventCustom.h"

#include <memory>
#include <string>
#include <string_view>

namespace rill {

class Value;

/// The engine's name and version.
constexpr std::string_view engineVersion() {
    return "rill-1.0.0";
}

/// What the GL implementation can do, and a dictionary of named settings. Until a view is installed, every capability
/// is false or 0.
class Configuration : public Ref {
public:
    /// The custom event that tells caches built on the settings to rebuild.
    static constexpr std::string_view kEventFileLoaded = "config_file_loaded";

    /// Made on first use, holding the engine's own keys.
    static Configuration* getInstance();
    /// Releases the singleton; the next `getInstance` makes a fresh one.
    static void destroyInstance();

    Configuration();
    ~Configuration() override;

    /// Sets the engine's own keys.
    bool init();

    /// Asks the current GL context what it can do.
    void probeGLCapabilities();
    /// Whether the name of some extension contains `name`.
    bool checkForGLExtension(std::string_view name) const;

    int getMaxTextureSize() const { return maxTextureSize_; }
    int getMaxTextureUnits() const { return maxTextureUnits_; }
    int getMaxSamplesAllowed() const { return maxSamplesAllowed_; }
    bool supportsNPOT() const { return npot_; }
    bool supportsPVRTC() const { return pvrtc_; }
    bool supportsATITC() const { return atitc_; }
    bool supportsBGRA8888() const { return bgra8888_; }
    bool supportsDiscardFramebuffer() const { return discardFramebuffer_; }
    bool supportsShareableVAO() const { return vertexArrayObject_; }
    bool supportsOESDepth24() const { return depth24_; }
    bool supportsOESPackedDepthStencil() const { return packedDepthStencil_; }
    /// These two formats are always decoded in software, whatever the probe found.
    bool supportsETC() const { return false; }
    bool supportsS3TC() const { return false; }

    /// The lights of each kind that a lit shader is compiled for.
    int getMaxDirectionalLights() const { return maxDirectionalLights_; }
    int getMaxPointLights() const { return maxPointLights_; }
    int getMaxSpotLights() const { return maxSpotLights_; }

    /// The event of `kEventFileLoaded`, for whoever changes the settings to send.
    EventCustom& getLoadedEvent() const { return *loadedEvent_; }

    /// The value under the key, or else `fallback` itself: a reference, good for no longer than either.
    const Value& getValue(const std::string& key, const Value& fallback) const;
    void setValue(const std::string& key, const Value& value);
    /// The whole dictionary, as text.
    std::string getInfo() const;

private:
    int maxTextureSize_ = 0;
    bool pvrtc_ = false;
    /// Recorded, though those formats are never handed to GL.
    bool etc1_ = false;
    bool s3tc_ = false;
    bool atitc_ = false;
    bool npot_ = false;
    bool bgra8888_ = false;
    bool discardFramebuffer_ = false;
    bool vertexArrayObject_ = false;
    bool depth24_ = false;
    bool packedDepthStencil_ = false;
    int maxSamplesAllowed_ = 0;
    int maxTextureUnits_ = 0;
    /// A copy: the text that GL hands out belongs to the context, which a later view replaces.
    std::string extensions_;
    int maxDirectionalLights_ = 1;
    int maxPointLights_ = 1;
    int maxSpotLights_ = 1;
    std::unique_ptr<Value> values_;
    std::unique_ptr<EventCustom> loadedEvent_;
};

} // namespace rill
