#include "engine/renderer/GLProgram.h"

#include "engine/director/Configuration.h"
#include "engine/events/EventDispatcher.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/ShaderSources.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

#include <array>
#include <memory>

namespace rill {
namespace {

class GLProgramTest : public test::EngineTest {
protected:
    GLProgramTest() : EngineTest({100, 100}) {}

    static GLProgram* withFragment(std::string_view source, std::string_view defines = {}) {
        return GLProgram::createWithByteArrays(shader::kPositionTextureColorNoMVPVert, source, defines);
    }

    Sprite* showBlock(GLProgram* program) {
        Sprite* block = show(Sprite::createWithTexture(nullptr, {0, 0, 40, 40}));
        block->setGLProgram(program);
        return block;
    }
};

TEST_F(GLProgramTest, EveryBuiltinProgramLinksAlsoAfterAReload) {
    GLProgramCache& cache = *GLProgramCache::getInstance();
    const GLProgram* lit = cache.getGLProgram("Shader3DPositionNormal");
    const GLName before = lit->getProgram();
    director()->getEventDispatcher()->dispatchCustomEvent(Configuration::kEventFileLoaded);
    EXPECT_NE(lit->getProgram(), before);
    EXPECT_NE(lit->getUniform("u_SpotLightSourceColor"), nullptr);

    int linked = 0;
    for (const auto family : {shader::flatPrograms(), shader::meshPrograms()}) {
        for (const shader::ProgramSource& source : family) {
            GLint status = GL_FALSE;
            glGetProgramiv(cache.getGLProgram(source.key)->getProgram(), GL_LINK_STATUS, &status);
            EXPECT_EQ(status, GL_TRUE) << source.key;
            linked += status;
        }
    }
    EXPECT_EQ(linked, 30);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("shaderpositiontexture"), nullptr);
    EXPECT_EQ(cache.getGLProgram("shaderpositiontexture"), nullptr);
}

TEST_F(GLProgramTest, ABuiltinProgramIsBuiltByItsTypeNumber) {
    GLProgramCache& cache = *GLProgramCache::getInstance();
    // Only the two bumped programs read a normal map, and only the skinned ones a joint palette.
    const struct {
        int type;
        const char* ownUniform;
        const char* absentUniform;
    } cases[] = {
        {10, "u_pointSize", "u_textColor"},
        {20, "u_AmbientLightSourceColor", "u_normalTex"},
        {21, "u_DirLightSourceColor", "u_normalTex"},
        {22, "u_matrixPalette", "u_normalTex"},
        {23, "u_normalTex", "u_matrixPalette"},
        {24, "u_normalTex", "u_cameraRot"},
        {27, "u_cameraRot", "u_matrixPalette"},
        {28, "u_detailSize", "u_normalTex"},
        {29, "depth", "u_color"},
    };
    for (const auto& c : cases) {
        const auto program = makeRef<GLProgram>();
        cache.loadDefaultGLProgram(program.get(), c.type);
        EXPECT_NE(program->getUniform(c.ownUniform), nullptr) << c.type;
        EXPECT_EQ(program->getUniform(c.absentUniform), nullptr) << c.type;
    }
    EXPECT_EQ(GLProgramCache::getShaderMacrosForLight(), "\n#define MAX_DIRECTIONAL_LIGHT_NUM 1 \n"
                                                         "\n#define MAX_POINT_LIGHT_NUM 1 \n"
                                                         "\n#define MAX_SPOT_LIGHT_NUM 1 \n");
    for (const int outside : {-1, GLProgramCache::kProgramTypeCount}) {
        const auto program = makeRef<GLProgram>();
        cache.loadDefaultGLProgram(program.get(), outside);
        EXPECT_EQ(program->getProgram(), 0U) << outside;
    }
}

TEST_F(GLProgramTest, ANewTextureCarriesTheCachedTextureProgram) {
    const auto texture = makeRef<Texture2D>();
    const std::array<std::uint8_t, 4> pixel{255, 255, 255, 255};
    ASSERT_TRUE(texture->initWithData(pixel, PixelFormat::RGBA8888, 1, 1));
    EXPECT_EQ(texture->getGLProgram(), GLProgramCache::getInstance()->getGLProgram("ShaderPositionTexture"));
    EXPECT_NE(texture->getGLProgram(), nullptr);
}

TEST_F(GLProgramTest, ASourceThatDoesNotCompileOrLinkGivesNull) {
    EXPECT_EQ(withFragment("void main() { nonsense; }"), nullptr);
    EXPECT_EQ(withFragment("varying vec4 v_never; void main() { gl_FragColor = v_never; }"), nullptr);
}

TEST_F(GLProgramTest, BothStagesMayUseABuiltinUniform) {
    EXPECT_NE(withFragment("void main() { gl_FragColor = RILL_PMatrix[0]; }"), nullptr);
}

TEST_F(GLProgramTest, DefinesAndOwnUniformsReachTheShaderAndPreventBatching) {
    GLProgram* program = withFragment(R"(
        uniform vec3 u_tint;
        uniform float u_gains[2];
        #ifdef OPAQUE
        void main() { gl_FragColor = vec4(u_tint.r * u_gains[1], u_tint.g, BLUE, 1.0); }
        #endif)",
                                      "OPAQUE;BLUE 0.2");
    ASSERT_NE(program, nullptr);
    ASSERT_NE(program->getUniform("u_gains"), nullptr);
    EXPECT_EQ(program->getUniform("u_gains")->size, 2);
    EXPECT_NE(program->getUniformLocation("u_gains[1]"), -1);
    showBlock(program);
    GLProgramState& state = *showBlock(program)->getGLProgramState();
    const std::array gains{0.0f, 0.5f};
    state.getUniformValue("u_gains")->setFloatv(gains.data(), 2);
    state.setUniformFloat("u_unknown", 1);
    state.setUniformVec3("u_tint", {0.8f, 1, 0});
    // As callers do, outside any draw and with another program current.
    GLProgramCache::getInstance()->getGLProgram(shader::kPositionColor)->use();
    state.applyUniforms();
    step();
    EXPECT_TRUE(test::isNear(pixelAt({5, 5}), {102, 255, 51, 255}));
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 2U);

    state.setUniformVec3("u_tint", {0.8f, 0, 0});
    step();
    EXPECT_TRUE(test::isNear(pixelAt({5, 5}), {102, 0, 51, 255}));

    // A value is read as the uniform's type wants it, whatever stored it.
    state.setUniformVec4("u_tint", {0.4f, 1, 0, 1});
    step();
    EXPECT_TRUE(test::isNear(pixelAt({5, 5}), {51, 255, 51, 255}));
    state.setUniformFloat("u_tint", 0.8f);
    step();
    EXPECT_TRUE(test::isNear(pixelAt({5, 5}), {102, 255, 51, 255}));
}

TEST_F(GLProgramTest, AStateHoldsAValueForEachOwnUniformPointingAtTheProgramsOwn) {
    GLProgram* program = withFragment(R"(
        uniform vec2 u_pairs[2];
        uniform float u_gain;
        void main() { gl_FragColor = vec4(u_pairs[1], u_gain, 1.0); })");
    ASSERT_NE(program, nullptr);
    GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(program);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program), state);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("no such program"), nullptr);
    EXPECT_EQ(state->getUniformCount(), 2U);
    EXPECT_EQ(state->getVertexAttribsFlags(), 0U) << "attribute values start disabled";

    UniformValue* pairs = state->getUniformValue("u_pairs");
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->uniform, program->getUniform("u_pairs"));
    EXPECT_EQ(pairs->glprogram, program);
    EXPECT_EQ(pairs->type, UniformValue::Type::Value);

    // A pointer carries a count of vectors, not of floats.
    const std::array floats{0.1f, 0.2f, 0.3f, 0.4f};
    pairs->setVec2v(floats.data(), 2);
    EXPECT_EQ(pairs->type, UniformValue::Type::Pointer);

    // A callback is the value's own, and goes when another value takes its place.
    const auto token = std::make_shared<int>(0);
    UniformValue* gain = state->getUniformValue("u_gain");
    gain->setCallback([token](GLProgram* target, const Uniform* uniform) {
        target->setUniformLocationWith1f(uniform->location, 0.5f);
    });
    EXPECT_EQ(token.use_count(), 2);
    state->applyUniforms();
    gain->setFloat(0.75f);
    EXPECT_EQ(token.use_count(), 1);

    std::array<GLfloat, 2> uploaded{};
    glGetUniformfv(program->getProgram(), program->getUniformLocation("u_pairs[1]"), uploaded.data());
    EXPECT_EQ(uploaded, (std::array{0.3f, 0.4f}));
    GLfloat uploadedGain = 0;
    glGetUniformfv(program->getProgram(), gain->uniform->location, &uploadedGain);
    EXPECT_EQ(uploadedGain, 0.5f);
    state->applyUniforms();
    glGetUniformfv(program->getProgram(), gain->uniform->location, &uploadedGain);
    EXPECT_EQ(uploadedGain, 0.75f);

    state->setVertexAttribPointer("a_position", {2, GL_FLOAT, false, 0, nullptr});
    EXPECT_EQ(state->getVertexAttribsFlags(), 1U);
}

TEST_F(GLProgramTest, ANodeTakingAStateHasEachAutoBindingResolvedByTheFirstResolverThatTakesIt) {
    struct Resolver final : AutoBindingResolver {
        explicit Resolver(bool takes) : takes(takes) { addResolver(this); }
        ~Resolver() { removeResolver(this); }
        bool resolveAutoBinding(GLProgramState* state, Node* node, const std::string& uniformName,
                                const std::string& bindingName) override {
            asked.push_back(bindingName + " for " + uniformName);
            boundTo = node;
            if (takes)
                state->setUniformVec3(uniformName, {0, 1, 0});
            return takes;
        }
        bool takes;
        std::vector<std::string> asked;
        Node* boundTo = nullptr;
    };
    Resolver declines(false), supplies(true), neverAsked(true);
    GLProgram* program = withFragment("uniform vec3 u_tint; void main() { gl_FragColor = vec4(u_tint, 1.0); }");
    ASSERT_NE(program, nullptr);
    GLProgramState::getOrCreateWithGLProgram(program)->setParameterAutoBinding("u_tint", "green");
    const Sprite* block = showBlock(program);
    step();
    EXPECT_EQ(declines.asked, std::vector<std::string>{"green for u_tint"});
    EXPECT_EQ(supplies.asked, declines.asked);
    EXPECT_EQ(supplies.boundTo, block);
    EXPECT_TRUE(neverAsked.asked.empty());
    EXPECT_TRUE(test::isNear(pixelAt({5, 5}), {0, 255, 0, 255}));
}

TEST_F(GLProgramTest, FlagsNameTheBuiltinsThatTheProgramUses) {
    const struct {
        std::string_view vertex;
        std::string_view fragment;
        std::uint8_t flags;
    } cases[] = {
        {shader::kPositionTextureColorVert, "void main() { gl_FragColor = vec4(1.0); }", GLProgram::kUsesMVPMatrix},
        {shader::kPositionTextureColorNoMVPVert, "void main() { gl_FragColor = RILL_SinTime; }",
         GLProgram::kUsesPMatrix | GLProgram::kUsesTime},
        {shader::kPositionTextureColorNoMVPVert,
         "void main() { gl_FragColor = RILL_Random01 + RILL_MVMatrix[0] + vec4(RILL_NormalMatrix[0], 1.0); }",
         GLProgram::kUsesPMatrix | GLProgram::kUsesRandom | GLProgram::kUsesMVMatrix | GLProgram::kUsesNormalMatrix},
    };
    for (const auto& c : cases) {
        const GLProgram* program = GLProgram::createWithByteArrays(c.vertex, c.fragment);
        ASSERT_NE(program, nullptr) << c.fragment;
        EXPECT_EQ(program->getFlags(), c.flags) << c.fragment;
    }
}

TEST_F(GLProgramTest, AnUploadOfNoValuesIsRecordedOnceAndOnlyANewValueCounts) {
    GLProgram* program = withFragment("uniform float u_gain; void main() { gl_FragColor = vec4(u_gain); }");
    ASSERT_NE(program, nullptr);
    const int location = program->getUniform("u_gain")->location;
    const std::array<std::byte, 8> wide{std::byte{1}, std::byte{2}};
    EXPECT_FALSE(program->updateUniformLocation(-1, wide.data(), 4));
    EXPECT_TRUE(program->updateUniformLocation(location, nullptr, 0));
    EXPECT_FALSE(program->updateUniformLocation(location, nullptr, 0));
    EXPECT_TRUE(program->updateUniformLocation(location, wide.data(), 4));
    EXPECT_FALSE(program->updateUniformLocation(location, wide.data(), 4));
    EXPECT_TRUE(program->updateUniformLocation(location, wide.data(), 8));
    // The shorter value matches the start of the longer one recorded.
    EXPECT_FALSE(program->updateUniformLocation(location, wide.data(), 4));
    const std::array<std::byte, 4> other{std::byte{9}};
    EXPECT_TRUE(program->updateUniformLocation(location, other.data(), 4));
    EXPECT_FALSE(program->updateUniformLocation(location, other.data(), 4));
}

TEST_F(GLProgramTest, TimeCountsInFrames) {
    director()->setAnimationInterval(0.01f);
    showBlock(withFragment(
        "void main() { gl_FragColor = vec4(RILL_Time.y, RILL_CosTime.w, float(RILL_TotalFrame) / 255.0, 1.0); }"));
    step(61 - static_cast<int>(director()->getTotalFrames()));
    EXPECT_TRUE(test::isNear(pixelAt({5, 5}), {153, 210, 60, 255}, 1));
}

} // namespace
} // namespace rill
