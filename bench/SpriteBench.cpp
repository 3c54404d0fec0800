// What the scene graph costs: the same moving sprites drawn by bare GL, and as nodes through the director's whole
// frame. SpriteTree's "timesFloor" is to stay at or below 1.35, with one draw call and no allocation.

#include "bench/AllocationCounter.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/VertexTypes.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace rill::test {
namespace {

constexpr Size kWindow{640, 1136};
constexpr int kSprites = 10'000;
constexpr int kSide = 4;
constexpr int kWarmUpFrames = 10; ///< The driver compiles its shaders, and every buffer reaches its size.

/// Points that drift and bounce off the edges of the window, alike in every run.
class Swarm {
public:
    Swarm() {
        std::minstd_rand random(1); // NOLINT(cert-msc32-c,cert-msc51-cpp)
        std::uniform_real_distribution<float> unit;
        for (int i = 0; i < kSprites; ++i)
            movers_.push_back({kWindow.at({unit(random), unit(random)}), {unit(random) + 0.1f, unit(random) + 0.1f}});
    }

    template <class Place>
    void advance(Place place) {
        for (int index = 0; auto& [position, velocity] : movers_) {
            position += velocity;
            if (position.x < 0 || position.x > kWindow.width)
                velocity.x = -velocity.x;
            if (position.y < 0 || position.y > kWindow.height)
                velocity.y = -velocity.y;
            place(index++, position);
        }
    }

private:
    struct Mover {
        Vec2 position;
        Vec2 velocity;
    };

    std::vector<Mover> movers_;
};

RefPtr<Texture2D> makeTexture() {
    const std::vector<std::uint8_t> pixels(std::size_t{4} * kSide * kSide, 200);
    auto texture = makeRef<Texture2D>();
    texture->initWithData(pixels, PixelFormat::RGBA8888, kSide, kSide);
    return texture;
}

GLuint linkFloorProgram() {
    const std::pair<GLenum, const char*> stages[] = {
        {GL_VERTEX_SHADER, "attribute vec4 position, color; attribute vec2 texel; uniform vec2 window;"
                           "varying lowp vec4 tint; varying mediump vec2 uv;"
                           "void main() { gl_Position = vec4(position.xy / window * 2.0 - 1.0, 0.0, 1.0);"
                           "              tint = color; uv = texel; }"},
        {GL_FRAGMENT_SHADER, "varying lowp vec4 tint; varying mediump vec2 uv; uniform sampler2D picture;"
                             "void main() { gl_FragColor = tint * texture2D(picture, uv); }"},
    };
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] : stages) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    for (GLuint location = 0; const char* name : {"position", "color", "texel"})
        glBindAttribLocation(program, location++, name);
    glLinkProgram(program);
    return program;
}

/// One array and one call. The engine lends only its GL context and the texture.
class Floor {
public:
    Floor() : quads_(kSprites) {
        for (int first = 0; V3F_C4B_T2F_Quad & quad : quads_) {
            quad = {{{}, Color4B::WHITE, {0, 0}},
                    {{}, Color4B::WHITE, {0, 1}},
                    {{}, Color4B::WHITE, {1, 0}},
                    {{}, Color4B::WHITE, {1, 1}}};
            for (const std::uint16_t corner : kQuadIndices)
                indices_.push_back(static_cast<std::uint16_t>(first + corner));
            first += kVerticesPerQuad;
        }
    }

    void frame() {
        swarm_.advance([this](int index, Vec2 centre) {
            constexpr float kHalf = kSide / 2.0f;
            V3F_C4B_T2F_Quad& quad = quads_[index];
            quad.tl.vertices = {centre.x - kHalf, centre.y + kHalf, 0};
            quad.bl.vertices = {centre.x - kHalf, centre.y - kHalf, 0};
            quad.tr.vertices = {centre.x + kHalf, centre.y + kHalf, 0};
            quad.br.vertices = {centre.x + kHalf, centre.y - kHalf, 0};
        });
        setState();
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
        glFinish();
        GL::invalidateStateCache();
    }

private:
    void setState() const {
        GL::bindVAO(0);
        glUseProgram(program_);
        glUniform2f(glGetUniformLocation(program_, "window"), kWindow.width, kWindow.height);
        glBindTexture(GL_TEXTURE_2D, texture_->getName());
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

        const V3F_C4B_T2F& vertex = quads_.front().tl;
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof vertex, &vertex.vertices);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof vertex, &vertex.colors);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof vertex, &vertex.texCoords);
        for (const GLuint location : {0, 1, 2})
            glEnableVertexAttribArray(location);
    }

    GLuint program_ = linkFloorProgram();
    RefPtr<Texture2D> texture_ = makeTexture();
    Swarm swarm_;
    std::vector<V3F_C4B_T2F_Quad> quads_;
    std::vector<std::uint16_t> indices_;
};

/// A node for each sprite.
class Tree {
public:
    explicit Tree(Engine& engine) {
        const RefPtr<Texture2D> texture = makeTexture();
        for (int i = 0; i < kSprites; ++i)
            sprites_.push_back(engine.show(Sprite::createWithTexture(texture)));
    }

    void frame() {
        swarm_.advance([this](int index, Vec2 centre) { sprites_[index]->setPosition(centre); });
        Engine::director()->stepFrame(Engine::kFrame);
        glFinish();
    }

private:
    Swarm swarm_;
    std::vector<Sprite*> sprites_;
};

template <class Subject>
double secondsForFrame(Subject& subject) {
    const auto start = std::chrono::steady_clock::now();
    subject.frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SpriteFloor(benchmark::State& state) {
    const Engine engine(kWindow);
    Floor floor;
    for (int i = 0; i < kWarmUpFrames; ++i)
        floor.frame();
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(secondsForFrame(floor));
}

/// Each frame is compared with a frame of the floor drawn just before it, so that other work on the machine weighs on
/// both alike. "timesFloor" is the median of those ratios.
void SpriteTree(benchmark::State& state) {
    Engine engine(kWindow);
    Floor floor;
    Tree tree(engine);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        floor.frame();
        tree.frame();
    }
    std::vector<double> ratios;
    std::size_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const double floorSeconds = secondsForFrame(floor);
        const std::size_t allocationsBefore = allocationCount();
        const double seconds = secondsForFrame(tree);
        allocations += allocationCount() - allocationsBefore;
        state.SetIterationTime(seconds);
        ratios.push_back(seconds / floorSeconds);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["timesFloor"] = ratios[ratios.size() / 2];
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["drawCalls"] = static_cast<double>(Engine::director()->getRenderer()->getDrawnBatches());
}

BENCHMARK(SpriteFloor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpriteTree)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rill::test
