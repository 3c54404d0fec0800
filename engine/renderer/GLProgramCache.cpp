#include "engine/renderer/GLProgramCache.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Configuration.h"
#include "engine/events/EventCustom.h"
#include "engine/events/ScopedListener.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/ShaderSources.h"

#include <array>
#include <new>
#include <span>
#include <utility>

namespace rill {

namespace {

using shader::ProgramSource;
using Lighting = ProgramSource::Lighting;

/// Ahead of the listeners that may draw with the rebuilt programs.
constexpr int kReloadPriority = -1;

GLProgramCache* instance = nullptr;

/// The sources of each built-in program, by type number: the sprite, shape and text programs, the mesh programs, and
/// the camera's clearing brush last.
std::span<const ProgramSource* const> sourcesByType() {
    static const auto table = [] {
        std::array<const ProgramSource*, GLProgramCache::kProgramTypeCount> table{};
        auto out = table.begin();
        const ProgramSource* cameraClear = nullptr;
        for (const ProgramSource& source : shader::flatPrograms())
            (source.key == shader::kCameraClear ? cameraClear : *out++) = &source;
        for (const ProgramSource& source : shader::meshPrograms())
            *out++ = &source;
        *out++ = cameraClear;
        return table;
    }();
    return table;
}

std::string definesFor(Lighting lighting) {
    if (lighting == Lighting::None)
        return {};
    return GLProgramCache::getShaderMacrosForLight() +
           (lighting == Lighting::NormalMapped ? "\n#define USE_NORMAL_MAPPING 1 \n" : "");
}

} // namespace

GLProgramCache* GLProgramCache::getInstance() {
    if (!instance) {
        instance = new (std::nothrow) GLProgramCache();
        if (instance)
            instance->init();
    }
    return instance;
}

void GLProgramCache::destroyInstance() {
    if (instance)
        std::exchange(instance, nullptr)->release();
}

GLProgramCache::GLProgramCache() {
    programs_.max_load_factor(1.0f);
}

GLProgramCache::~GLProgramCache() = default;

bool GLProgramCache::init() {
    loadDefaultGLPrograms();
    const auto reload = [this](EventCustom*) { reloadDefaultGLProgramsRelativeToLights(); };
    configListener_ = std::make_unique<ScopedListener>(
        EventListenerCustom::create(Configuration::kEventFileLoaded, reload), kReloadPriority);
    return true;
}

GLProgram* GLProgramCache::getGLProgram(std::string_view key) const {
    const auto found = programs_.find(key);
    return found == programs_.end() ? nullptr : found->second.get();
}

void GLProgramCache::loadDefaultGLPrograms() {
    for (int type = 0; type < kProgramTypeCount; ++type) {
        const auto program = makeRef<GLProgram>();
        loadDefaultGLProgram(program.get(), type);
        programs_.emplace(std::string(sourcesByType()[static_cast<std::size_t>(type)]->key), program);
    }
}

// The outcome is not returned: a program that fails has logged why, stays under its key and draws nothing.
void GLProgramCache::loadDefaultGLProgram(GLProgram* program, int type) {
    if (type < 0 || type >= kProgramTypeCount)
        return;
    const ProgramSource& source = *sourcesByType()[static_cast<std::size_t>(type)];
    const std::string defines = definesFor(source.lighting);
    program->initWithByteArrays(std::string(defines).append(source.vertexPrelude).append(source.vertex),
                                std::string(defines).append(source.fragmentPrelude).append(source.fragment));
    if (source.extraAttribute)
        program->bindAttribLocation(source.extraAttribute, source.extraLocation);
    // A program that did not link is not made current: GL would refuse it, and the state cache would then name a
    // program that is not the one in use.
    if (program->link())
        program->updateUniforms();
}

void GLProgramCache::reloadDefaultGLProgramsRelativeToLights() {
    for (int type = 0; type < kProgramTypeCount; ++type) {
        const ProgramSource& source = *sourcesByType()[static_cast<std::size_t>(type)];
        if (source.lighting == Lighting::None)
            continue;
        GLProgram* program = getGLProgram(source.key);
        program->reset();
        loadDefaultGLProgram(program, type);
        // The program's shared state points at the program's uniforms and attributes, which the rebuild replaces.
        GLProgramState::getOrCreateWithGLProgram(program)->setUniformAttributeValueDirty();
    }
}

std::string GLProgramCache::getShaderMacrosForLight() {
    const Configuration& configuration = *Configuration::getInstance();
    return StringUtils::format("\n#define MAX_DIRECTIONAL_LIGHT_NUM %d \n"
                               "\n#define MAX_POINT_LIGHT_NUM %d \n"
                               "\n#define MAX_SPOT_LIGHT_NUM %d \n",
                               configuration.getMaxDirectionalLights(), configuration.getMaxPointLights(),
                               configuration.getMaxSpotLights());
}

} // namespace rill
