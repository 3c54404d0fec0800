#pragma once

#include "engine/core/Ref.h"
#include "engine/renderer/GLTypes.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rill {

class Director;
struct Mat4;

/// A uniform that a program declares itself. `type` is the GL type, `size` the array length.
struct Uniform {
    int location = -1;
    int size = 0;
    std::uint32_t type = 0;
    std::string name;
};

/// An active vertex attribute of a program.
struct VertexAttrib {
    std::uint32_t index = 0;
    int size = 0;
    std::uint32_t type = 0;
    std::string name;
};

/// A linked shader program. Every source is compiled behind a header that declares the engine's "RILL_" uniforms, and
/// the attributes "a_position", "a_color", "a_texCoord" ... have fixed locations. The program remembers what it last
/// uploaded to each uniform and skips uploads that change nothing.
class GLProgram : public Ref {
public:
    /// The engine's attribute names. The first kBoundAttributes are bound to their index here.
    static constexpr std::array<const char*, 11> kAttributeNames{
        "a_position", "a_color",       "a_texCoord",   "a_texCoord1", "a_texCoord2", "a_texCoord3",
        "a_normal",   "a_blendWeight", "a_blendIndex", "a_tangent",   "a_binormal"};
    static constexpr std::uint32_t kBoundAttributes = 7;
    static constexpr std::uint32_t kPositionLocation = 0;
    static constexpr std::uint32_t kColorLocation = 1;
    static constexpr std::uint32_t kTexCoordLocation = 2;

    /// The threshold of the alpha-test programs.
    static constexpr std::string_view kAlphaTestUniform = "RILL_alpha_value";

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    /// Compiles and links; null, with the compiler's message logged, when either fails. `defines` is a list such as
    /// "A;B=1", each item of which follows a `#define`.
    static GLProgram* createWithByteArrays(std::string_view vertexSource, std::string_view fragmentSource,
                                           std::string_view defines = {});

    GLProgram();
    ~GLProgram() override;
    virtual std::string description() const;

    /// Compiles the sources; an empty one is skipped. `link` and `updateUniforms` complete the program.
    bool initWithByteArrays(std::string_view vertexSource, std::string_view fragmentSource,
                            std::string_view defines = {});
    void bindAttribLocation(const std::string& name, std::uint32_t index) const;
    bool link();

    /// Finds the built-in uniforms and ties the samplers "RILL_Texture0" to "RILL_Texture3" to their units.
    void updateUniforms();

    /// Deletes the GL objects, so that the program can be built anew.
    void reset();

    void use() const;
    GLName getProgram() const { return program_; }

    /// Which of the built-in uniforms the program uses, as found by `updateUniforms`.
    enum Flag : std::uint8_t {
        kUsesTime = 1 << 0,
        kUsesNormalMatrix = 1 << 1,
        kUsesMVPMatrix = 1 << 2,
        kUsesMVMatrix = 1 << 3,
        kUsesPMatrix = 1 << 4,
        kUsesRandom = 1 << 5,
    };
    std::uint8_t getFlags() const { return flags_; }

    /// Uploads the matrices, times and random numbers that the program uses. The program must be current.
    void setUniformsForBuiltins(const Mat4& modelView);
    /// The same with the director's model-view matrix.
    void setUniformsForBuiltins();

    const ByName<Uniform>& getUserUniforms() const { return userUniforms_; }
    const ByName<VertexAttrib>& getVertexAttribs() const { return vertexAttribs_; }
    const Uniform* getUniform(std::string_view name) const;
    const VertexAttrib* getVertexAttrib(std::string_view name) const;

    /// The location of any active uniform, array elements and fields included, or -1.
    int getUniformLocation(std::string_view name) const;

    /// The setters act on the current program and ignore location -1.
    void setUniformLocationWith1i(int location, int value);
    void setUniformLocationWith1f(int location, float value);
    void setUniformLocationWith2f(int location, float x, float y);
    void setUniformLocationWith3f(int location, float x, float y, float z);
    void setUniformLocationWith4f(int location, float x, float y, float z, float w);
    void setUniformLocationWith1fv(int location, const float* values, int count);
    void setUniformLocationWith2fv(int location, const float* values, int count);
    void setUniformLocationWith3fv(int location, const float* values, int count);
    void setUniformLocationWith4fv(int location, const float* values, int count);
    void setUniformLocationWithMatrix3fv(int location, const float* matrices, int count);
    void setUniformLocationWithMatrix4fv(int location, const float* matrices, int count);

    /// Records the `bytes` bytes at `data` as the value at `location`; true when that is a change, which the caller
    /// then uploads.
    bool updateUniformLocation(int location, const void* data, unsigned bytes);

private:
    /// Indices into `builtInUniforms_`.
    enum Builtin : std::size_t {
        kAmbientColor,
        kPMatrix,
        kMVMatrix,
        kMVPMatrix,
        kNormalMatrix,
        kTime,
        kSinTime,
        kCosTime,
        kRandom01,
        kTexture0,
        kBuiltinCount = kTexture0 + 4,
    };
    using BuiltinLocations = std::array<int, kBuiltinCount>;

    /// A heap copy of the bytes last uploaded to a location; its size is their recorded length.
    using UploadedValue = std::vector<std::byte>;

    bool updateFloats(int location, const float* values, int count);
    void readAttributes();
    void readUniforms();
    void deleteShaders();
    void setNormalMatrix(const Mat4& modelView);
    void setTimeUniforms();

    GLName program_ = 0;
    GLName vertShader_ = 0;
    GLName fragShader_ = 0;
    // Absent until looked up, so that nothing lands on location 0 before `updateUniforms`.
    BuiltinLocations builtInUniforms_ = absentBuiltins();
    int totalFrameUniform_ = -1;
    ByName<Uniform> userUniforms_;
    ByName<VertexAttrib> vertexAttribs_;
    std::unordered_map<int, UploadedValue> hashForUniforms_;
    Director* director_;
    std::uint8_t flags_ = 0;

    static constexpr BuiltinLocations absentBuiltins() {
        BuiltinLocations locations{};
        locations.fill(-1);
        return locations;
    }
};

} // namespace rill
