#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/renderer/BuiltinShaders.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rill {

class GLProgram;
class ScopedListener;

/// The built-in programs, under the keys of BuiltinShaders.h. All are compiled when the cache is first asked for, so
/// that no node compiles a shader while a scene runs.
class GLProgramCache : public Ref {
public:
    /// The number of built-in programs; their type numbers run from 0 and give the order in which they are built.
    static constexpr int kProgramTypeCount = 30;

    static GLProgramCache* getInstance();
    static void destroyInstance();

    GLProgramCache();
    ~GLProgramCache() override;

    /// Builds every program and listens for loaded configuration files. Always true.
    bool init();

    /// Null for an unknown key.
    GLProgram* getGLProgram(std::string_view key) const;

    /// Builds each built-in program in type order; a key already held keeps its program.
    void loadDefaultGLPrograms();

    /// Builds `program` from the sources of built-in `type`; a type outside the built-in ones does nothing.
    void loadDefaultGLProgram(GLProgram* program, int type);

    /// Rebuilds the lit programs in place with the configuration's light counts, as each loaded configuration file
    /// does.
    void reloadDefaultGLProgramsRelativeToLights();

    /// The defines that give the lit shaders their numbers of lights.
    static std::string getShaderMacrosForLight();

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };

    std::unordered_map<std::string, RefPtr<GLProgram>, KeyHash, std::equal_to<>> programs_;
    /// Holds the listener for loaded configuration files, so that it goes with the cache: left behind, it would
    /// rebuild programs of a cache that is gone.
    std::unique_ptr<ScopedListener> configListener_;
};

} // namespace rill
