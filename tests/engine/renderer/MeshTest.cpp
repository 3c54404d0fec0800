#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/mesh/MeshCommand.h"
#include "engine/renderer/mesh/Primitive.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/EngineTest.h"

namespace rill {
namespace {

using test::isNear;

struct Vertex {
    Vec3 position;
    Color4B color = Color4B::RED;
};

struct Painter : Node {
    void draw(Renderer* renderer, const Mat4&, std::uint32_t) override { paint(renderer); }
    std::function<void(Renderer*)> paint;
};

class Mesh : public test::EngineTest {
protected:
    Mesh() : EngineTest({200, 100}) {}

    static Mat4 shifted(float x) {
        Mat4 matrix;
        matrix.translate(x, 0, 0);
        return matrix;
    }

    const std::array<Vertex, 4> corners_{{{{0, 0, 0}}, {{40, 0, 0}}, {{0, 40, 0}}, {{40, 40, 0}}}};
    RefPtr<VertexBuffer> vertices_ = VertexBuffer::create(std::span(corners_));
    RefPtr<GLProgramState> program_ = GLProgramState::getOrCreateWithGLProgramName(shader::kPositionColor);
};

TEST_F(Mesh, APrimitiveDrawsItsRangeOfIndices) {
    auto* layout = VertexData::create();
    layout->setStream(vertices_, {.semantic = 0, .size = 3});
    layout->setStream(vertices_, {.normalize = true,
                                  .offset = offsetof(Vertex, color),
                                  .semantic = 1,
                                  .type = VertexStreamAttribute::kUnsignedByte,
                                  .size = 4});
    const RefPtr primitive = Primitive::create(
        layout, IndexBuffer::create(std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3}), DrawMode::Triangles);
    primitive->setRange(3, 3);

    PrimitiveCommand command;
    show(make<Painter>())->paint = [&](Renderer* renderer) {
        command.init(0, 0, program_, BlendFunc::DISABLE, primitive, Mat4::IDENTITY, 0);
        renderer->addCommand(&command);
    };
    step();
    EXPECT_TRUE(isNear(pixelAt({30, 30}), Color4B::RED));
    EXPECT_TRUE(isNear(pixelAt({10, 10}), Color4B::BLACK));

    // Without vertex data nothing is drawn, and the buffers bound stay bound.
    vertices_->bind();
    Primitive::create(nullptr, nullptr, DrawMode::Triangles)->draw();
    GLint bound = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<GLName>(bound), vertices_->getVBO());
    GLBuffer::unbindBoth();
}

TEST_F(Mesh, MeshesDrawBatchedAloneAndThroughPassesAndLeaveTheRestAlone) {
    using Pointer = VertexAttribValue::Pointer;
    program_->setVertexAttribPointer("a_position", Pointer{3, GL_FLOAT, false, sizeof(Vertex)});
    program_->setVertexAttribPointer("a_color", Pointer{4, GL_UNSIGNED_BYTE, true, sizeof(Vertex),
                                                        reinterpret_cast<void*>(offsetof(Vertex, color))});
    const MeshIndexData square{vertices_, IndexBuffer::create(std::vector<std::uint16_t>{0, 1, 2, 2, 1, 3}), 6};

    auto* flat = RenderState::StateBlock::create();
    flat->setDepthTest(false);
    auto* material = Material::create();
    material->setStateBlock(flat);
    material->addTechnique()->addPass(program_,
                                      VertexAttributeBinding::create(square, program_->getVertexAttribValues()));

    std::array<MeshCommand, 4> commands;
    for (int i = 0; i < 3; ++i)
        commands[i].setMesh(square, {program_, flat});
    commands[2].setSkipBatching(true);
    commands[3].setMesh(square, material);
    EXPECT_EQ(commands[0].getMaterialID(), commands[1].getMaterialID());

    show(make<Painter>())->paint = [&](Renderer* renderer) {
        for (int i = 0; i < 4; ++i) {
            commands[i].init(0, shifted(50.0f * i), 0);
            renderer->addCommand(&commands[i]);
        }
    };
    show(LayerColor::create({0, 0, 255, 128}, 200, 10));
    step();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(isNear(pixelAt({50 * i + 20, 20}), Color4B::RED)) << i;
        EXPECT_TRUE(isNear(pixelAt({50 * i + 20, 5}), {127, 0, 128, 191})) << i;
    }
}

} // namespace
} // namespace rill
