/*
 * Runs commands through the engine's renderer in a 100 by 100 view and checks their order, the
 * number of draw calls, the pixels and the GL state left behind. Some tests queue commands by hand
 * and call render(); others put nodes in the scene and let step() draw a frame. Commands are
 * queued by address, so whatever they point at has to live until the queue has been drawn. The
 * renderer, the default state block and the GL state cache are shared with the engine, so several
 * tests put GL and the default block back before they end.
 */
#include "engine/renderer/Renderer.h"

#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/FrameBuffer.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/GroupCommand.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/renderer/RenderState.h"
#include "engine/renderer/StencilStateManager.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <deque>
#include <functional>

namespace rill {
namespace {

using test::isNear;

/// A node whose drawing is a function.
struct Painter : Node {
    explicit Painter(std::function<void(Renderer&)> paint) : paint(std::move(paint)) {}
    // Runs while the scene is being visited. Commands that the function adds are only queued at
    // that point and are drawn after it has returned.
    void draw(Renderer* renderer, const Mat4&, std::uint32_t) override { paint(*renderer); }
    std::function<void(Renderer&)> paint;
};

// Corners go in the order top left, bottom left, top right, bottom right, so a pointer to the
// first serves as an array of four vertices. square(10, 10, 10, c) spans 10 to 20 on both axes.
// Texture coordinates are left zero.
V3F_C4B_T2F_Quad square(float x, float y, float side, Color4B color) {
    return {{{x, y + side, 0}, color}, {{x, y, 0}, color}, {{x + side, y + side, 0}, color}, {{x + side, y, 0}, color}};
}

class RendererTest : public test::EngineTest {
protected:
    RendererTest() : EngineTest({100, 100}) {}

    // The same renderer draws the scene, so commands queued by hand and those of step() share its
    // queue and its statistics.
    static Renderer& renderer() { return *director()->getRenderer(); }

    // Puts an untextured 20 by 20 sprite in the scene. Around the default centre it covers 40 to
    // 60 on both axes, so a pixel read at (50, 50) lies well inside it.
    Sprite* showBlock(Color4B color, BlendFunc blend, Vec2 centre = {50, 50}) {
        Sprite* block = show(Sprite::createWithTexture(nullptr, {0, 0, 20, 20}));
        block->setColor(Color3B(color));
        block->setOpacity(color.a);
        block->setBlendFunc(blend);
        block->setPosition(centre);
        return block;
    }

    // Commands given this state can share a material, which the tests of merging depend on.
    static GLProgramState* plainColor() {
        return GLProgramState::getOrCreateWithGLProgramName(shader::kPositionColorNoMVP);
    }
};

// Expects negative depths first in rising order, then depth 0 in order of arrival, then positive
// depths in rising order. Equal depths keep their order of arrival, as h and i show at depth 2.
TEST_F(RendererTest, OrdersByGlobalZAndKeepsGroupsTogether) {
    std::string order;
    // The letter is captured by value because the callback runs in render(), long after this call
    // has returned.
    const auto add = [&](float z, char name) { renderer().addCallback(z, [&order, name] { order += name; }); };
    add(2, 'h');
    add(0, 'c');
    // The group stands at depth 0 in the outer queue, after c. Depths 9 and -9 are compared only
    // inside it, so d and e run together between c and f.
    renderer().pushNewGroup(0);
    add(9, 'e');
    add(-9, 'd');
    renderer().popGroup();
    add(1, 'g');
    add(2, 'i');
    // A NaN is neither below nor above zero, so it is filed with depth 0, behind c and the group
    // that arrived earlier.
    add(std::nanf(""), 'f');
    add(-1, 'b');
    add(-2, 'a');
    renderer().render();
    // A second pass adds no letters, which shows that the first one emptied the queue.
    renderer().render();
    EXPECT_EQ(order, "abcdefghi");
}

// The hundred callbacks join the queue while it is being run. The renderer therefore cannot rely
// on a length or on iterators taken before the first command ran.
TEST_F(RendererTest, ReachesCommandsThatACommandAdds) {
    int runs = 0;
    renderer().addCallback(0, [&] {
        for (int i = 0; i < 100; ++i)
            renderer().addCallback(0, [&] { ++runs; });
    });
    renderer().render();
    EXPECT_EQ(runs, 100);
}

// Blocks pile up in the scene from line to line, so each expected count covers the blocks before
// it as well. A block joins the batch of the one before it only if their blending agrees.
TEST_F(RendererTest, MergesOnlyNeighboursOfOneMaterial) {
    // The node is not used. Passing it as an argument makes the block enter the scene before
    // step() draws the frame.
    const auto drawCallsAfter = [this](Node*) {
        step();
        return renderer().getDrawnBatches();
    };
    const auto block = [this](BlendFunc blend) { return showBlock(Color4B::RED, blend); };
    EXPECT_EQ(drawCallsAfter(block(BlendFunc::ADDITIVE)), 1U);
    EXPECT_EQ(drawCallsAfter(block(BlendFunc::ADDITIVE)), 1U);
    EXPECT_EQ(drawCallsAfter(block(BlendFunc::DISABLE)), 2U);
    // The callback is empty, yet it is a command between two blocks of the same material and so
    // splits them into two draw calls.
    show(make<Painter>([](Renderer& target) { target.addCallback(0, {}); }));
    EXPECT_EQ(drawCallsAfter(block(BlendFunc::DISABLE)), 3U);
    // With its centre at 111 the block's left edge is at 101, beyond the view's 100, so it is
    // culled and adds no third change of material.
    EXPECT_EQ(drawCallsAfter(showBlock(Color4B::RED, BlendFunc::ADDITIVE, {111, 50})), 3U) << "off the screen";
    // Counts indices, not corners: four visible blocks at six each give 24, and the culled one
    // adds none.
    EXPECT_EQ(renderer().getDrawnVertices(), 4U * kIndicesPerQuad);
}

// Each case spells a sequence of commands and the draw calls it should cost. In "aea" the empty
// command still counts as a draw call and splits its neighbours, giving 3, while in "aua" the
// unknown command is passed over and both quads merge into 1.
TEST_F(RendererTest, NeighboursShareADrawCallOnlyWhenNothingDrawnComesBetween) {
    struct Unknown : RenderCommand {
        Unknown() : RenderCommand(Type::UNKNOWN_COMMAND) {}
    };
    const auto quad = square(0, 0, 10, Color4B::RED);
    // Two triangles, 0-1-2 and 3-2-1, share the diagonal from bottom left to top right and
    // together cover the quad.
    const std::array<std::uint16_t, 6> indices{0, 1, 2, 3, 2, 1};
    // a and d: quads blended two ways; e: a command without triangles; u: a kind the renderer does not know;
    // c: a custom command.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"aa", 1}, {"ada", 3}, {"aea", 3}, {"aua", 1}, {"aca", 2}, {"eaa", 2},
    };
    for (const auto& [sequence, drawCalls] : cases) {
        // A deque keeps its elements where they are as it grows. The renderer holds the address of
        // each command until render(), so a vector that moved them would leave it with dangling
        // pointers.
        std::deque<TrianglesCommand> triangles;
        Unknown unknown;
        CustomCommand custom;
        // Statistics add up until they are cleared, and no frame is stepped here to do so between
        // cases.
        renderer().clearDrawStats();
        for (const char kind : sequence) {
            if (kind == 'u' || kind == 'c') {
                // The cast gives both branches the common type RenderCommand*; without it the two
                // unrelated pointer types could not meet in one conditional.
                renderer().addCommand(kind == 'u' ? static_cast<RenderCommand*>(&unknown) : &custom);
                continue;
            }
            const BlendFunc blend = kind == 'a' ? BlendFunc::ADDITIVE : BlendFunc::DISABLE;
            TrianglesCommand& command = triangles.emplace_back();
            // The empty kind has four vertices and a material but an index count of 0, so only its
            // lack of triangles sets it apart from a plain quad with the same blending.
            command.init(0, 0, plainColor(), blend, {&quad.tl, indices.data(), 4, kind == 'e' ? 0 : 6}, {}, 0);
            renderer().addCommand(&command);
        }
        renderer().render();
        EXPECT_EQ(renderer().getDrawnBatches(), drawCalls) << sequence;
    }
}

// A queued command refers to the caller's vertices rather than to a copy. The first painter queues
// a red quad, the second recolours the same vertices, and green on the screen shows that they were
// read after both had run. Vertices and indices must stay alive and final until the queue is
// drawn.
TEST_F(RendererTest, TrianglesAreCopiedOnlyWhenTheyAreDrawn) {
    auto quad = square(0, 0, 100, Color4B::RED);
    const std::array<std::uint16_t, 6> indices{0, 1, 2, 3, 2, 1};
    TrianglesCommand command;
    show(make<Painter>([&](Renderer& target) {
        command.init(0, 0, plainColor(), BlendFunc::DISABLE, {&quad.tl, indices.data(), 4, 6}, Mat4::IDENTITY, 0);
        target.addCommand(&command);
    }));
    // Drawn after the command is queued, and before the queue is drawn.
    show(make<Painter>([&](Renderer&) {
        // Recolours all four corners, since a corner left red would tint the pixels between it and
        // the others.
        for (V3F_C4B_T2F* vertex : {&quad.tl, &quad.bl, &quad.tr, &quad.br})
            vertex->colors = Color4B::GREEN;
    }));
    step();
    EXPECT_TRUE(isNear(pixelAt({50, 50}), Color4B::GREEN));
}

// A half-transparent red of 200 lies over an opaque green of 100. With alpha 128, about one half,
// ALPHA_NON_PREMULTIPLIED gives 100 and 50, ALPHA_PREMULTIPLIED keeps the red whole for 200 and
// 50, and ADDITIVE halves the red but keeps the green for 100 and 100.
TEST_F(RendererTest, BlendsAsEachCommandAsksFrameAfterFrame) {
    const std::pair<BlendFunc, Color4B> cases[] = {
        {BlendFunc::DISABLE, {200, 0, 0, 255}},
        {BlendFunc::ALPHA_NON_PREMULTIPLIED, {100, 50, 0, 255}},
        {BlendFunc::ALPHA_PREMULTIPLIED, {200, 50, 0, 255}},
        {BlendFunc::ADDITIVE, {100, 100, 0, 255}},
    };
    for (const auto& [blend, expected] : cases) {
        // Takes away the red block of the round before; the first round finds none. The green
        // blocks stay, but each new one is drawn without blending and covers whatever lies beneath
        // it.
        scene()->removeChildByTag(1);
        showBlock({0, 100, 0, 255}, BlendFunc::DISABLE);
        showBlock({200, 0, 0, 128}, blend)->setTag(1);
        // The second frame starts with the blending state that the first one left, so a state
        // wrongly thought to be set already would show.
        step(2);
        // Going through Color3B replaces the alpha read from the screen by 255, so only the
        // colours are compared.
        EXPECT_TRUE(isNear(Color4B(Color3B(pixelAt({50, 50}))), expected));
    }
}

// Sends two commands that are both unusually large, one in quads and one in indices, and checks
// that what lies at their far ends still reaches the screen.
TEST_F(RendererTest, DrawsMoreThanItsBuffersHold) {
    // Quads of side 0 collapse to a point and colour nothing. They only take up room, so the red
    // seen later comes from the one real quad, the last that fits within kMaxQuadsPerDraw.
    std::vector quads(kMaxQuadsPerDraw + 100, square(0, 0, 0, Color4B::RED));
    quads[kMaxQuadsPerDraw - 1] = square(10, 10, 10, Color4B::RED);
    const auto green = square(30, 10, 10, Color4B::GREEN);
    // These 300,000 zeros make 100,000 triangles whose corners are all vertex 0, and so draw
    // nothing. The visible quad comes after them, followed by one stray index.
    std::vector<std::uint16_t> denseIndices(300'000, 0);
    denseIndices.insert(denseIndices.end(), {0, 1, 2, 3, 2, 1, 0});

    QuadCommand many;
    TrianglesCommand dense;
    many.init(0, 0, plainColor(), BlendFunc::DISABLE, quads.data(), int(quads.size()), {}, 0);
    dense.init(0, 0, plainColor(), BlendFunc::DISABLE, {&green.tl, denseIndices.data(), 4, int(denseIndices.size())},
               {}, 0);
    Node* painter = show(make<Painter>([&](Renderer& target) {
        target.addCommand(&many);
        target.addCommand(&dense);
    }));
    step();
    // The function refers to locals of this test. Out of the scene, the node cannot call it again.
    painter->removeFromParent();

    EXPECT_EQ(pixelAt({15, 15}), Color4B::RED);
    // The point lies right of the diagonal, in triangle 3-2-1, so it is green only if the very
    // last whole triangle was drawn.
    EXPECT_EQ(pixelAt({38, 12}), Color4B::GREEN);
    // An index count is rounded down to whole triangles: 300,007 becomes 300,006.
    EXPECT_EQ(dense.getIndexCount(), 300'006);
    EXPECT_EQ(renderer().getDrawnBatches(), 2U);
}

// Changes one ingredient of the material at a time and compares the resulting ID with that of a
// plain command. Nothing is drawn, so the texture names 7 and 8 need not exist.
TEST_F(RendererTest, AMaterialIsATextureABlendAndAProgramWithoutUniformsOfItsOwn) {
    const std::array<std::uint16_t, 7> indices{0, 1, 2, 3, 2, 1, 0};
    const auto quad = square(0, 0, 10, Color4B::RED);
    const TrianglesCommand::Triangles triangles{&quad.tl, indices.data(), 4, 7};
    const auto material = [&](GLName texture, BlendFunc blend, GLProgramState* state) {
        TrianglesCommand command;
        command.init(0, texture, state, blend, triangles, {}, 0);
        // The seventh index cannot make a triangle and is dropped.
        EXPECT_EQ(command.getIndexCount(), 6);
        EXPECT_FALSE(command.isSkipBatching());
        return command.getMaterialID();
    };
    const std::uint32_t plain = material(7, BlendFunc::ADDITIVE, plainColor());
    EXPECT_EQ(material(7, BlendFunc::ADDITIVE, plainColor()), plain);
    EXPECT_NE(material(8, BlendFunc::ADDITIVE, plainColor()), plain);
    EXPECT_NE(material(7, BlendFunc::DISABLE, plainColor()), plain);
    EXPECT_NE(material(7, BlendFunc::ADDITIVE,
                       GLProgramState::getOrCreateWithGLProgramName(shader::kPositionTextureColorNoMVP)),
              plain);

    // The program declares a uniform of its own. Its value may differ between commands, so they
    // cannot be merged on texture, blending and program alone.
    GLProgram* tinted = GLProgram::createWithByteArrays(shader::kPositionTextureColorNoMVPVert,
                                                        "uniform vec4 u_tint; void main() { gl_FragColor = u_tint; }");
    ASSERT_NE(tinted, nullptr);
    TrianglesCommand command;
    command.init(0, 7, GLProgramState::getOrCreateWithGLProgram(tinted), BlendFunc::ADDITIVE, triangles, {}, 0);
    EXPECT_TRUE(command.isSkipBatching());
    EXPECT_EQ(command.getMaterialID(), TrianglesCommand::kUnbatchedMaterial);
    // Filling the command again with a plain program works out the ordinary ID, but the mark
    // against batching stays. Equal IDs alone therefore do not mean that two commands may merge.
    command.init(0, 7, plainColor(), BlendFunc::ADDITIVE, triangles, {}, 0);
    EXPECT_TRUE(command.isSkipBatching()) << "for good";
    EXPECT_EQ(command.getMaterialID(), plain);
}

// The array is the process's, so this runs in a process of its own, where no quad command has been filled yet.
TEST_F(RendererTest, QuadsShareOneIndexArrayThatGrowsToTheLargestNeed) {
    const auto isQuadPattern = [](std::span<const std::uint16_t> indices) {
        for (std::size_t i = 0; i < indices.size(); ++i) {
            // Each quad repeats the six basic indices, moved on by four vertices. For i = 6 the
            // quad is 6 / 6 = 1, so the index is 1 * 4 + kQuadIndices[0] = 4; for i = 11 it is 4 +
            // kQuadIndices[5] = 5.
            if (indices[i] != i / kIndicesPerQuad * kVerticesPerQuad + kQuadIndices[i % kIndicesPerQuad])
                return false;
        }
        return true;
    };
    const std::vector quads(20, square(0, 0, 10, Color4B::RED));
    const auto fill = [&](QuadCommand& command, int count) {
        command.init(0, 0, plainColor(), BlendFunc::DISABLE, quads.data(), count, {}, 0);
    };
    // This runs in a child process, where a failed EXPECT would not reach the parent. Faults are
    // gathered as text instead and handed over through the error stream and the exit code.
    const auto run = [&] {
        std::string faults;
        const auto expect = [&faults](bool holds, const char* what) {
            faults += holds ? "" : std::string(what) + "\n";
        };
        const auto shared = [] { return QuadCommand::sharedIndices(); };

        QuadCommand none;
        fill(none, 0);
        // The array's address must be real even at length 0, so that "not yet made" and "made but
        // empty" can be told apart.
        expect(shared().data() && shared().empty() && none.getIndices() == shared().data(),
               "the first command makes an empty array even for no quads");

        auto ten = std::make_unique<QuadCommand>();
        fill(*ten, 10);
        // Copies the view, not the indices. It keeps pointing at the array for ten quads after a
        // larger one has taken its place.
        const std::span<const std::uint16_t> grown = shared();
        expect(grown.size() == 60 && ten->getIndices() == grown.data() && ten->getIndexCount() == 60,
               "ten quads make exactly sixty indices");
        expect(isQuadPattern(grown) && grown[6] == 4 && grown[11] == 5, "two triangles over each quad");

        QuadCommand three;
        fill(three, 3);
        // Three quads need 18 indices, which are the first 18 of the 60 already there, so neither
        // a new array nor a copy is made.
        expect(shared().data() == grown.data() && three.getIndices() == grown.data() && three.getIndexCount() == 18,
               "fewer quads use the array as it is");

        auto twenty = std::make_unique<QuadCommand>();
        fill(*twenty, 20);
        expect(shared().size() == 120 && shared().data() != grown.data() && isQuadPattern(shared()),
               "more quads make a larger array");
        expect(isQuadPattern(grown), "the replaced array stays good while the command that replaced it lives");
        // Until it is filled again, this command still points at the array for ten quads; growing
        // the shared array does not update commands filled earlier.
        fill(three, 3);
        expect(three.getIndices() == shared().data(), "a command filled again takes the array as it is now");
        return faults;
    };
    // The threadsafe style starts the program afresh for the child instead of only forking. A fork
    // would inherit an index array already made by earlier tests, and the checks on the first
    // command would fail.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string faults = run();
            std::fputs(faults.c_str(), stderr);
            std::_Exit(faults.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// A group owns its queue ID from construction to destruction. Calling init() again keeps the ID,
// two living groups have different ones, and a freed ID goes to the next group made.
TEST_F(RendererTest, AGroupKeepsItsQueueAndGivesItBackWhenDestroyed) {
    auto first = std::make_unique<GroupCommand>();
    const int id = first->getRenderQueueID();
    EXPECT_GT(id, 0);
    first->init(1);
    first->init(2);
    EXPECT_EQ(first->getRenderQueueID(), id);
    GroupCommand other;
    EXPECT_NE(other.getRenderQueueID(), id);
    // The first group has to be gone before the second is made, or its ID would not be free to be
    // given out again.
    first.reset();
    GroupCommand second;
    EXPECT_EQ(second.getRenderQueueID(), id);

    std::string order;
    // The group command is added before its queue is pushed, because additions after the push land
    // in the group's own queue. Both groups stand at depth 0 and so run in order of arrival,
    // although s uses an ID given out earlier and freed.
    for (const auto& [group, name] : {std::pair(&second, 's'), std::pair(&other, 'o')}) {
        group->init(0);
        renderer().addCommand(group);
        renderer().pushGroup(group->getRenderQueueID());
        renderer().addCallback(0, [&order, name] { order += name; });
        renderer().popGroup();
    }
    renderer().render();
    EXPECT_EQ(order, "so");
}

// Binding combines a parent's block with the child's. Depth writing comes from the parent, since
// the child's false is unmarked, while the child's depth function replaces the parent's. Culling
// is marked by neither and returns to its default, off.
TEST_F(RendererTest, StateBlocksLayOverTheirParentsAndResetTheRest) {
    RenderState material;
    RenderState pass;
    auto* materialBlock = RenderState::StateBlock::create();
    auto* passBlock = RenderState::StateBlock::create();
    materialBlock->setDepthWrite(true);
    materialBlock->setDepthFunction(CompareFunc::Never);
    passBlock->setDepthWrite(false); // The default, and so not marked.
    passBlock->setDepthFunction(CompareFunc::Greater);
    material.setStateBlock(materialBlock);
    pass.setStateBlock(passBlock);
    // The parent is declared before the child and so outlives it, which the link from one to the
    // other needs.
    pass.setParent(&material);
    const auto query = [](GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    };

    glEnable(GL_CULL_FACE);
    // The default block records what differs from the defaults in GL. The switch is set in both
    // places, because a change missing from that record would not be put back.
    RenderState::StateBlock::getDefault()->setCullFace(true);
    pass.bind();
    EXPECT_EQ(query(GL_DEPTH_WRITEMASK), GL_TRUE);
    EXPECT_EQ(query(GL_DEPTH_FUNC), GL_GREATER);
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));

    // With 0, no state is held back from the reset, so everything still marked returns to the
    // engine's defaults: depth writing off and the function LESS.
    RenderState::StateBlock::restore(0);
    EXPECT_EQ(query(GL_DEPTH_WRITEMASK), GL_FALSE);
    EXPECT_EQ(query(GL_DEPTH_FUNC), GL_LESS);
}

// The defaults are those of the state block: depth testing and blending on, depth writing off. A
// fresh GL context starts with the opposite of all three.
TEST_F(RendererTest, AStateBlockMarksWhatDiffersFromGLsDefaultsAndRestoresOnlyWhatTheDefaultBlockMarks) {
    using Block = RenderState::StateBlock;
    auto* block = Block::create();
    EXPECT_EQ(block->getBits(), 0U);
    // The rows run in turn on one block, so each number is the total of the marks so far. Setting
    // a value back to its default removes its mark, as the second and fourth rows show. Later rows
    // write the bits as numbers and so pin the constants' values too.
    const struct {
        std::function<void(Block&)> set;
        std::uint32_t bits;
    } cases[] = {
        {[](Block& b) { b.setDepthTest(false); }, Block::kDepthTest},
        {[](Block& b) { b.setDepthTest(true); }, 0},
        {[](Block& b) { b.setBlendSrc(BlendFactor::SrcAlpha); }, Block::kBlendFunc},
        {[](Block& b) { b.setBlendSrc(BlendFactor::One); }, 0},
        {[](Block& b) { b.setBlend(false); }, Block::kBlend},
        {[](Block& b) { b.setCullFace(true); }, Block::kBlend | Block::kCullFace},
        {[](Block& b) { b.setDepthWrite(true); }, Block::kBlend | Block::kCullFace | Block::kDepthWrite},
        {[](Block& b) { b.setDepthFunction(CompareFunc::Always); }, 1 | 4 | 16 | 32},
        {[](Block& b) { b.setCullFaceSide(CullFaceSide::Front); }, 1 | 4 | 16 | 32 | 64},
        {[](Block& b) { b.setFrontFace(FrontFace::Clockwise); }, 1 | 4 | 16 | 32 | 64 | 2048},
    };
    for (const auto& [set, bits] : cases) {
        set(*block);
        EXPECT_EQ(block->getBits(), bits);
    }

    const auto query = [](GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    };
    Block& defaults = *Block::getDefault();
    glDepthMask(GL_TRUE);
    defaults.setDepthWrite(true);
    ASSERT_NE(defaults.getBits() & Block::kDepthWrite, 0U);
    // The argument names states that a following bind will set itself. They are left alone, so GL
    // keeps the value and the mark stays.
    Block::restore(Block::kDepthWrite);
    EXPECT_EQ(query(GL_DEPTH_WRITEMASK), GL_TRUE) << "overridden";
    Block::restore(0);
    EXPECT_EQ(query(GL_DEPTH_WRITEMASK), GL_FALSE);
    EXPECT_EQ(defaults.getBits() & Block::kDepthWrite, 0U);

    // Blending is put back on first, and then the factors, which switch it off again.
    GL::blendFunc(BlendFunc::ADDITIVE);
    // Switched off directly in GL, unseen by the cache, so that the restore starts with GL and the
    // record of it disagreeing.
    glDisable(GL_BLEND);
    defaults.setBlend(false);
    ASSERT_EQ(defaults.getBits() & (Block::kBlend | Block::kBlendFunc), Block::kBlend | Block::kBlendFunc);
    // An empty block overrides nothing, so binding it restores both marked states. Putting the
    // default factors back turns blending off and marks it again, which is why kBlend outlasts
    // kBlendFunc.
    Block::create()->bind();
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(defaults.getBits() & (Block::kBlend | Block::kBlendFunc), Block::kBlend);
}

// Each command adds its letter and a sign for whether depth writing was on as it ran. The opaque
// solid a comes first and alone writes depth, b at -10 lies farther off than c at 10, and d comes
// last because it is not marked as 3D, whatever its depth.
TEST_F(RendererTest, DrawsOpaqueThenTransparentSolidsFromAfarAndThenWhatIsFlat) {
    std::string order;
    // The queue keeps pointers to these commands until the frame is drawn, and a deque does not
    // move them as more are added.
    std::deque<CustomCommand> commands;
    Node* painter = show(make<Painter>([&](Renderer& target) {
        const auto add = [&](char name, float z, bool transparent, std::uint32_t flags) {
            Mat4 place;
            place.m[14] = z;
            CustomCommand& command = commands.emplace_back();
            command.init(0, place, flags);
            command.setTransparent(transparent);
            command.func = [&order, name] {
                GLboolean depthWrite = GL_FALSE;
                // Asked of GL while the command runs, since the queue may change the depth mask
                // again before the frame ends.
                glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
                order += {name, depthWrite == GL_TRUE ? '+' : '-'};
            };
            target.addCommand(&command);
        };
        // Added in the reverse of the expected order, so the order of arrival cannot produce the
        // right answer by chance.
        add('d', -90, true, 0);
        add('c', 10, true, RenderCommand::kRenderAs3D);
        add('b', -10, true, RenderCommand::kRenderAs3D);
        add('a', 20, false, RenderCommand::kRenderAs3D);
    }));
    step();
    painter->removeFromParent();
    EXPECT_EQ(order, "a+b-c-d-");
}

// The switches to give back are asked of the driver, so a switch set behind the state cache's back survives a frame.
TEST_F(RendererTest, AQueueGivesBackTheSwitchesTheDriverHad) {
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    CustomCommand solid;
    solid.init(0, Mat4(), RenderCommand::kRenderAs3D);
    solid.setTransparent(false);
    bool culled = false;
    // Read inside the command, because a look after render() could not tell whether culling had
    // been off in between.
    solid.func = [&culled] { culled = glIsEnabled(GL_CULL_FACE) == GL_TRUE; };
    renderer().addCommand(&solid);
    renderer().render();
    EXPECT_TRUE(culled);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    // The switches were set directly in GL, so they are also cleared there for the tests that
    // follow.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

// A clipping level saves the stencil state and the depth mask from the driver, switches depth writing off in GL and in
// the default block while the shape is drawn, and gives back exactly what it found.
TEST_F(RendererTest, AClippingLevelGivesBackTheStencilStateTheDriverHad) {
    const auto integer = [](GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    };
    const auto depthWrite = [] {
        GLboolean writable = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &writable);
        return writable == GL_TRUE;
    };
    // These are compared as a whole before and after the level, so a single value that is not
    // given back fails the test.
    const GLenum names[] = {GL_STENCIL_WRITEMASK,      GL_STENCIL_FUNC, GL_STENCIL_REF,
                            GL_STENCIL_VALUE_MASK,     GL_STENCIL_FAIL, GL_STENCIL_PASS_DEPTH_FAIL,
                            GL_STENCIL_PASS_DEPTH_PASS};
    // Runs with the outer stencil test off and on, since a level that simply switched it off at
    // the end would pass the first round alone.
    for (const bool outerTest : {false, true}) {
        SCOPED_TRACE(outerTest);
        if (outerTest)
            glEnable(GL_STENCIL_TEST);
        else
            glDisable(GL_STENCIL_TEST);
        // The mask, function and operations chosen here all differ from GL's defaults. A level
        // that reset them to the defaults rather than to what it found would be noticed.
        glStencilMask(0x30);
        glStencilFunc(GL_LEQUAL, 5, 0x0F);
        glStencilOp(GL_INCR, GL_DECR, GL_INVERT);
        glDepthMask(GL_TRUE);
        std::vector<GLint> outer;
        for (const GLenum name : names)
            outer.push_back(integer(name));

        StencilStateManager level;
        level.onBeforeVisit();
        EXPECT_TRUE(glIsEnabled(GL_STENCIL_TEST));
        EXPECT_FALSE(depthWrite());
        // An unmarked kDepthWrite means that depth writing is off, which agrees with what GL was
        // just found to have.
        EXPECT_EQ(RenderState::StateBlock::getDefault()->getBits() & RenderState::StateBlock::kDepthWrite, 0U);
        // The shape is finished. Depth writing returns at once, and the stencil test now lets the
        // content through only where the tested bits are equal to the reference.
        level.onAfterDrawStencil();
        EXPECT_TRUE(depthWrite());
        EXPECT_EQ(integer(GL_STENCIL_FUNC), GL_EQUAL);
        level.onAfterVisit();
        EXPECT_EQ(glIsEnabled(GL_STENCIL_TEST) == GL_TRUE, outerTest);
        std::vector<GLint> after;
        for (const GLenum name : names)
            after.push_back(integer(name));
        EXPECT_EQ(after, outer);
    }
    glDisable(GL_STENCIL_TEST);
    glStencilMask(~0U);
    glStencilFunc(GL_ALWAYS, 0, ~0U);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Off is the engine's default for depth writing, though not GL's, and the default block is
    // told the same so that the two agree.
    glDepthMask(GL_FALSE);
    RenderState::StateBlock::getDefault()->setDepthWrite(false);
}

// Level n writes bit n and lets through only where bits 0 to n are all set; a level past the eighth bit writes none and
// tests the eight. Each level clears its bit with one full-screen quad of four vertices. Closed, the levels leave the
// next one at the first bit again.
TEST_F(RendererTest, NestedClippingLevelsTakeOneStencilBitEach) {
    struct Case {
        GLint writeMask;
        GLint tested;
    };
    // The third level, for instance, writes 0x04 and tests 0x01 | 0x02 | 0x04 = 0x07. The ninth
    // has no bit left, so it writes 0x00 and tests all eight, 0xFF.
    const Case cases[] = {{0x01, 0x01}, {0x02, 0x03}, {0x04, 0x07}, {0x08, 0x0F}, {0x10, 0x1F},
                          {0x20, 0x3F}, {0x40, 0x7F}, {0x80, 0xFF}, {0x00, 0xFF}};
    const auto integer = [](GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    };
    std::deque<StencilStateManager> levels;
    // Each round opens a level inside the ones still open and leaves it open, so the depth grows
    // by one from row to row.
    for (const Case& expected : cases) {
        SCOPED_TRACE(levels.size());
        // Cleared each time, so that the counts below belong to the clearing quad of this level
        // alone.
        renderer().clearDrawStats();
        levels.emplace_back().onBeforeVisit();
        EXPECT_EQ(integer(GL_STENCIL_WRITEMASK), expected.writeMask);
        EXPECT_EQ(renderer().getDrawnBatches(), 1U);
        EXPECT_EQ(renderer().getDrawnVertices(), 4U);
        levels.back().onAfterDrawStencil();
        EXPECT_EQ(integer(GL_STENCIL_REF), expected.tested);
        EXPECT_EQ(integer(GL_STENCIL_VALUE_MASK), expected.tested);
    }
    // Closed from the innermost outwards. Each level gives back the state it found, so another
    // order would restore values out of turn.
    while (!levels.empty()) {
        levels.back().onAfterVisit();
        levels.pop_back();
    }
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
    StencilStateManager again;
    again.onBeforeVisit();
    EXPECT_EQ(integer(GL_STENCIL_WRITEMASK), 0x01);
    again.onAfterVisit();
    glStencilMask(~0U);
}

// The clearing quad covers the screen whatever model-view and projection the director holds. Drawn again once the
// shape is in place, it colours exactly where the shape set the bit: with no shape, nowhere.
TEST_F(RendererTest, AClippingLevelClearsItsBitOverTheWholeScreen) {
    glClearColor(0, 0, 0, 1);
    // Starts with every stencil bit set. A pixel that the clearing quad fails to cover keeps its
    // bit and is coloured later.
    glClearStencil(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Mat4 shifted;
    // The visible range is 2 wide, from -1 to 1. A shift of 1 moves the quad by half the screen,
    // and the same shift in both matrices moves it off altogether, so using either matrix would
    // leave uncleared pixels.
    Mat4::createTranslation(1, 1, 0, &shifted);
    {
        const ScopedMatrix modelView(MatrixStack::ModelView, shifted);
        const ScopedMatrix projection(MatrixStack::Projection, shifted);
        StencilStateManager level;
        level.onBeforeVisit();
        // The level may replace the matrices while it draws its quad, but must hand back the ones
        // it found.
        EXPECT_EQ(director()->getMatrix(MatrixStack::ModelView), shifted);
        EXPECT_EQ(director()->getMatrix(MatrixStack::Projection), shifted);
        level.onAfterDrawStencil();
        {
            // This direct call gets identity matrices, so that the quad covers the screen and
            // tests every pixel.
            const ScopedMatrix plainModelView(MatrixStack::ModelView, Mat4::IDENTITY);
            const ScopedMatrix plainProjection(MatrixStack::Projection, Mat4::IDENTITY);
            StencilStateManager::drawFullScreenQuadClearStencil();
        }
        level.onAfterVisit();
    }
    // One point in each quarter of the screen, so a quad moved by half in either direction would
    // miss at least one of them.
    for (const Vec2 point : {Vec2{10, 10}, Vec2{90, 10}, Vec2{10, 90}, Vec2{90, 90}})
        EXPECT_TRUE(isNear(pixelAt(point), {0, 0, 0, 255})) << point.x << "," << point.y;
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

// The visible rectangle grows by the box's half extent on each side, edges included, and only the running scene's
// default camera culls.
TEST_F(RendererTest, OnlyTheRunningScenesDefaultCameraCullsWhatLiesOffScreen) {
    struct Case {
        Vec2 corner;
        bool visible;
    };
    // The corner is where the box's lower left lands. A 20 by 20 box at x = 99.9 has its centre at
    // 109.9, within 100 grown by 10, and is visible; at 100.1 the centre is at 110.1 and it is
    // not. On the low side the limit is -20 in the same way.
    const Case cases[] = {{{40, 40}, true},      {{99.9f, 40}, true}, {{100.1f, 40}, false}, {{-19.9f, 40}, true},
                          {{-20.1f, 40}, false}, {{40, 99.9f}, true}, {{40, 100.1f}, false}, {{40, -20.1f}, false}};
    const Size box{20, 20};
    std::vector<bool> seen;
    // Stays -1 if the painter never runs, which the final check tells apart from a box found
    // invisible.
    int visitedByOther = -1;
    const RefPtr<Scene> outgoing = Scene::create();
    outgoing->addChild(make<Painter>([&](Renderer& target) {
        Mat4 place;
        // Far outside the view, yet expected to count as visible because this scene is not the
        // running one.
        place.m[12] = 500;
        visitedByOther = target.checkVisibility(place, box) ? 1 : 0;
    }));
    Node* painter = show(make<Painter>([&](Renderer& target) {
        for (const Case& item : cases) {
            Mat4 place;
            place.m[12] = item.corner.x;
            place.m[13] = item.corner.y;
            seen.push_back(target.checkVisibility(place, box));
        }
    }));
    step();
    painter->removeFromParent();
    // The scene is entered, drawn and left by hand. The director never runs it, so its camera is
    // not the one that culls.
    outgoing->onEnter();
    outgoing->render(&renderer());
    outgoing->onExit();
    ASSERT_EQ(seen.size(), std::size(cases));
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].visible) << cases[i].corner.x << ", " << cases[i].corner.y;
    EXPECT_EQ(visitedByOther, 1);
}

// Uses a texture of zeros that nothing draws into, so green on the screen can only come from the
// clearing of the offscreen buffer.
TEST_F(RendererTest, EachFrameClearsTheOffscreenBuffersToo) {
    struct Target : experimental::RenderTarget {
        Type getType() const override { return Type::Texture; }
        Texture2D* getTexture() const override { return texture; }
        GLName getBuffer() const override { return 0; }
        RefPtr<Texture2D> texture = makeRef<Texture2D>();
    };
    const auto target = makeRef<Target>();
    target->texture->initWithData(std::vector<std::uint8_t>(8 * 8 * 4), PixelFormat::RGBA8888, 8, 8);
    const auto buffer = makeRef<experimental::FrameBuffer>();
    ASSERT_TRUE(buffer->init(1, 8, 8, target));
    buffer->setClearColor(Color4F(Color4B::GREEN));
    // The sprite is 8 by 8 and covers 46 to 54. The point (20, 20) lies outside it and shows that
    // the green clear did not reach the view itself.
    show(Sprite::createWithTexture(target->texture))->setPosition({50, 50});
    step();
    EXPECT_EQ(pixelAt({50, 50}), Color4B::GREEN);
    EXPECT_EQ(pixelAt({20, 20}), Color4B::BLACK);

    // The view's buffer is read once, when it is first asked for, and bound back after every clear.
    GLint viewBuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &viewBuffer);
    // No view is passed, and still a buffer comes back: the one made earlier. Asking again with
    // the real view gives the same object.
    experimental::FrameBuffer* view = experimental::FrameBuffer::getOrCreateDefaultFBO(nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isDefaultFBO());
    EXPECT_FALSE(buffer->isDefaultFBO());
    // Binds the offscreen buffer first, so the last check can tell that clearing bound the view's
    // buffer again rather than left it in place.
    buffer->applyFBO();
    EXPECT_EQ(experimental::FrameBuffer::getOrCreateDefaultFBO(director()->getGLView()), view);
    experimental::FrameBuffer::clearAllFBOs();
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, viewBuffer);
}

// Drawing trusts the shadow instead of asking the driver, so a shadow that lags behind GL draws with the wrong state.
TEST_F(RendererTest, TheStateShadowAgreesWithTheDriver) {
    // Asks the driver directly, so the answer does not depend on what the cache believes.
    const auto integer = [](GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    };

    // A driver may give a name out again as soon as it is freed; binding it then makes a new texture.
    GLName name = 0;
    glGenTextures(1, &name);
    GL::bindTexture2DN(1, name);
    GL::bindTexture2D(name);
    // Deleting has to remove the name from the record of both units. If unit 1 were still thought
    // to hold it, the next bind there would be skipped and leave the unit without a texture.
    GL::deleteTexture(name);
    GL::bindTexture2DN(1, name);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GLint{GL_TEXTURE1});
    GL::bindTexture2D(name);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GLint{GL_TEXTURE0});
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(name));
    // Binding queries answer for the active unit, so unit 1 is made active behind the cache and
    // unit 0 put back afterwards, to match what the cache believes.
    glActiveTexture(GL_TEXTURE1);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(name));
    glActiveTexture(GL_TEXTURE0);
    GL::deleteTexture(name);

    const auto enabledAttribs = [] {
        std::uint32_t flags = 0;
        for (GLuint location = 0; location < 4; ++location) {
            GLint enabled = 0;
            glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
            flags |= enabled ? 1U << location : 0;
        }
        return flags;
    };
    // Each value is a change from the one before: 3 to 7 adds location 2, 7 to 0 clears all three,
    // and 0 to 4 sets one on its own.
    for (const std::uint32_t flags : {3U, 7U, 0U, 4U, 0U}) {
        GL::enableVertexAttribs(flags);
        EXPECT_EQ(enabledAttribs(), flags);
    }

    for (const BlendFunc blend : {BlendFunc::ADDITIVE, BlendFunc::DISABLE, BlendFunc::ALPHA_PREMULTIPLIED}) {
        GL::blendFunc(blend);
        const bool blending = blend != BlendFunc::DISABLE;
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, blending);
        EXPECT_EQ(RenderState::StateBlock::getDefault()->getBits() & RenderState::StateBlock::kBlend,
                  blending ? 0U : 1U);
        // The factors are compared only while blending is on, because the pair that switches it
        // off is not sent to GL.
        if (blending) {
            EXPECT_EQ(std::pair(integer(GL_BLEND_SRC_RGB), integer(GL_BLEND_DST_RGB)),
                      std::pair(static_cast<GLint>(blend.src), static_cast<GLint>(blend.dst)));
        }
    }

    // A pair and a switch as last set reach GL no more, even where blending was switched behind the cache's back; and
    // the pair that switches blending off leaves GL's factors as they were.
    glDisable(GL_BLEND);
    // This is the pair the loop above ended with, so the cache takes it as already set and
    // blending stays off in GL.
    GL::blendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_EQ(glIsEnabled(GL_BLEND), GL_FALSE);
    GL::blendFunc(BlendFunc::DISABLE);
    EXPECT_EQ(integer(GL_BLEND_SRC_RGB), GLint{GL_ONE});
    EXPECT_EQ(integer(GL_BLEND_DST_RGB), GLint{GL_ONE_MINUS_SRC_ALPHA});

    // What is changed behind the shadow's back reaches GL again once the shadow has been forgotten.
    const GLName program = plainColor()->getGLProgram()->getProgram();
    GL::useProgram(program);
    glUseProgram(0);
    // Skipped, since the cache still believes that the program is in use. GL therefore keeps
    // program 0 until the cache is forgotten.
    GL::useProgram(program);
    EXPECT_EQ(integer(GL_CURRENT_PROGRAM), 0);
    GL::invalidateStateCache();
    GL::useProgram(program);
    EXPECT_EQ(integer(GL_CURRENT_PROGRAM), static_cast<GLint>(program));

    // Forgetting brings back the attribute arrays as none and keeps the active unit, which is not asked for again.
    GL::enableVertexAttribs(5);
    glDisableVertexAttribArray(0);
    GL::invalidateStateCache();
    // Flags 5 mean locations 0 and 2. They equal the last request, but after the forgetting they
    // are compared with none and sent again, which switches location 0 back on.
    GL::enableVertexAttribs(5);
    EXPECT_EQ(enabledAttribs(), 5U);
    GL::enableVertexAttribs(0);
    GLName textures[2] = {};
    glGenTextures(2, textures);
    GL::bindTexture2DN(1, textures[0]);
    glActiveTexture(GL_TEXTURE0);
    GL::invalidateStateCache();
    // The cache still holds unit 1 as active although GL is on unit 0. It sends no change of unit,
    // so the texture lands on unit 0.
    GL::bindTexture2DN(1, textures[1]);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GLint{GL_TEXTURE0});
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(textures[1]));
    // Asking for unit 0 brings the cache's active unit back in line with GL's before the textures
    // are deleted.
    GL::bindTexture2DN(0, 0);
    GL::deleteTexture(textures[0]);
    GL::deleteTexture(textures[1]);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace
} // namespace rill
