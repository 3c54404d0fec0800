#pragma once

#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/GLTypes.h"

/// A record of the GL state that every draw changes: the program, the blend factors, the texture of each unit, the
/// active unit, the vertex array object and the attribute arrays. Each function skips the GL call when nothing would
/// change. The record is true only while this state is changed through here alone.
namespace rill::GL {

/// Bits for `enableVertexAttribs`: bit i stands for the attribute at location i.
inline constexpr std::uint32_t kAttribPosition = 1;
inline constexpr std::uint32_t kAttribColor = 2;
inline constexpr std::uint32_t kAttribTexCoord = 4;
inline constexpr std::uint32_t kAttribPosColorTex = kAttribPosition | kAttribColor | kAttribTexCoord;

/// Resets the director's matrix stacks and brings the shadow back to where it starts: no program, no texture on any
/// unit, no blend pair, no attribute array and no vertex array object. Only the active texture unit is kept.
void invalidateStateCache();

void useProgram(GLName program);
void deleteProgram(GLName program);

/// Switches blending on, or for (One, Zero) off, and sets the blend factors where the pair is not the one last set.
void blendFunc(BlendFactor src, BlendFactor dst);
inline void blendFunc(BlendFunc func) {
    blendFunc(func.src, func.dst);
}

/// Binds a texture on unit 0 and makes that unit the one that texture calls act on.
void bindTexture2D(GLName texture);
/// Binds a texture on one of the units 0 to 15, making that unit active first where it is not.
void bindTexture2DN(std::uint32_t unit, GLName texture);
void bindTextureN(std::uint32_t unit, GLName texture, std::uint32_t textureType);
void deleteTexture(GLName texture);

/// Does nothing where vertex array objects are not supported.
void bindVAO(GLName vao);

/// Leaves any vertex array object, and enables exactly the attribute arrays in `flags`.
void enableVertexAttribs(std::uint32_t flags);

/// Told by the director whenever it sets a projection. Nothing here keeps one, so it does nothing.
inline void setProjectionMatrixDirty() {}

/// Whether depth may still be at the far plane everywhere since the frame buffers were last cleared: it holds until
/// something switches depth writing on. A depth pass at the far plane can be spared while it holds.
void noteDepthCleared();
void noteDepthWritable();
bool isDepthStillClear();

} // namespace rill::GL
