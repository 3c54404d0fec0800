#pragma once

#include <string_view>

/// The keys of the built-in programs, and the vertex sources on which a game builds programs of its own. "NoMVP"
/// programs take vertices that are already in world space, as the renderer's batches are.
namespace rill::shader {

inline constexpr std::string_view kPositionTextureColor = "ShaderPositionTextureColor";
inline constexpr std::string_view kPositionTextureColorNoMVP = "ShaderPositionTextureColor_noMVP";
inline constexpr std::string_view kPositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
inline constexpr std::string_view kPositionTextureColorAlphaTestNoMV = "ShaderPositionTextureColorAlphaTest_NoMV";
inline constexpr std::string_view kPositionColor = "ShaderPositionColor";
inline constexpr std::string_view kPositionColorTexAsPointsize = "ShaderPositionColorTexAsPointsize";
inline constexpr std::string_view kPositionColorNoMVP = "ShaderPositionColor_noMVP";
inline constexpr std::string_view kPositionTexture = "ShaderPositionTexture";
inline constexpr std::string_view kPositionTextureUColor = "ShaderPositionTexture_uColor";
inline constexpr std::string_view kPositionTextureA8Color = "ShaderPositionTextureA8Color";
inline constexpr std::string_view kPositionUColor = "ShaderPosition_uColor";
inline constexpr std::string_view kPositionLengthTextureColor = "ShaderPositionLengthTextureColor";
inline constexpr std::string_view kLabelDistanceFieldNormal = "ShaderLabelDFNormal";
inline constexpr std::string_view kLabelDistanceFieldGlow = "ShaderLabelDFGlow";
inline constexpr std::string_view kUIGrayScale = "ShaderUIGrayScale";
inline constexpr std::string_view kLabelNormal = "ShaderLabelNormal";
inline constexpr std::string_view kLabelOutline = "ShaderLabelOutline";
inline constexpr std::string_view kCameraClear = "ShaderCameraClear";

/// Vertex sources that hand "v_fragmentColor" and "v_texCoord" to the fragment shader. The first applies the model-view
/// matrix; the second, for sprites and other batched triangles, the projection alone.
extern const std::string_view kPositionTextureColorVert;
extern const std::string_view kPositionTextureColorNoMVPVert;

/// A vertex source that applies the model-view matrix and hands on "v_texCoord" only.
extern const std::string_view kPositionTextureVert;

} // namespace rill::shader
