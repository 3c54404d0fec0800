/*
 * Gathers coloured vertices on the CPU and draws them, one range per run, from a callback that the
 * renderer calls. begin opens a run, addVertex extends the last one, and queue adds the command
 * whose callback ends in draw. All runs index into one vertex array, so clear empties both lists
 * together.
 */
#include "engine/renderer/mesh/DebugGeometry.h"

#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"

#include <utility>

namespace rill {

DebugGeometry::DebugGeometry(GLBuffer::Usage usage, Depth depth)
    : usage_(usage), depth_(depth), buffer_(make<VertexBuffer>(static_cast<int>(sizeof(Vertex)))) {
    auto* layout = VertexData::create();
    // Both streams read one interleaved buffer whose stride is the size of a Vertex. The null
    // index buffer below makes the primitive draw vertices in the order they were added.
    layout->setStream(buffer_, {.offset = offsetof(Vertex, position), .semantic = 0, .size = 3});
    layout->setStream(buffer_, {.offset = offsetof(Vertex, color), .semantic = 1, .size = 4});
    primitive_ = Primitive::create(layout, nullptr, DrawMode::Lines);
}

void DebugGeometry::clear() {
    vertices_.clear();
    runs_.clear();
    changed_ = true;
}

void DebugGeometry::begin(DrawMode mode, float lineWidth, bool writesDepth) {
    const auto start = static_cast<int>(vertices_.size());
    // A run starts empty: after 6 vertices, start and end are both 6, and two more vertices move
    // end to 8.
    runs_.push_back({mode, start, start, lineWidth, writesDepth});
}

void DebugGeometry::addVertex(const Vec3& position, const Color4F& color) {
    vertices_.push_back({position, color});
    // Needs a begin since the last clear, as there must be a run to extend.
    runs_.back().end = static_cast<int>(vertices_.size());
    changed_ = true;
}

void DebugGeometry::queue(Renderer* renderer, std::uint32_t flags) {
    command_.init(0, Mat4::IDENTITY, flags);
    // The vertices are read when the callback runs, not here, so this object and the renderer must
    // live until then.
    command_.func = [this, renderer] { draw(*renderer); };
    renderer->addCommand(&command_);
}

void DebugGeometry::draw(Renderer& renderer) {
    // Each group switches depth writes for itself; the mask is put back as it was, so that what is drawn after the
    // view writes depth as it did before it.
    GLboolean depthWrite = GL_TRUE;
    if (depth_ == Depth::PerGroup)
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    GLProgramState::getOrCreateWithGLProgramName(shader::kPositionColor)->applyGLProgram(Mat4::IDENTITY);
    if (depth_ == Depth::Tested)
        glEnable(GL_DEPTH_TEST);
    GL::blendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    // Reading the flag also resets it, so unchanged geometry is drawn again without another
    // upload.
    if (std::exchange(changed_, false))
        buffer_->upload(std::as_bytes(std::span(vertices_)), usage_);

    for (const Run& run : runs_) {
        const int count = run.end - run.start;
        if (run.mode == DrawMode::Points || count == 0)
            continue;
        if (run.mode == DrawMode::Lines)
            glLineWidth(run.lineWidth);
        if (depth_ == Depth::PerGroup) {
            glDepthMask(run.writesDepth ? GL_TRUE : GL_FALSE);
            if (run.writesDepth)
                GL::noteDepthWritable();
        }
        primitive_->setType(run.mode);
        primitive_->setRange(run.start, count);
        primitive_->draw();
        renderer.countDrawCall(count);
    }
    glLineWidth(1); // Other lines are drawn one pixel wide.
    if (depth_ == Depth::Tested)
        glDisable(GL_DEPTH_TEST);
    else
        glDepthMask(depthWrite);
}

} // namespace rill
