#include "engine/renderer/ShaderSources.h"

namespace rill::shader {

namespace {

// A mesh's vertex source calls `pose`, which one of these two preludes defines. The w of its argument is 1 for a
// position and 0 for a direction.

constexpr std::string_view kRigid = R"(
vec3 pose(vec4 v) {
    return v.xyz;
}
)";

// The palette holds three rows for each of 60 joints.
constexpr std::string_view kSkinned = R"(
attribute vec4 a_blendWeight;
attribute vec4 a_blendIndex;
uniform vec4 u_matrixPalette[60 * 3];
vec3 pose(vec4 v) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (a_blendWeight[i] <= 0.0)
            break;
        int row = int(a_blendIndex[i]) * 3;
        sum += a_blendWeight[i] *
               vec3(dot(u_matrixPalette[row], v), dot(u_matrixPalette[row + 1], v), dot(u_matrixPalette[row + 2], v));
    }
    return sum;
}
)";

constexpr std::string_view kUnlitVert = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
varying vec2 TextureCoordOut;
void main() {
    gl_Position = RILL_MVPMatrix * vec4(pose(vec4(a_position, 1.0)), 1.0);
    TextureCoordOut = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
})";

// Light is worked out in eye space, or in tangent space where there is a normal map.
constexpr std::string_view kLitVert = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
attribute vec3 a_normal;
#ifdef USE_NORMAL_MAPPING
attribute vec3 a_tangent;
attribute vec3 a_binormal;
#endif
varying vec2 TextureCoordOut;
varying vec3 v_normal;
#if MAX_DIRECTIONAL_LIGHT_NUM > 0
uniform vec3 u_DirLightSourceDirection[MAX_DIRECTIONAL_LIGHT_NUM];
varying vec3 v_dirLightDirection[MAX_DIRECTIONAL_LIGHT_NUM];
#endif
#if MAX_POINT_LIGHT_NUM > 0
uniform vec3 u_PointLightSourcePosition[MAX_POINT_LIGHT_NUM];
varying vec3 v_toPointLight[MAX_POINT_LIGHT_NUM];
#endif
#if MAX_SPOT_LIGHT_NUM > 0
uniform vec3 u_SpotLightSourcePosition[MAX_SPOT_LIGHT_NUM];
uniform vec3 u_SpotLightSourceDirection[MAX_SPOT_LIGHT_NUM];
varying vec3 v_toSpotLight[MAX_SPOT_LIGHT_NUM];
varying vec3 v_spotLightDirection[MAX_SPOT_LIGHT_NUM];
#endif

vec3 eyeDirection(vec3 direction) {
    return RILL_NormalMatrix * pose(vec4(direction, 0.0));
}

void main() {
    vec4 eye = RILL_MVMatrix * vec4(pose(vec4(a_position, 1.0)), 1.0);
    v_normal = eyeDirection(a_normal);
#ifdef USE_NORMAL_MAPPING
    mat3 axes = mat3(normalize(eyeDirection(a_tangent)), normalize(eyeDirection(a_binormal)), normalize(v_normal));
#else
    mat3 axes = mat3(1.0);
#endif
#if MAX_DIRECTIONAL_LIGHT_NUM > 0
    for (int i = 0; i < MAX_DIRECTIONAL_LIGHT_NUM; ++i)
        v_dirLightDirection[i] = u_DirLightSourceDirection[i] * axes;
#endif
#if MAX_POINT_LIGHT_NUM > 0
    for (int i = 0; i < MAX_POINT_LIGHT_NUM; ++i)
        v_toPointLight[i] = (u_PointLightSourcePosition[i] - eye.xyz) * axes;
#endif
#if MAX_SPOT_LIGHT_NUM > 0
    for (int i = 0; i < MAX_SPOT_LIGHT_NUM; ++i) {
        v_toSpotLight[i] = (u_SpotLightSourcePosition[i] - eye.xyz) * axes;
        v_spotLightDirection[i] = u_SpotLightSourceDirection[i] * axes;
    }
#endif
    TextureCoordOut = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
    gl_Position = RILL_PMatrix * eye;
})";

constexpr std::string_view kParticleVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 ColorOut;
varying vec2 TextureCoordOut;
void main() {
    gl_Position = RILL_PMatrix * a_position;
    ColorOut = a_color;
    TextureCoordOut = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
})";

constexpr std::string_view kSkyboxVert = R"(
attribute vec3 a_position;
uniform mat4 u_cameraRot;
varying vec3 v_reflect;
void main() {
    gl_Position = vec4(a_position.xy, 1.0, 1.0);
    v_reflect = (u_cameraRot * vec4(a_position, 1.0)).xyz;
})";

constexpr std::string_view kTerrainVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec3 a_normal;
varying vec2 v_texCoord;
varying vec3 v_normal;
void main() {
    gl_Position = RILL_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
    v_normal = a_normal;
})";

constexpr std::string_view kPlainFrag = R"(
uniform vec4 u_color;
void main() {
    gl_FragColor = u_color;
})";

constexpr std::string_view kTexturedFrag = R"(
precision highp float;
uniform vec4 u_color;
varying vec2 TextureCoordOut;
void main() {
    gl_FragColor = texture2D(RILL_Texture0, TextureCoordOut) * u_color;
})";

// Defines `light`, the light that falls on the fragment.
constexpr std::string_view kLighting = R"(
precision highp float;
uniform vec3 u_AmbientLightSourceColor;
varying vec2 TextureCoordOut;
#ifdef USE_NORMAL_MAPPING
uniform sampler2D u_normalTex;
#else
varying vec3 v_normal;
#endif
#if MAX_DIRECTIONAL_LIGHT_NUM > 0
uniform vec3 u_DirLightSourceColor[MAX_DIRECTIONAL_LIGHT_NUM];
varying vec3 v_dirLightDirection[MAX_DIRECTIONAL_LIGHT_NUM];
#endif
#if MAX_POINT_LIGHT_NUM > 0
uniform vec3 u_PointLightSourceColor[MAX_POINT_LIGHT_NUM];
uniform float u_PointLightSourceRangeInverse[MAX_POINT_LIGHT_NUM];
varying vec3 v_toPointLight[MAX_POINT_LIGHT_NUM];
#endif
#if MAX_SPOT_LIGHT_NUM > 0
uniform vec3 u_SpotLightSourceColor[MAX_SPOT_LIGHT_NUM];
uniform float u_SpotLightSourceInnerAngleCos[MAX_SPOT_LIGHT_NUM];
uniform float u_SpotLightSourceOuterAngleCos[MAX_SPOT_LIGHT_NUM];
uniform float u_SpotLightSourceRangeInverse[MAX_SPOT_LIGHT_NUM];
varying vec3 v_toSpotLight[MAX_SPOT_LIGHT_NUM];
varying vec3 v_spotLightDirection[MAX_SPOT_LIGHT_NUM];
#endif

float facing(vec3 normal, vec3 toLight) {
    return max(dot(normal, normalize(toLight)), 0.0);
}

float falloff(vec3 toLight, float rangeInverse) {
    vec3 scaled = toLight * rangeInverse;
    return clamp(1.0 - dot(scaled, scaled), 0.0, 1.0);
}

vec4 light() {
#if MAX_DIRECTIONAL_LIGHT_NUM + MAX_POINT_LIGHT_NUM + MAX_SPOT_LIGHT_NUM == 0
    return vec4(1.0);
#else
#ifdef USE_NORMAL_MAPPING
    vec3 normal = normalize(2.0 * texture2D(u_normalTex, TextureCoordOut).xyz - 1.0);
#else
    vec3 normal = normalize(v_normal);
#endif
    vec3 sum = u_AmbientLightSourceColor;
#if MAX_DIRECTIONAL_LIGHT_NUM > 0
    for (int i = 0; i < MAX_DIRECTIONAL_LIGHT_NUM; ++i)
        sum += u_DirLightSourceColor[i] * facing(normal, -v_dirLightDirection[i]);
#endif
#if MAX_POINT_LIGHT_NUM > 0
    for (int i = 0; i < MAX_POINT_LIGHT_NUM; ++i)
        sum += u_PointLightSourceColor[i] * facing(normal, v_toPointLight[i]) *
               falloff(v_toPointLight[i], u_PointLightSourceRangeInverse[i]);
#endif
#if MAX_SPOT_LIGHT_NUM > 0
    for (int i = 0; i < MAX_SPOT_LIGHT_NUM; ++i) {
        float cosine = dot(normalize(v_spotLightDirection[i]), -normalize(v_toSpotLight[i]));
        float cone = smoothstep(u_SpotLightSourceOuterAngleCos[i], u_SpotLightSourceInnerAngleCos[i], cosine);
        sum += u_SpotLightSourceColor[i] * facing(normal, v_toSpotLight[i]) * cone *
               falloff(v_toSpotLight[i], u_SpotLightSourceRangeInverse[i]);
    }
#endif
    return vec4(sum, 1.0);
#endif
}
)";

constexpr std::string_view kLitFrag = R"(
uniform vec4 u_color;
void main() {
    gl_FragColor = u_color * light();
})";

constexpr std::string_view kLitTexturedFrag = R"(
uniform vec4 u_color;
void main() {
    gl_FragColor = texture2D(RILL_Texture0, TextureCoordOut) * u_color * light();
})";

constexpr std::string_view kTexturedParticleFrag = R"(
precision highp float;
uniform vec4 u_color;
varying vec4 ColorOut;
varying vec2 TextureCoordOut;
void main() {
    gl_FragColor = texture2D(RILL_Texture0, TextureCoordOut) * ColorOut * u_color;
})";

constexpr std::string_view kPlainParticleFrag = R"(
uniform vec4 u_color;
varying vec4 ColorOut;
void main() {
    gl_FragColor = ColorOut * u_color;
})";

constexpr std::string_view kSkyboxFrag = R"(
precision highp float;
uniform samplerCube u_Env;
uniform vec4 u_color;
varying vec3 v_reflect;
void main() {
    gl_FragColor = textureCube(u_Env, v_reflect) * u_color;
})";

constexpr std::string_view kTerrainFrag = R"(
precision highp float;
uniform int u_has_alpha;
uniform int u_has_light_map;
uniform sampler2D u_alphaMap;
uniform sampler2D u_lightMap;
uniform sampler2D u_texture0;
uniform sampler2D u_texture1;
uniform sampler2D u_texture2;
uniform sampler2D u_texture3;
uniform float u_detailSize[4];
uniform vec3 u_lightDir;
varying vec2 v_texCoord;
varying vec3 v_normal;

vec4 ground() {
    if (u_has_alpha <= 0)
        return texture2D(u_texture0, v_texCoord);
    vec4 share = texture2D(u_alphaMap, v_texCoord);
    return vec4(texture2D(u_texture0, v_texCoord * u_detailSize[0]).rgb * share.r +
                texture2D(u_texture1, v_texCoord * u_detailSize[1]).rgb * share.g +
                texture2D(u_texture2, v_texCoord * u_detailSize[2]).rgb * share.b +
                texture2D(u_texture3, v_texCoord * u_detailSize[3]).rgb * (1.0 - share.a), 1.0);
}

void main() {
    vec4 baked = u_has_light_map > 0 ? texture2D(u_lightMap, v_texCoord) : vec4(1.0);
    gl_FragColor = ground() * baked * dot(-u_lightDir, v_normal);
})";

using enum ProgramSource::Lighting;

constexpr ProgramSource kPrograms[] = {
    {"Shader3DPosition", kUnlitVert, kPlainFrag, None, kRigid},
    {"Shader3DPositionTexture", kUnlitVert, kTexturedFrag, None, kRigid},
    {"Shader3DSkinPositionTexture", kUnlitVert, kTexturedFrag, None, kSkinned},
    {"Shader3DPositionNormal", kLitVert, kLitFrag, Lit, kRigid, kLighting},
    {"Shader3DPositionNormalTexture", kLitVert, kLitTexturedFrag, Lit, kRigid, kLighting},
    {"Shader3DSkinPositionNormalTexture", kLitVert, kLitTexturedFrag, Lit, kSkinned, kLighting},
    {"Shader3DPositionBumpedNormalTexture", kLitVert, kLitTexturedFrag, NormalMapped, kRigid, kLighting},
    {"Shader3DSkinPositionBumpedNormalTexture", kLitVert, kLitTexturedFrag, NormalMapped, kSkinned, kLighting},
    {"Shader3DParticleTexture", kParticleVert, kTexturedParticleFrag},
    {"Shader3DParticleColor", kParticleVert, kPlainParticleFrag},
    {"Shader3DSkybox", kSkyboxVert, kSkyboxFrag},
    {"Shader3DTerrain", kTerrainVert, kTerrainFrag},
};

} // namespace

std::span<const ProgramSource> meshPrograms() {
    return kPrograms;
}

} // namespace rill::shader
