/*
 * Builds GL programs from shader sources and uploads their uniforms, leaving out values that were
 * already sent. A build runs in a fixed order: initWithByteArrays() compiles and attaches, link()
 * fixes the attribute locations and lists the variables, and updateUniforms() finds the built-in
 * uniforms and sets flags for those present. setUniformsForBuiltins() then computes only what the
 * flags ask for. Every setter passes through updateUniformLocation(), which remembers the last
 * bytes sent to each location. Uploads reach the program in use, so use() must come before them.
 */
#include "engine/renderer/GLProgram.h"

#include "engine/core/Log.h"
#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace rill {

namespace {

// Uniforms whose names begin so are kept out of the list that getUniform() searches.
constexpr std::string_view kBuiltinPrefix = "RILL_";
// In the order of the indices of the built-in locations.
constexpr std::array kBuiltinNames{"RILL_AmbientColor", "RILL_PMatrix",  "RILL_MVMatrix", "RILL_MVPMatrix",
                                   "RILL_NormalMatrix", "RILL_Time",     "RILL_SinTime",  "RILL_CosTime",
                                   "RILL_Random01",     "RILL_Texture0", "RILL_Texture1", "RILL_Texture2",
                                   "RILL_Texture3"};

constexpr std::string_view kVertexPrecision = "precision highp float;\n precision highp int;\n";
// A fragment source that needs more restates the precision, since the later statement holds from
// there on.
constexpr std::string_view kFragmentPrecision = "precision mediump float;\n precision mediump int;\n";

// The precision is spelt out, because a uniform must have the same in both stages and their defaults differ.
constexpr std::string_view kShaderHeader = R"(uniform highp mat4 RILL_PMatrix;
uniform highp mat4 RILL_MVMatrix;
uniform highp mat4 RILL_MVPMatrix;
uniform highp mat3 RILL_NormalMatrix;
uniform highp vec4 RILL_Time;
uniform highp vec4 RILL_SinTime;
uniform highp vec4 RILL_CosTime;
uniform highp vec4 RILL_Random01;
uniform sampler2D RILL_Texture0;
uniform sampler2D RILL_Texture1;
uniform sampler2D RILL_Texture2;
uniform sampler2D RILL_Texture3;
uniform highp int RILL_TotalFrame;
//RILL INCLUDES END

)";

using InfoLog = std::array<char, 2048>;

// An empty item, as after a closing ";", would be a bare #define, which no compiler takes; it is passed over.
std::string defineLines(std::string_view defines) {
    // For example, "A;B 2;" gives "#define A" and "#define B 2", each on its own line.
    std::string lines;
    while (!defines.empty()) {
        const std::string_view item = defines.substr(0, defines.find(';'));
        if (!item.empty())
            lines.append("#define ").append(item).append("\n");
        // The last item may lack its ";", and then size + 1 would run past the end; hence the
        // minimum.
        defines.remove_prefix(std::min(item.size() + 1, defines.size()));
    }
    return lines;
}

/// The compiled shader, or 0.
GLName compileShader(GLenum type, std::string_view defines, std::string_view source) {
    const std::string_view precision = type == GL_VERTEX_SHADER ? kVertexPrecision : kFragmentPrecision;
    const std::string defineText = defineLines(defines);
    // The defines follow the header, so their macros affect the source but not the engine's
    // declarations.
    const std::array<const GLchar*, 4> texts{precision.data(), kShaderHeader.data(), defineText.data(), source.data()};
    // The lengths are passed because a view need not end in a null character.
    const std::array<GLint, 4> lengths{static_cast<GLint>(precision.size()), static_cast<GLint>(kShaderHeader.size()),
                                       static_cast<GLint>(defineText.size()), static_cast<GLint>(source.size())};

    const GLName shader = glCreateShader(type);
    glShaderSource(shader, texts.size(), texts.data(), lengths.data());
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return shader;

    InfoLog message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    log("A %s shader did not compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment", message.data());
    // A failed shader is deleted here, as the caller gets only 0 and could not free it.
    glDeleteShader(shader);
    return 0;
}

GLint programParameter(GLName program, GLenum parameter) {
    // GL leaves the value alone when it refuses a query, so the answer is then 0, which reads as
    // "not linked" or "no variables".
    GLint value = 0;
    glGetProgramiv(program, parameter, &value);
    return value;
}

/// The size, type and name of each active attribute or uniform.
template <class Variable>
std::vector<Variable> activeVariables(GLName program, GLenum count, GLenum longestName, PFNGLGETACTIVEATTRIBPROC read) {
    // GL counts the closing null in the longest name but not in the length it reports. Each name
    // is therefore given the full capacity and afterwards cut to its true length.
    const GLint capacity = programParameter(program, longestName);
    std::vector<Variable> variables(static_cast<std::size_t>(programParameter(program, count)));
    for (GLuint index = 0; Variable & variable : variables) {
        GLsizei length = 0;
        variable.name.resize(static_cast<std::size_t>(capacity));
        read(program, index++, capacity, &length, &variable.size, &variable.type, variable.name.data());
        variable.name.resize(static_cast<std::size_t>(length));
    }
    return variables;
}

template <class T>
const T* findByName(const GLProgram::ByName<T>& map, std::string_view name) {
    // The result points into the map itself, so it must not be used after a reset(), which empties
    // the maps.
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

float random01() {
    // Scales by 2 to the power of -31. Where RAND_MAX is 2147483647 the result runs from 0 to 1,
    // and 1 itself can occur, since the largest draws round up when converted to float.
    return static_cast<float>(std::rand()) * 0x1p-31f;
}

} // namespace

GLProgram* GLProgram::createWithByteArrays(std::string_view vertexSource, std::string_view fragmentSource,
                                           std::string_view defines) {
    auto* program = make<GLProgram>(&GLProgram::initWithByteArrays, vertexSource, fragmentSource, defines);
    if (!program || !program->link())
        return nullptr;
    // Locations exist only after linking, so the lookup cannot come sooner.
    program->updateUniforms();
    return program;
}

GLProgram::GLProgram() : director_(Director::getInstance()) {}

GLProgram::~GLProgram() {
    reset();
}

bool GLProgram::initWithByteArrays(std::string_view vertexSource, std::string_view fragmentSource,
                                   std::string_view defines) {
    reset(); // The GL objects of an earlier build are given back first, so that none is left behind.
    program_ = glCreateProgram();
    const auto attach = [&](GLName& shader, GLenum type, std::string_view source) {
        // A stage without source is skipped and does not count as a failure.
        if (source.empty())
            return true;
        shader = compileShader(type, defines, source);
        if (shader != 0)
            glAttachShader(program_, shader);
        return shader != 0;
    };
    // Stops at the first failure. Whatever was made by then stays in the members, and reset() or
    // the destructor frees it.
    return program_ != 0 && attach(vertShader_, GL_VERTEX_SHADER, vertexSource) &&
           attach(fragShader_, GL_FRAGMENT_SHADER, fragmentSource);
}

// GL applies the binding at the next link, so a call after link() changes nothing until the
// program is linked again.
void GLProgram::bindAttribLocation(const std::string& name, std::uint32_t index) const {
    glBindAttribLocation(program_, index, name.c_str());
}

bool GLProgram::link() {
    // An attribute's place in kAttributeNames is its location, which lets vertex data be set up
    // alike for every program.
    for (std::uint32_t location = 0; location < kBoundAttributes; ++location)
        bindAttribLocation(kAttributeNames[location], location);
    glLinkProgram(program_);
    // A program that did not link is refused, rather than handed out to draw nothing.
    if (programParameter(program_, GL_LINK_STATUS) != GL_TRUE) {
        InfoLog message{};
        glGetProgramInfoLog(program_, message.size(), nullptr, message.data());
        log("A shader program did not link: %s", message.data());
        // The shaders are finished with, whether linking failed or not. GL keeps an attached
        // shader alive until its program is deleted, so a linked program is unharmed.
        deleteShaders();
        return false;
    }
    readAttributes();
    readUniforms();
    deleteShaders();
    return true;
}

void GLProgram::updateUniforms() {
    for (std::size_t index = 0; index < kBuiltinCount; ++index)
        builtInUniforms_[index] = getUniformLocation(kBuiltinNames[index]);
    totalFrameUniform_ = getUniformLocation("RILL_TotalFrame");

    // The header declares the built-in uniforms in every shader, but GL reports -1 for one that
    // the source never uses. The flags thus show real use, not mere declaration.
    const auto present = [this](Builtin builtin) { return builtInUniforms_[builtin] != -1; };
    flags_ = 0;
    if (present(kTime) || present(kSinTime) || present(kCosTime))
        flags_ |= kUsesTime;
    if (present(kNormalMatrix))
        flags_ |= kUsesNormalMatrix;
    if (present(kMVPMatrix))
        flags_ |= kUsesMVPMatrix;
    if (present(kMVMatrix))
        flags_ |= kUsesMVMatrix;
    if (present(kPMatrix))
        flags_ |= kUsesPMatrix;
    if (present(kRandom01))
        flags_ |= kUsesRandom;

    // Sampler values go to the program in use, so this one is made current and stays so.
    use();
    // Points RILL_Texture0 at texture unit 0 and so on up to unit 3. Samplers that the source does
    // not use have location -1, and the setter ignores them.
    for (int unit = 0; unit < 4; ++unit)
        setUniformLocationWith1i(builtInUniforms_[kTexture0 + unit], unit);
}

// The program is deleted rather than only forgotten: the cache rebuilds programs in place while the context lives on,
// and each rebuild would leave one behind. The built-in locations read as absent until they are looked up again, so
// that no upload lands on a location that another uniform holds. The uniforms and attributes are forgotten too: a
// rebuild with fewer lights drops some arrays, whose old locations would otherwise be handed out.
void GLProgram::reset() {
    deleteShaders();
    if (program_ != 0)
        GL::deleteProgram(std::exchange(program_, 0));
    builtInUniforms_ = absentBuiltins();
    totalFrameUniform_ = -1;
    flags_ = 0;
    userUniforms_.clear();
    vertexAttribs_.clear();
    // A new program's uniforms start at zero. Remembered values from the old one would make the
    // setters skip uploads that the new one needs.
    hashForUniforms_.clear();
}

void GLProgram::use() const {
    GL::useProgram(program_);
}

std::string GLProgram::description() const {
    return StringUtils::format("<GLProgram = %08zX | Program = %i, VertexShader = %i, FragmentShader = %i>",
                               reinterpret_cast<std::size_t>(this), static_cast<int>(program_),
                               static_cast<int>(vertShader_), static_cast<int>(fragShader_));
}

// Expects the program to be in use already. The matrix product and the inverse behind the normal
// matrix are worked out only for programs that read them.
void GLProgram::setUniformsForBuiltins(const Mat4& modelView) {
    const Mat4& projection = director_->getMatrix(MatrixStack::Projection);
    if (flags_ & kUsesPMatrix)
        setUniformLocationWithMatrix4fv(builtInUniforms_[kPMatrix], projection.m, 1);
    if (flags_ & kUsesMVMatrix)
        setUniformLocationWithMatrix4fv(builtInUniforms_[kMVMatrix], modelView.m, 1);
    // The projection stands on the left, so a vertex goes through the model-view matrix first.
    if (flags_ & kUsesMVPMatrix)
        setUniformLocationWithMatrix4fv(builtInUniforms_[kMVPMatrix], (projection * modelView).m, 1);
    if (flags_ & kUsesNormalMatrix)
        setNormalMatrix(modelView);
    setTimeUniforms();
    if (flags_ & kUsesRandom) {
        // A braced list is evaluated in order, so the draws land in x, y, z, w.
        const std::array numbers{random01(), random01(), random01(), random01()};
        setUniformLocationWith4fv(builtInUniforms_[kRandom01], numbers.data(), 1);
    }
}

void GLProgram::setUniformsForBuiltins() {
    setUniformsForBuiltins(director_->getMatrix(MatrixStack::ModelView));
}

// Null for an unknown name, for a uniform that the shader does not use and for the built-in ones.
// An array is found by its name without a subscript.
const Uniform* GLProgram::getUniform(std::string_view name) const {
    return findByName(userUniforms_, name);
}

const VertexAttrib* GLProgram::getVertexAttrib(std::string_view name) const {
    return findByName(vertexAttribs_, name);
}

// Asks GL each time, so it also finds built-in uniforms; -1 means that there is no such active
// uniform. The copy supplies the closing null that GL needs.
int GLProgram::getUniformLocation(std::string_view name) const {
    return glGetUniformLocation(program_, std::string(name).c_str());
}

void GLProgram::setUniformLocationWith1i(int location, int value) {
    if (updateUniformLocation(location, &value, sizeof(value)))
        glUniform1i(location, value);
}

void GLProgram::setUniformLocationWith1f(int location, float value) {
    if (updateFloats(location, &value, 1))
        glUniform1f(location, value);
}

void GLProgram::setUniformLocationWith2f(int location, float x, float y) {
    if (updateFloats(location, std::array{x, y}.data(), 2))
        glUniform2f(location, x, y);
}

void GLProgram::setUniformLocationWith3f(int location, float x, float y, float z) {
    if (updateFloats(location, std::array{x, y, z}.data(), 3))
        glUniform3f(location, x, y, z);
}

void GLProgram::setUniformLocationWith4f(int location, float x, float y, float z, float w) {
    if (updateFloats(location, std::array{x, y, z, w}.data(), 4))
        glUniform4f(location, x, y, z, w);
}

// In the array setters `count` is the number of elements, not of floats: three vec4 values are
// compared as 12 floats, or 48 bytes.
void GLProgram::setUniformLocationWith1fv(int location, const float* values, int count) {
    if (updateFloats(location, values, count))
        glUniform1fv(location, count, values);
}

void GLProgram::setUniformLocationWith2fv(int location, const float* values, int count) {
    if (updateFloats(location, values, 2 * count))
        glUniform2fv(location, count, values);
}

void GLProgram::setUniformLocationWith3fv(int location, const float* values, int count) {
    if (updateFloats(location, values, 3 * count))
        glUniform3fv(location, count, values);
}

void GLProgram::setUniformLocationWith4fv(int location, const float* values, int count) {
    if (updateFloats(location, values, 4 * count))
        glUniform4fv(location, count, values);
}

// GL_FALSE tells GL that the matrices are stored column by column.
void GLProgram::setUniformLocationWithMatrix3fv(int location, const float* matrices, int count) {
    if (updateFloats(location, matrices, 9 * count))
        glUniformMatrix3fv(location, count, GL_FALSE, matrices);
}

void GLProgram::setUniformLocationWithMatrix4fv(int location, const float* matrices, int count) {
    if (updateFloats(location, matrices, 16 * count))
        glUniformMatrix4fv(location, count, GL_FALSE, matrices);
}

// True when the value must be sent. The bytes are recorded before the caller uploads them, so with
// another program in use a value would count as sent though this program never received it.
bool GLProgram::updateUniformLocation(int location, const void* data, unsigned bytes) {
    if (location < 0)
        return false;
    const auto* first = static_cast<const std::byte*>(data);
    // Constructs the stored copy only if the location is new; the first value for a location is
    // always sent.
    const auto [entry, added] = hashForUniforms_.try_emplace(location, first, first + bytes);
    if (added)
        return true;
    UploadedValue& known = entry->second;
    // Arrays of different lengths may go to one location. A longer one than before is always sent.
    // A shorter one is compared with the front of the record and replaces only that, just as GL
    // keeps the elements beyond those uploaded.
    if (known.size() < bytes)
        known.resize(bytes);
    else if (bytes == 0 || std::memcmp(known.data(), data, bytes) == 0)
        return false;
    std::memcpy(known.data(), data, bytes);
    return true;
}

// A negative count would read past the values; GL refuses one anyway.
bool GLProgram::updateFloats(int location, const float* values, int count) {
    return count >= 0 && updateUniformLocation(location, values, static_cast<unsigned>(count) * sizeof(float));
}

void GLProgram::readAttributes() {
    for (auto& attribute : activeVariables<VertexAttrib>(program_, GL_ACTIVE_ATTRIBUTES, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH,
                                                         glGetActiveAttrib)) {
        // The index in GL's list of active attributes is not the location, so that is asked for by
        // name.
        attribute.index = static_cast<std::uint32_t>(glGetAttribLocation(program_, attribute.name.c_str()));
        vertexAttribs_[attribute.name] = attribute;
    }
}

void GLProgram::readUniforms() {
    // "[0]" and its closing null take four characters, so if the longest name needs fewer, no name
    // has a subscript.
    const bool namesMayIndex = programParameter(program_, GL_ACTIVE_UNIFORM_MAX_LENGTH) >= 4;
    for (auto& uniform :
         activeVariables<Uniform>(program_, GL_ACTIVE_UNIFORMS, GL_ACTIVE_UNIFORM_MAX_LENGTH, glGetActiveUniform)) {
        if (uniform.name.starts_with(kBuiltinPrefix))
            continue;
        // An array is reported by its first element, "u_colors[0]", and kept as "u_colors".
        if (const std::size_t bracket = uniform.name.rfind('['); namesMayIndex && bracket != std::string::npos)
            uniform.name.resize(bracket);
        // For an array, the bare name gives the location of its first element.
        uniform.location = glGetUniformLocation(program_, uniform.name.c_str());
        userUniforms_[uniform.name] = uniform;
    }
}

void GLProgram::deleteShaders() {
    // Each name is set to 0 as it is deleted, so a second call, as from reset() after link(), does
    // nothing.
    for (GLName* shader : {&vertShader_, &fragShader_}) {
        if (*shader != 0)
            glDeleteShader(std::exchange(*shader, 0));
    }
}

// Normals need the inverse transpose to stay at right angles to a surface that is scaled unevenly:
// a scale of 2 along x becomes 0.5 for them.
void GLProgram::setNormalMatrix(const Mat4& modelView) {
    Mat4 matrix = modelView;
    matrix.m[12] = matrix.m[13] = matrix.m[14] = 0;
    matrix.inverse();
    matrix.transpose();
    const float* m = matrix.m;
    // Takes the first three entries of each of the first three columns, skipping the fourth, at 3,
    // 7 and 11.
    const std::array upperLeft{m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]};
    setUniformLocationWithMatrix3fv(builtInUniforms_[kNormalMatrix], upperLeft.data(), 1);
}

void GLProgram::setTimeUniforms() {
    const Director& director = *director_;
    // Time is counted in frames, not read from a clock: 120 frames at an interval of 1/60 make t =
    // 2, and RILL_Time then holds 0.2, 2, 4 and 8.
    const float t = static_cast<float>(director.getTotalFrames()) * director.getAnimationInterval();
    if (flags_ & kUsesTime) {
        setUniformLocationWith4f(builtInUniforms_[kTime], t / 10, t, t * 2, t * 4);
        setUniformLocationWith4f(builtInUniforms_[kSinTime], t / 8, t / 4, t / 2, std::sin(t));
        setUniformLocationWith4f(builtInUniforms_[kCosTime], t / 8, t / 4, t / 2, std::cos(t));
    }
    // Whatever the flags say.
    setUniformLocationWith1i(totalFrameUniform_, static_cast<int>(director.getTotalFrames()));
}

} // namespace rill
