#pragma once

#include <cstdint>

namespace rill {

struct Mat4;

/// One piece of a frame's drawing. A node owns its commands, fills them in `draw` and hands them to the renderer,
/// which only points at them: a command must stay alive until that frame has been rendered.
class RenderCommand {
public:
    enum class Type : std::uint32_t {
        UNKNOWN_COMMAND,
        QUAD_COMMAND,
        CUSTOM_COMMAND,
        BATCH_COMMAND,
        GROUP_COMMAND,
        MESH_COMMAND,
        PRIMITIVE_COMMAND,
        TRIANGLES_COMMAND,
    };

    /// The bit of a node's visit flags that asks for 3D ordering.
    static constexpr std::uint32_t kRenderAs3D = 8;

    virtual ~RenderCommand() = default;

    /// Sets where the command sorts: by `globalZOrder`, and for a 3D node by its depth before the visiting camera.
    void init(float globalZOrder, const Mat4& modelView, std::uint32_t flags) {
        globalOrder_ = globalZOrder;
        is3D_ = (flags & kRenderAs3D) != 0;
        if (is3D_) {
            measureDepth(modelView);
        } else {
            depth_ = 0;
        }
    }

    Type getType() const { return type_; }
    float getGlobalOrder() const { return globalOrder_; }
    float getDepth() const { return depth_; }
    bool is3D() const { return is3D_; }

    /// Transparent 3D commands are drawn after the opaque ones, farthest first.
    bool isTransparent() const { return isTransparent_; }
    void setTransparent(bool transparent) { isTransparent_ = transparent; }

    /// A command that skips batching never shares a draw call with its neighbours.
    bool isSkipBatching() const { return skipBatching_; }
    void setSkipBatching(bool skip) { skipBatching_ = skip; }

protected:
    explicit RenderCommand(Type type) : type_(type) {}
    RenderCommand(const RenderCommand&) = default;
    RenderCommand& operator=(const RenderCommand&) = default;

    void setGlobalOrder(float globalZOrder) { globalOrder_ = globalZOrder; }

private:
    void measureDepth(const Mat4& modelView);

    Type type_;
    float globalOrder_ = 0;
    bool isTransparent_ = true;
    bool skipBatching_ = false;
    bool is3D_ = false;
    float depth_ = 0;
};

} // namespace rill
