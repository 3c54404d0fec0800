/*
 * Keeps one shared object that holds the same facts twice: as typed fields for quick checks by the
 * engine, and as a dictionary of named values. Creation fills in only the engine's own keys. The
 * GL answers come later, from a separate probe that needs a current GL context and writes each
 * result to both places, apart from the extension text, which is kept only as the string that the
 * probes search.
 */
#include "engine/director/Configuration.h"

#include "engine/core/Value.h"
#include "engine/renderer/OpenGL.h"

#include <new>
#include <utility>

namespace rill {
namespace {

Configuration* instance = nullptr;

// GL answers null when it fails, and a string must not be built from null, so a failure reads as
// empty text.
std::string glText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// GL leaves the variable untouched when it rejects the name, so an unknown limit comes out as 0.
int glNumber(GLenum name) {
    GLint number = 0;
    glGetIntegerv(name, &number);
    return number;
}

} // namespace

// May return null: the allocation does not throw, and the next call then tries again.
Configuration* Configuration::getInstance() {
    if (!instance) {
        instance = new (std::nothrow) Configuration;
        if (instance)
            instance->init();
    }
    return instance;
}

// The pointer is cleared before the release, so whatever the release sets off no longer finds the
// leaving object.
void Configuration::destroyInstance() {
    if (Configuration* leaving = std::exchange(instance, nullptr))
        leaving->release();
}

Configuration::Configuration()
    : values_(std::make_unique<Value>(ValueMap())), loadedEvent_(std::make_unique<EventCustom>(kEventFileLoaded)) {}

// Defined here because the header only declares `Value`, and destroying the `unique_ptr` needs the
// whole type.
Configuration::~Configuration() = default;

bool Configuration::init() {
    setValue("rill.version", Value(std::string(engineVersion())));
    setValue("rill.compiled_with_profiler", Value(false));
    setValue("rill.compiled_with_gl_state_cache", Value(true));
    setValue("rill.build_type", Value("RELEASE"));
    return true;
}

void Configuration::probeGLCapabilities() {
    // Hands the value back, so that one statement fills both the dictionary and the field.
    const auto record = [this](const char* key, auto value) {
        setValue(key, Value(value));
        return value;
    };
    const auto probe = [&](const char* key, std::string_view name) { return record(key, checkForGLExtension(name)); };

    record("gl.vendor", glText(GL_VENDOR));
    record("gl.renderer", glText(GL_RENDERER));
    record("gl.version", glText(GL_VERSION));
    // Has to precede the probes below, which search this text; while it is empty they all find
    // nothing.
    extensions_ = glText(GL_EXTENSIONS);
    maxTextureSize_ = record("gl.max_texture_size", glNumber(GL_MAX_TEXTURE_SIZE));
    maxTextureUnits_ = record("gl.max_texture_units", glNumber(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS));
    maxSamplesAllowed_ = record("gl.max_samples_allowed", glNumber(GL_MAX_SAMPLES_APPLE));
    // Reading the error also clears it, so a later check does not take it for its own.
    glGetError(); // A context without multisampling does not know that question.

    etc1_ = probe("gl.supports_ETC1", "GL_OES_compressed_ETC1_RGB8_texture");
    s3tc_ = probe("gl.supports_S3TC", "GL_EXT_texture_compression_s3tc");
    atitc_ = probe("gl.supports_ATITC", "GL_AMD_compressed_ATC_texture");
    pvrtc_ = probe("gl.supports_PVRTC", "GL_IMG_texture_compression_pvrtc");
    npot_ = record("gl.supports_NPOT", true);
    bgra8888_ = probe("gl.supports_BGRA8888", "GL_IMG_texture_format_BGRA888");
    discardFramebuffer_ = probe("gl.supports_discard_framebuffer", "GL_EXT_discard_framebuffer");
    // Without a prefix, the name matches the extension of whichever vendor offers it, such as
    // "GL_OES_vertex_array_object".
    vertexArrayObject_ = probe("gl.supports_vertex_array_object", "vertex_array_object");
    depth24_ = probe("gl.supports_OES_depth24", "GL_OES_depth24");
    packedDepthStencil_ = probe("gl.supports_OES_packed_depth_stencil", "GL_OES_packed_depth_stencil");
}

// An empty name would be found in any text, even an empty one; the first test keeps the answer
// false before a probe.
bool Configuration::checkForGLExtension(std::string_view name) const {
    return !extensions_.empty() && extensions_.find(name) != std::string::npos;
}

// Looks the key up without adding it, so asking for a missing setting leaves the dictionary as it
// was.
const Value& Configuration::getValue(const std::string& key, const Value& fallback) const {
    const ValueMap& values = values_->asValueMap();
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void Configuration::setValue(const std::string& key, const Value& value) {
    values_->asValueMap()[key] = value;
}

std::string Configuration::getInfo() const {
    return values_->getDescription();
}

} // namespace rill
