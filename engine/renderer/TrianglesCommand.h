#pragma once

#include "engine/math/Mat4.h"
#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/GLTypes.h"
#include "engine/renderer/RenderCommand.h"
#include "engine/renderer/VertexTypes.h"

namespace rill {

class GLProgram;
class GLProgramState;

/// Indexed triangles of one material: a texture, a program and a blend function. The renderer transforms the vertices
/// itself and draws neighbouring commands of equal material in one call.
class TrianglesCommand : public RenderCommand {
public:
    /// Borrowed geometry; its owner keeps it alive until the frame has been rendered.
    struct Triangles {
        const V3F_C4B_T2F* verts = nullptr;
        const std::uint16_t* indices = nullptr;
        int vertCount = 0;
        int indexCount = 0;
    };

    /// The material of a command that is never merged.
    static constexpr std::uint32_t kUnbatchedMaterial = 0;

    TrianglesCommand() : RenderCommand(Type::TRIANGLES_COMMAND) {}

    /// Fills the command for this frame. Indices short of a whole triangle are dropped. A program with uniforms of its
    /// own switches batching off for good.
    void init(float globalZOrder, GLName textureID, GLProgramState* glProgramState, BlendFunc blendType,
              const Triangles& triangles, const Mat4& modelView, std::uint32_t flags);

    /// Binds the texture, the blend function and the program with its uniforms.
    void useMaterial() const;

    std::uint32_t getMaterialID() const { return materialID_; }
    GLProgramState* getGLProgramState() const { return glProgramState_; }
    const V3F_C4B_T2F* getVertices() const { return triangles_.verts; }
    const std::uint16_t* getIndices() const { return triangles_.indices; }
    int getVertexCount() const { return triangles_.vertCount; }
    int getIndexCount() const { return triangles_.indexCount; }
    const Mat4& getModelView() const { return mv_; }

private:
    void generateMaterialID();

    std::uint32_t materialID_ = kUnbatchedMaterial;
    GLName textureID_ = 0;
    GLProgramState* glProgramState_ = nullptr;
    const GLProgram* glProgram_ = nullptr;
    BlendFunc blendType_;
    Triangles triangles_;
    Mat4 mv_;
};

} // namespace rill
