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

private:
    void describe(MeshIndexData mesh, Material* material, Look look);
    void draw(Renderer& renderer) const;

    MeshIndexData mesh_;
    RefPtr<Material> material_;
    Look look_;
    RefPtr<VertexAttributeBinding> binding_; ///< Only without a material, whose passes have their own.
    Mat4 modelView_;
    std::uint32_t materialID_ = 0;
};

} // namespace rill
