#pragma once

#include "engine/core/RefPtr.h"
#include "engine/renderer/BuiltinShaders.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rill {

class GLProgram;
class ScopedListener;

/// The built-in programs, under the keys of BuiltinShaders.h. All are compiled when the cache is first asked for, so
/// that no node compiles a shader while a scene runs.
class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    static void destroyInstance();

    GLProgramCache();
    ~GLProgramCache();

    /// Null for an unknown key.
    GLProgram* getGLProgram(std::string_view key) const;

    /// Rebuilds the lit programs in place with the configuration's light counts, as each loaded configuration file
    /// does.
    void reloadDefaultGLProgramsRelativeToLights();

    /// The defines that give the lit shaders their numbers of lights.
    static std::string getShaderMacrosForLight();

private:
    void loadDefaultGLPrograms();

    std::unordered_map<std::string_view, RefPtr<GLProgram>> programs_;
    std::unique_ptr<ScopedListener> configListener_;
};

} // namespace rill
