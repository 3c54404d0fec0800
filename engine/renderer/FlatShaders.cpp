/*
 * Holds the GLSL sources of the flat built-in programs and pairs them in one table, which
 * flatPrograms() hands out. All of it is put together while compiling, so the table's views point
 * into static storage. The textured, coloured programs share one vertex body, joined to a define
 * that picks its matrix, and their fragment sources take their inputs from a common prelude. The
 * sources use the matrices and samplers named RILL_ without declaring them, because GLProgram puts
 * those declarations ahead of every source.
 */
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/ShaderSources.h"

#include <algorithm>
#include <array>

// The fragment sources ask for full precision, since half floats cannot address every texel of a large sheet.
namespace rill::shader {

namespace {

/// The parts, one after another, in storage of their own: a source put together while compiling.
template <const std::string_view&... Parts>
struct Joined {
    // The array is exactly as long as its parts together: parts of 3 and 5 characters give 8.
    // There is no closing null, so readers must go by the view's length.
    static constexpr auto kText = [] {
        std::array<char, (Parts.size() + ...)> text{};
        auto out = text.begin();
        ((out = std::ranges::copy(Parts, out).out), ...);
        return text;
    }();
    // Being static, the array outlives every view of it.
    static constexpr std::string_view kView{kText.data(), kText.size()};
};

// The leading newline puts the directive on a line of its own. The source joined after it must
// begin with a newline too, or its first declaration would become part of the macro.
constexpr std::string_view kWithModelView = "\n#define VERTEX_MATRIX RILL_MVPMatrix";
constexpr std::string_view kWithProjectionOnly = "\n#define VERTEX_MATRIX RILL_PMatrix";

// It does not compile alone: VERTEX_MATRIX comes from one of the two defines above.
constexpr std::string_view kTexturedColorVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = VERTEX_MATRIX * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

} // namespace

// The header declares these constants extern, which gives them external linkage; by itself,
// constexpr would keep them private to this source file.
constexpr std::string_view kPositionTextureColorVert = Joined<kWithModelView, kTexturedColorVert>::kView;
constexpr std::string_view kPositionTextureColorNoMVPVert = Joined<kWithProjectionOnly, kTexturedColorVert>::kView;

constexpr std::string_view kPositionTextureVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main() {
    gl_Position = RILL_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
})";

namespace {

// For untextured shapes: the colour is interpolated between the vertices as it stands, not
// multiplied by its alpha.
constexpr std::string_view kPositionColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = RILL_MVPMatrix * a_position;
    v_fragmentColor = a_color;
})";

// The x of the texture coordinate carries the point's size, so points in one draw may differ in
// size; y is ignored.
constexpr std::string_view kSizedPointVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = RILL_MVPMatrix * a_position;
    gl_PointSize = a_texCoord.x;
    v_fragmentColor = a_color;
})";

// Colour and point size are uniforms here, so they hold for a whole draw and the vertices need
// only positions.
constexpr std::string_view kUniformColorVert = R"(
attribute vec4 a_position;
uniform vec4 u_color;
uniform float u_pointSize;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = RILL_MVPMatrix * a_position;
    gl_PointSize = u_pointSize;
    v_fragmentColor = u_color;
})";

// Multiplies the colour by its alpha, so (1, 0.5, 0, 0.5) goes on as (0.5, 0.25, 0, 0.5). The
// result suits BlendFunc::ALPHA_PREMULTIPLIED; a factor of SrcAlpha would apply the alpha twice.
constexpr std::string_view kRoundShapeVert = R"(
attribute vec4 a_position;
attribute vec2 a_texcoord;
attribute vec4 a_color;
varying vec4 v_color;
varying vec2 v_texcoord;
void main() {
    gl_Position = RILL_MVPMatrix * a_position;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_texcoord = a_texcoord;
})";

// The position is already in clip space, so no matrix applies. With w at 1, `depth` is the
// normalised depth itself, from -1 at the near plane to 1 at the far one, and every vertex gets
// the same.
constexpr std::string_view kCameraClearVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec3 a_color;
uniform float depth;
varying vec2 v_texCoord;
varying vec3 v_color;
void main() {
    gl_Position = vec4(a_position.xy, depth, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// What the fragment sources of the textured, coloured vertex sources build on.
constexpr std::string_view kTexturedColorInputs = R"(
precision highp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
)";

/// A program whose fragment source reads the colour and texture coordinate that the textured vertex sources hand on.
constexpr ProgramSource texturedColor(std::string_view key, std::string_view vertex, std::string_view fragment) {
    // Fragment sources passed here must not declare the two varyings or their precision
    // themselves, as the prelude does so. Sources used without this function carry their own
    // declarations.
    return {.key = key, .vertex = vertex, .fragment = fragment, .fragmentPrelude = kTexturedColorInputs};
}

constexpr std::string_view kColorFrag = R"(
precision highp float;
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
})";

// Reads no vertex colour, so the texture shows unchanged.
constexpr std::string_view kTextureFrag = R"(
precision highp float;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(RILL_Texture0, v_texCoord);
})";

// Only the texture's alpha counts: a vertex alpha of 0.8 over a texel alpha of 0.5 gives 0.4. The
// colour is not scaled along with it, so the output is not premultiplied.
constexpr std::string_view kAlphaMaskFrag = R"(
void main() {
    gl_FragColor = vec4(v_fragmentColor.rgb, v_fragmentColor.a * texture2D(RILL_Texture0, v_texCoord).a);
})";

// Multiplies channel by channel, so white vertices leave the texture as it is.
constexpr std::string_view kTextureColorFrag = R"(
void main() {
    gl_FragColor = v_fragmentColor * texture2D(RILL_Texture0, v_texCoord);
})";

// An alpha equal to the limit is discarded too, so a limit of 0 still drops fully transparent
// texels. The test reads the texel before the vertex colour is applied, so fading a sprite does
// not change its outline. A discarded pixel writes neither depth nor stencil.
constexpr std::string_view kAlphaTestFrag = R"(
uniform float RILL_alpha_value;
void main() {
    vec4 texel = texture2D(RILL_Texture0, v_texCoord);
    if (texel.a <= RILL_alpha_value)
        discard;
    gl_FragColor = texel * v_fragmentColor;
})";

// Takes its tint from a uniform, so one colour serves the whole draw.
constexpr std::string_view kTintedTextureFrag = R"(
precision highp float;
uniform vec4 u_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(RILL_Texture0, v_texCoord) * u_color;
})";

// The texture coordinate is an offset from the centre in units of the radius. At (0.6, 0.8) the
// length is 1 and the pixel is still drawn; at (0.8, 0.8) it is about 1.13, and all four channels
// become 0, which leaves the background untouched under premultiplied blending.
constexpr std::string_view kRoundShapeFrag = R"(
precision highp float;
varying vec4 v_color;
varying vec2 v_texcoord;
void main() {
    gl_FragColor = v_color * step(0.0, 1.0 - length(v_texcoord));
})";

// The weights add up to 1, so white stays white, while pure green becomes a grey of 0.7152. The
// vertex colour is applied first and so affects the grey; alpha passes through.
constexpr std::string_view kGrayScaleFrag = R"(
void main() {
    vec4 color = v_fragmentColor * texture2D(RILL_Texture0, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.2126, 0.7152, 0.0722))), color.a);
})";

constexpr std::string_view kDistanceFieldFrag = R"(
uniform vec4 u_textColor;
void main() {
    float ink = smoothstep(0.46, 0.54, texture2D(RILL_Texture0, v_texCoord).a);
    gl_FragColor = v_fragmentColor * vec4(u_textColor.rgb, ink * u_textColor.a);
})";

// The square root lets the glow begin at a field of 0.25, well outside the glyph: 0.36 gives no
// ink but a glow of about 0.1. Near the edge ink overtakes glow, and the larger of the two keeps
// the glyph solid: at 0.54 ink is 1, while glow is still below a half.
constexpr std::string_view kDistanceFieldGlowFrag = R"(
uniform vec4 u_effectColor;
uniform vec4 u_textColor;
void main() {
    float field = texture2D(RILL_Texture0, v_texCoord).a;
    float ink = smoothstep(0.46, 0.54, field);
    float glow = smoothstep(0.5, 1.0, sqrt(field));
    vec4 color = mix(u_effectColor, u_textColor, ink);
    gl_FragColor = v_fragmentColor * vec4(color.rgb, max(ink, glow) * color.a);
})";

// The glyph's coverage scales alpha alone, so the output is not premultiplied.
constexpr std::string_view kLabelFrag = R"(
uniform vec4 u_textColor;
void main() {
    gl_FragColor = v_fragmentColor * vec4(u_textColor.rgb, u_textColor.a * texture2D(RILL_Texture0, v_texCoord).a);
})";

// The texture holds the glyph in its alpha and the outline in its luminance.
constexpr std::string_view kLabelOutlineFrag = R"(
uniform vec4 u_effectColor;
uniform vec4 u_textColor;
void main() {
    vec4 texel = texture2D(RILL_Texture0, v_texCoord);
    float coverage = max(texel.a, texel.r);
    if (coverage <= 0.0)
        discard;
    vec4 color = mix(u_effectColor, u_textColor, texel.a);
    gl_FragColor = v_fragmentColor * vec4(color.rgb, coverage * color.a);
})";

// The vertex colour has no alpha, so the cleared area comes out opaque.
constexpr std::string_view kCameraClearFrag = R"(
precision highp float;
varying vec3 v_color;
void main() {
    gl_FragColor = vec4(v_color, 1.0);
})";

// In each pair the vertex source must write every varying that the fragment source reads, with the
// same name and type. The reverse is not needed: kColorFrag ignores the texture coordinate that
// the projection-only vertex source also writes.
constexpr ProgramSource kPrograms[] = {
    texturedColor(kPositionTextureColor, kPositionTextureColorVert, kTextureColorFrag),
    texturedColor(kPositionTextureColorNoMVP, kPositionTextureColorNoMVPVert, kTextureColorFrag),
    texturedColor(kPositionTextureColorAlphaTest, kPositionTextureColorVert, kAlphaTestFrag),
    texturedColor(kPositionTextureColorAlphaTestNoMV, kPositionTextureColorNoMVPVert, kAlphaTestFrag),
    {kPositionColor, kPositionColorVert, kColorFrag},
    {kPositionColorTexAsPointsize, kSizedPointVert, kColorFrag},
    {kPositionColorNoMVP, kPositionTextureColorNoMVPVert, kColorFrag},
    {kPositionTexture, kPositionTextureVert, kTextureFrag},
    {kPositionTextureUColor, kPositionTextureVert, kTintedTextureFrag},
    texturedColor(kPositionTextureA8Color, kPositionTextureColorVert, kAlphaMaskFrag),
    {.key = kPositionUColor,
     .vertex = kUniformColorVert,
     .fragment = kColorFrag,
     .extraAttribute = "aVertex",
     .extraLocation = GLProgram::kPositionLocation},
    // Its texture coordinate is spelt in lower case, so the engine's own binding misses it: bound here, it reads
    // the coordinates that draw nodes give at that location.
    {.key = kPositionLengthTextureColor,
     .vertex = kRoundShapeVert,
     .fragment = kRoundShapeFrag,
     .extraAttribute = "a_texcoord",
     .extraLocation = GLProgram::kTexCoordLocation},
    texturedColor(kLabelDistanceFieldNormal, kPositionTextureColorVert, kDistanceFieldFrag),
    texturedColor(kLabelDistanceFieldGlow, kPositionTextureColorVert, kDistanceFieldGlowFrag),
    texturedColor(kUIGrayScale, kPositionTextureColorNoMVPVert, kGrayScaleFrag),
    texturedColor(kLabelNormal, kPositionTextureColorVert, kLabelFrag),
    texturedColor(kLabelOutline, kPositionTextureColorVert, kLabelOutlineFrag),
    {kCameraClear, kCameraClearVert, kCameraClearFrag},
};

} // namespace

// The span covers a static array, so it may be kept for as long as the program runs.
std::span<const ProgramSource> flatPrograms() {
    return kPrograms;
}

} // namespace rill::shader
