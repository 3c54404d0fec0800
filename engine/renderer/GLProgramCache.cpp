#include "engine/renderer/GLProgramCache.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Configuration.h"
#include "engine/events/EventCustom.h"
#include "engine/events/ScopedListener.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/ShaderSources.h"

namespace rill {

namespace {

using shader::ProgramSource;
using Lighting = ProgramSource::Lighting;

/// Ahead of the listeners that may draw with the rebuilt programs.
constexpr int kReloadPriority = -1;

std::unique_ptr<GLProgramCache> instance;

std::string definesFor(Lighting lighting) {
    if (lighting == Lighting::None)
        return {};
    return GLProgramCache::getShaderMacrosForLight() +
           (lighting == Lighting::NormalMapped ? "\n#define USE_NORMAL_MAPPING 1 \n" : "");
}

/// A program that fails has logged why, and draws nothing.
void loadDefaultGLProgram(GLProgram& program, const ProgramSource& source) {
    const std::string defines = definesFor(source.lighting);
    if (!program.initWithByteArrays(std::string(defines).append(source.vertexPrelude).append(source.vertex),
                                    std::string(defines).append(source.fragmentPrelude).append(source.fragment)))
        return;
    if (source.extraAttribute)
        program.bindAttribLocation(source.extraAttribute, source.extraLocation);
    if (program.link())
        program.updateUniforms();
}

} // namespace

GLProgramCache* GLProgramCache::getInstance() {
    if (!instance)
        instance = std::make_unique<GLProgramCache>();
    return instance.get();
}

void GLProgramCache::destroyInstance() {
    instance.reset();
}

GLProgramCache::GLProgramCache() {
    loadDefaultGLPrograms();
    const auto reload = [this](EventCustom*) { reloadDefaultGLProgramsRelativeToLights(); };
    configListener_ = std::make_unique<ScopedListener>(
        EventListenerCustom::create(Configuration::kEventFileLoaded, reload), kReloadPriority);
}

GLProgramCache::~GLProgramCache() = default;

GLProgram* GLProgramCache::getGLProgram(std::string_view key) const {
    const auto found = programs_.find(key);
    return found == programs_.end() ? nullptr : found->second.get();
}

void GLProgramCache::reloadDefaultGLProgramsRelativeToLights() {
    for (const ProgramSource& source : shader::meshPrograms()) {
        if (source.lighting == Lighting::None)
            continue;
        GLProgram* program = getGLProgram(source.key);
        loadDefaultGLProgram(*program, source);
        GLProgramState::getOrCreateWithGLProgram(program)->updateUniformsAndAttributes();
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

void GLProgramCache::loadDefaultGLPrograms() {
    for (const auto family : {shader::flatPrograms(), shader::meshPrograms()}) {
        for (const ProgramSource& source : family) {
            const auto program = makeRef<GLProgram>();
            loadDefaultGLProgram(*program, source);
            programs_.emplace(source.key, program);
        }
    }
}

} // namespace rill
