/*
 * Exercises textures, the cache that shares them and the atlas that batches quads, through return
 * values as well as pixels read back. The pixel tests put a node on screen, run a step to draw it
 * and then read. The cache tests turn on reference counts: a step releases what was autoreleased,
 * and a texture held by the cache alone counts as unused. The atlas tests follow the quads in use
 * within the capacity, then the moment at which changed quads reach GL.
 */
#include "engine/io/FileUtils.h"
#include "engine/platform/FontDefinition.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFonts.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rill {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;

class TextureTest : public test::EngineTest {
protected:
    TextureTest() : EngineTest({100, 100}) {}

    static TextureCache& cache() { return *director()->getTextureCache(); }
};

// A row of three one-byte texels does not fit GL's default unpack alignment of four, so with that
// alignment the second row would be read from the wrong bytes.
TEST_F(TextureTest, UploadsAndUpdatesRowsOfOddLength) {
    const auto texture = makeRef<Texture2D>();
    const auto other = makeRef<Texture2D>();
    ASSERT_TRUE(other->initWithData(Bytes(4), PixelFormat::I8, 2, 2));
    ASSERT_TRUE(texture->initWithData(Bytes{10, 20, 30, 40, 50, 60}, PixelFormat::I8, 3, 2));
    // Another texture is left bound on unit 1, so the update has to bind its own or the bytes
    // could land in the wrong one.
    GL::bindTexture2DN(1, other->getName());
    // The region starts at column 2, row 0 and is one wide and two high, so 70 replaces 30 and 80
    // replaces 60.
    ASSERT_TRUE(texture->updateWithData(Bytes{70, 80}, 2, 0, 1, 2));
    // These four calls must be refused: column 3 lies outside a width of 3, one byte cannot fill
    // two texels, five cannot fill six, and a compressed format is not taken here. The rows read
    // below show the texture unaltered.
    EXPECT_FALSE(texture->updateWithData(Bytes{70, 80}, 3, 0, 1, 2));
    EXPECT_FALSE(texture->updateWithData(Bytes{70}, 2, 0, 1, 2));
    EXPECT_FALSE(texture->initWithData(Bytes(5), PixelFormat::I8, 3, 2));
    EXPECT_FALSE(texture->initWithData(Bytes(64), PixelFormat::S3TC_DXT1, 4, 4));

    show(Sprite::createWithTexture(texture))->setAnchorPoint(anchor::kBottomLeft);
    step();
    // Points count upwards while data rows run downwards, so y 1.5 is the first row of the data.
    const auto row = [this](float y) {
        return Bytes{pixelAt({0.5f, y}).r, pixelAt({1.5f, y}).r, pixelAt({2.5f, y}).r};
    };
    EXPECT_THAT(row(1.5f), ElementsAre(10, 20, 70));
    EXPECT_THAT(row(0.5f), ElementsAre(40, 50, 80));
}

TEST_F(TextureTest, ItsCoordinatesReachOneOnlyOnceItHoldsPixelsAndItsTableHasThirteenFormats) {
    const auto texture = makeRef<Texture2D>();
    EXPECT_EQ(texture->getDescription(), "<Texture2D | Name = 0 | Dimensions = 0 x 0 | Coordinates = (0.00, 0.00)>");
    ASSERT_TRUE(texture->initWithData(Bytes(4), PixelFormat::I8, 2, 2));
    EXPECT_EQ(texture->getMaxS(), 1);
    EXPECT_EQ(texture->getMaxT(), 1);
    EXPECT_TRUE(texture->getDescription().ends_with("Dimensions = 2 x 2 | Coordinates = (1.00, 1.00)>"));

    const auto& table = Texture2D::getPixelFormatInfoMap();
    EXPECT_EQ(table.size(), 13u);
    EXPECT_EQ(table.count(PixelFormat::AUTO), 0u);
    EXPECT_EQ(table.at(PixelFormat::RGBA8888).bpp, 32);
}

TEST_F(TextureTest, TextTakesAnUnknownHorizontalAlignmentAsRightAndRefusesAnUnknownVerticalOne) {
    FontDefinition definition;
    definition.fontName = test::kFontFile;
    definition.fontSize = 16;
    definition.dimensions = {80, 20};
    // The first column from the left with ink in it, or -1.
    const auto firstInk = [&](int horizontal, int vertical) {
        // Plain integers are cast so that values outside the enumerators can be passed too.
        definition.alignment = static_cast<TextHAlignment>(horizontal);
        definition.vertAlignment = static_cast<TextVAlignment>(vertical);
        const auto texture = makeRef<Texture2D>();
        if (!texture->initWithString("I", definition))
            return -2;
        Sprite* sprite = show(Sprite::createWithTexture(texture));
        sprite->setAnchorPoint(anchor::kBottomLeft);
        step();
        sprite->removeFromParent();
        for (int x = 0; x < 80; ++x) {
            for (int y = 0; y < 20; ++y) {
                if (pixelAt({x + 0.5f, y + 0.5f}).r > 128)
                    return x;
            }
        }
        return -1;
    };
    const int right = firstInk(2, 0);
    EXPECT_GT(right, 60);
    EXPECT_LT(firstInk(0, 0), 20);
    // 5 must put the letter in the very column that 2, right alignment, does.
    EXPECT_EQ(firstInk(5, 0), right);
    EXPECT_EQ(firstInk(0, 3), -2);
}

TEST_F(TextureTest, TheCacheSharesTexturesUntilTheyAreUnused) {
    writeImage("kept.png", 4, 2, Color4B::RED);
    writeImage("idle.png", 2, 2, Color4B::RED);
    // A texture loaded from a file has one reference, the cache's; one made from an image is autoreleased besides.
    EXPECT_EQ(cache().addImage("kept.png")->getReferenceCount(), 1U);
    const auto pink = makeRef<Image>();
    ASSERT_TRUE(pink->initWithRawData(Bytes(4, 128), 1, 1));
    Texture2D* made = cache().addImage(pink, "made");
    EXPECT_EQ(made->getReferenceCount(), 2U);
    EXPECT_EQ(cache().addImage(nullptr, "made"), made) << "a key that is present does not look at the image";
    bool calledAtOnce = false;
    cache().addImageAsync("kept.png",
                          [&](Texture2D* texture) { calledAtOnce = texture == cache().addImage("kept.png"); });
    EXPECT_TRUE(calledAtOnce) << "a cached file answers inside the call";
    // The step releases the autoreleased reference, which leaves the cache's as the only one.
    step();
    EXPECT_EQ(made->getReferenceCount(), 1U);
    cache().removeTextureForKey("made");

    // The RefPtr adds a second reference to kept.png, while idle.png has the cache's alone; that
    // difference decides which one the purge below drops.
    const RefPtr<Texture2D> kept = cache().addImage("kept.png");
    ASSERT_NE(cache().addImage("idle.png"), nullptr);
    EXPECT_EQ(cache().addImage("kept.png"), kept.get());
    EXPECT_EQ(cache().getTextureFilePath(kept), FileUtils::getInstance()->fullPathForFilename("kept.png", 1));

    cache().removeUnusedTextures();
    EXPECT_EQ(cache().getTextureForKey("idle.png"), nullptr);
    EXPECT_EQ(cache().getTextureForKey("kept.png"), kept.get());
    EXPECT_THAT(cache().getCachedTextureInfo(), testing::HasSubstr("4 x 2 @ 32 bpp => 0 KB\nTextureCache"));
    // A line of the report is cut at 4095 characters, its line feed with it.
    const auto pixel = makeRef<Image>();
    ASSERT_TRUE(pixel->initWithRawData(Bytes(4, 255), 1, 1));
    ASSERT_NE(cache().addImage(pixel, std::string(5000, 'k')), nullptr);
    const std::string info = cache().getCachedTextureInfo();
    // The opening quote takes one of the 4095 characters, so 4094 of the 5000 letters fit.
    EXPECT_THAT(info, testing::HasSubstr('"' + std::string(4094, 'k')));
    EXPECT_THAT(info, testing::Not(testing::HasSubstr(std::string(4095, 'k'))));
    cache().removeTextureForKey(std::string(5000, 'k'));
    cache().removeTextureForKey("kept.png");
    EXPECT_EQ(kept->getReferenceCount(), 1U);
}

// Bytes that are no picture, a file that does not exist and an image without data each give null,
// and none leaves an entry that a later lookup could return.
TEST_F(TextureTest, WhatFailsToLoadIsNotCached) {
    resources().writeResource("broken.png", "no picture");
    const Image empty;
    EXPECT_EQ(cache().addImage("broken.png"), nullptr);
    EXPECT_EQ(cache().addImage("missing.png"), nullptr);
    EXPECT_EQ(cache().addImage(&empty, "key"), nullptr);
    EXPECT_EQ(cache().getDescription(), "<TextureCache | Number of textures = 0>");
}

// Requests that need loading are answered while steps run, in the order they were made. The
// missing file is answered with null inside the call.
TEST_F(TextureTest, BackgroundLoadsAnswerInOrderOnTheMainThread) {
    for (const char* name : {"a.png", "unbound.png", "chained.9.png"})
        writeImage(name, 8, 8, Color4B::RED);
    resources().writeResource("broken.png", "no picture");
    std::vector<Texture2D*> answers;
    const auto record = [&](Texture2D* texture) { answers.push_back(texture); };

    cache().addImageAsync("missing.png", record);
    EXPECT_THAT(answers, ElementsAre(nullptr));
    cache().addImageAsync("a.png", record);
    cache().addImageAsync("unbound.png", record);
    cache().addImageAsync("broken.png", record);
    // The second request for a.png is made before the first has been answered, so it waits its
    // turn behind broken.png and gets the same texture.
    cache().addImageAsync("a.png", [&](Texture2D* texture) {
        record(texture);
        cache().addImageAsync("chained.9.png", record);
    });
    // Unbinding drops the callback but not the load: unbound.png gives no answer, yet is in the
    // cache afterwards. The five answers are therefore missing, a, broken, a and chained.
    cache().unbindImageAsync("unbound.png");
    ASSERT_TRUE(stepUntil([&] { return answers.size() == 5; }));

    Texture2D* a = cache().getTextureForKey("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_THAT(answers, ElementsAre(nullptr, a, nullptr, a, testing::NotNull()));
    EXPECT_TRUE(answers.back()->isContain9PatchInfo());
    EXPECT_NE(cache().getTextureForKey("unbound.png"), nullptr);

    // After an idle spell, and with a request still pending when the engine ends.
    cache().removeAllTextures();
    cache().addImageAsync("a.png", record);
    EXPECT_TRUE(stepUntil([&] { return answers.size() == 6; }));
    // No step follows, so the request is still open at teardown, where its callback must not run.
    cache().addImageAsync("unbound.png", [](Texture2D*) { FAIL(); });
}

TEST_F(TextureTest, AnAtlasShiftsItsQuadsAndStaysInsideItsCapacity) {
    TextureAtlas& atlas = *TextureAtlas::createWithTexture(nullptr, 4);
    // Each quad carries its mark in the x of its top left corner, so the marks read in order tell
    // where the quads have moved.
    const auto quad = [](float mark) { return V3F_C4B_T2F_Quad{.tl = {{mark, 0, 0}}}; };
    const auto marks = [&] {
        std::vector<float> found;
        found.reserve(atlas.getTotalQuads());
        for (int i = 0; i < atlas.getTotalQuads(); ++i)
            found.push_back(atlas.getQuads()[i].tl.vertices.x);
        return found;
    };
    // Writing past the end brings the quads before it into use as zeros: 0 0 3, then 0 2 3.
    // Inserting at 0 shifts them to 1 0 2 3, which fills the capacity, so the next insert and the
    // update at index 4 do nothing.
    atlas.updateQuad(quad(3), 2);
    atlas.updateQuad(quad(2), 1);
    atlas.insertQuad(quad(1), 0);
    atlas.insertQuad(quad(9), 0);
    atlas.updateQuad(quad(9), 4);
    EXPECT_THAT(marks(), ElementsAre(1, 0, 2, 3));

    atlas.removeQuadAtIndex(1);
    atlas.removeQuadAtIndex(3);
    EXPECT_FALSE(atlas.resizeCapacity(kMaxQuadsPerDraw + 1));
    EXPECT_THAT(marks(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(atlas.resizeCapacity(2));
    EXPECT_THAT(marks(), ElementsAre(1, 2));
    atlas.removeQuadAtIndex(1);
    EXPECT_THAT(marks(), ElementsAre(1)) << "the last one in use only goes out of use";

    EXPECT_TRUE(atlas.resizeCapacity(8));
    EXPECT_EQ(atlas.getCapacity(), 8);
    EXPECT_EQ(atlas.getQuads()[7].tl.vertices.x, 0) << "grown quads are zero";
    atlas.removeAllQuads();
    // Index 5 brings quads 0 to 5 into use, six in all; ten more would make 16 and are cut to 8.
    atlas.updateQuad(quad(5), 5);
    EXPECT_EQ(atlas.getTotalQuads(), 6);
    atlas.increaseTotalQuadsWith(10);
    EXPECT_EQ(atlas.getTotalQuads(), 8) << "never past the capacity";
    EXPECT_EQ(atlas.description(), "<TextureAtlas | totalQuads = 8>");
    EXPECT_TRUE(atlas.resizeCapacity(0));
    EXPECT_EQ(atlas.getTotalQuads(), 0);
    EXPECT_FALSE(atlas.resizeCapacity(-1));
    EXPECT_EQ(atlas.getCapacity(), 0);

    // A run of quads is one draw call of six vertices a quad, and a run of none is nothing.
    const auto texture = makeRef<Texture2D>();
    ASSERT_TRUE(texture->initWithData(Bytes(4, 255), PixelFormat::RGBA8888, 1, 1));
    TextureAtlas& drawn = *TextureAtlas::createWithTexture(texture.get(), 4);
    EXPECT_EQ(texture->getReferenceCount(), 2U);
    for (int i = 0; i < 3; ++i)
        drawn.updateQuad(quad(static_cast<float>(i)), i);
    Renderer& renderer = *director()->getRenderer();
    renderer.clearDrawStats();
    drawn.drawNumberOfQuads(0);
    EXPECT_EQ(renderer.getDrawnBatches(), 0U);
    drawn.drawNumberOfQuads(2, 1);
    EXPECT_EQ(renderer.getDrawnBatches(), 1U);
    EXPECT_EQ(renderer.getDrawnVertices(), 12U);
}

// The quads reach GL at the first draw after a change, and only then: a quad altered behind the atlas's back keeps
// its old colour on screen until the atlas is told.
TEST_F(TextureTest, AnAtlasUploadsItsQuadsAtTheFirstDrawAfterAChange) {
    struct AtlasPainter : Node {
        void draw(Renderer* renderer, const Mat4& transform, std::uint32_t) override {
            command.init(0);
            // The atlas issues its draw call directly, so it has to wait until the renderer runs
            // this command. The transform is captured by value because draw has returned by then.
            command.func = [this, transform] {
                GL::blendFunc(BlendFunc::DISABLE);
                state->apply(transform);
                atlas->drawQuads();
            };
            renderer->addCommand(&command);
        }
        CustomCommand command;
        RefPtr<TextureAtlas> atlas;
        RefPtr<GLProgramState> state = GLProgramState::getOrCreateWithGLProgramName(shader::kPositionTextureColor);
    };
    const auto white = makeRef<Texture2D>();
    ASSERT_TRUE(white->initWithData(Bytes(4, 255), PixelFormat::RGBA8888, 1, 1));
    const auto square = [](Color4B color) {
        return V3F_C4B_T2F_Quad{
            .tl = {{0, 40, 0}, color}, .bl = {{0, 0, 0}, color}, .tr = {{40, 40, 0}, color}, .br = {{40, 0, 0}, color}};
    };
    auto* painter = show(make<AtlasPainter>());
    painter->atlas = TextureAtlas::createWithTexture(white.get(), 2);
    TextureAtlas& atlas = *painter->atlas;
    atlas.updateQuad(square(Color4B::RED), 0);
    step();
    EXPECT_TRUE(test::isNear(pixelAt({20, 20}), Color4B::RED));

    // The const getQuads does not mark the atlas as changed, so writing through it leaves the old
    // quads in GL.
    const TextureAtlas& unchanged = atlas;
    const_cast<V3F_C4B_T2F_Quad*>(unchanged.getQuads())[0] = square(Color4B::BLUE);
    step();
    EXPECT_TRUE(test::isNear(pixelAt({20, 20}), Color4B::RED)) << "nothing changed as far as the atlas knows";
    // The other getQuads hands out writable quads and counts as a change by itself, though nothing
    // is written here.
    atlas.getQuads();
    step();
    EXPECT_TRUE(test::isNear(pixelAt({20, 20}), Color4B::BLUE));
    atlas.insertQuad(square(Color4B::GREEN), 1);
    step();
    EXPECT_TRUE(test::isNear(pixelAt({20, 20}), Color4B::GREEN)) << "the later quad is drawn over the earlier";
}

// At half size GL picks the second level, 2 x 2 texels of 100. With two of the three levels a 4 x
// 4 texture lacks its 1 x 1 level, so the chain is incomplete and the sprite must fall back on the
// first level and show 200.
TEST_F(TextureTest, AShrunkTextureShowsItsSmallLevelOnlyIfTheChainIsWhole) {
    Bytes large(16, 200);
    Bytes middle(4, 100);
    Bytes small(1, 50);
    const MipmapInfo levels[] = {{large.data(), 16}, {middle.data(), 4}, {small.data(), 1}};
    for (const auto& [count, expected] : {std::pair{3, 100}, std::pair{2, 200}}) {
        auto* texture = make<Texture2D>();
        ASSERT_TRUE(texture->initWithMipmaps(std::span(levels).first(count), PixelFormat::I8, 4, 4));
        auto* sprite = show(Sprite::createWithTexture(texture));
        // The scaled sprite reaches from 50 to 52, so its edges fall on pixel borders and 50.5 is
        // the centre of a pixel.
        sprite->setPosition({51, 51});
        sprite->setScale(0.5f);
        step();
        EXPECT_EQ(pixelAt({50.5f, 50.5f}).r, expected);
    }
}

} // namespace
} // namespace rill
