#pragma once

#include "engine/math/Mat4.h"
#include "engine/renderer/RenderCommand.h"
#include "engine/renderer/mesh/Material.h"

namespace rill {

class Renderer;

/// Draws one part of a mesh. Neighbours that look alike and share their buffers are set up once, as a batch.
class MeshCommand : public RenderCommand {
public:
    /// The look of a mesh that has no material. The program state holds the attributes, as offsets into the vertices.
    struct Look {
        RefPtr<GLProgramState> programState;
        RefPtr<RenderState::StateBlock> stateBlock;
        GLName texture = 0;
    };

    MeshCommand() : RenderCommand(Type::MESH_COMMAND) {}
    /// Gives its vertex array object back, so that none is left to a command that has gone.
    ~MeshCommand() override;
    MeshCommand(const MeshCommand&) = delete;
    MeshCommand& operator=(const MeshCommand&) = delete;

    /// Said once, or whenever it changes.
    void setMesh(MeshIndexData mesh, Material* material);
    void setMesh(MeshIndexData mesh, Look look);

    /// Said every frame.
    void init(float globalZOrder, const Mat4& modelView, std::uint32_t flags);

    std::uint32_t getMaterialID() const { return materialID_; }

    /// A batch is one `preBatchDraw`, a `batchDraw` of each command, and one `postBatchDraw`.
    void preBatchDraw() const;
    void batchDraw(Renderer& renderer) const;
    void postBatchDraw() const;

    /// Draws outside any batch.
    void execute(Renderer& renderer) const;

    /// Records the buffers and the program state's attributes in a vertex array object of the command's own.
    void buildVAO() const;
    void releaseVAO() const;

private:
    void describe(MeshIndexData mesh, Material* material, Look look);
    void draw(Renderer& renderer) const;

    std::uint32_t materialID_ = 0;
    /// Built while drawing, on first need.
    mutable GLName vao_ = 0;
    GLName vertexBuffer_ = 0;
    GLName indexBuffer_ = 0;
    std::uint32_t primitiveType_ = 0;
    std::uint32_t indexFormat_ = 0;
    int indexCount_ = 0;
    Mat4 mv_;
    RefPtr<Material> material_;
    RefPtr<GLProgramState> programState_;
    RefPtr<RenderState::StateBlock> stateBlock_;
    GLName texture_ = 0;
    /// Keeps the buffers whose names the command draws with.
    MeshIndexData mesh_;
};

} // namespace rill
