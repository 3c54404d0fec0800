#include "engine/renderer/mesh/DebugGeometry.h"

#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"

namespace rill {

DebugGeometry::DebugGeometry() : buffer_(make<VertexBuffer>(static_cast<int>(sizeof(Vertex)))) {
    auto* layout = VertexData::create();
    layout->setStream(buffer_, {.semantic = 0, .offset = offsetof(Vertex, position), .size = 3});
    layout->setStream(buffer_, {.semantic = 1, .offset = offsetof(Vertex, color), .size = 4});
    primitive_ = Primitive::create(layout, nullptr, DrawMode::Lines);
}

void DebugGeometry::clear() {
    vertices_.clear();
    runs_.clear();
}

void DebugGeometry::begin(DrawMode mode, float lineWidth, bool writesDepth) {
    runs_.push_back({mode, lineWidth, writesDepth, static_cast<int>(vertices_.size())});
}

void DebugGeometry::addVertex(const Vec3& position, const Color4F& color) {
    vertices_.push_back({position, color});
    ++runs_.back().count;
}

void DebugGeometry::queue(Renderer* renderer, std::uint32_t flags) {
    command_.init(0, Mat4::IDENTITY, flags);
    command_.func = [this, renderer] { draw(*renderer); };
    renderer->addCommand(&command_);
}

void DebugGeometry::draw(Renderer& renderer) {
    const bool depthTest = GL::isDepthTestEnabled();
    const bool depthWrite = GL::isDepthWriteEnabled();
    GLProgramState::getOrCreateWithGLProgramName(shader::kPositionColor)->applyGLProgram(Mat4::IDENTITY);
    GL::setDepthTest(true);
    GL::blendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    buffer_->upload(std::as_bytes(std::span(vertices_)), GLBuffer::Usage::Stream);

    for (const Run& run : runs_) {
        if (run.mode == DrawMode::Points || run.count == 0)
            continue;
        if (run.mode == DrawMode::Lines)
            glLineWidth(run.lineWidth);
        GL::setDepthWrite(run.writesDepth);
        primitive_->setType(run.mode);
        primitive_->setRange(run.start, run.count);
        primitive_->draw();
        renderer.countDrawCall(run.count);
    }
    glLineWidth(1);
    GL::setDepthTest(depthTest);
    GL::setDepthWrite(depthWrite);
}

} // namespace rill
