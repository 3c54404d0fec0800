/*
 * Checks where a stretched panel puts its vertices and what they sample, mostly by reading the
 * mesh back from the panel's inner sprite. A typical test writes a white image, shows a panel on
 * it, resizes it, runs a step and compares the mesh with numbers worked out by hand. A sliced mesh
 * is taken as sixteen vertices, four to a row, from the bottom left to the top right, and several
 * tests index straight into that order. Since the images are white, a colour read from the screen
 * stems from the tint.
 */
#include "engine/widgets/Scale9Sprite.h"

#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/support/EngineTest.h"

#include <array>
#include <string>
#include <vector>

namespace rill::ui {
namespace {

using Scale9SpriteTest = test::EngineTest;
using Cuts = std::array<float, 4>;

// The span owns nothing: it looks into the sprite's own vertices, so take it anew after the panel
// gets another picture or mesh. The panel must have a sprite, since the pointer is followed
// unchecked.
std::span<const V3F_C4B_T2F> meshOf(Scale9Sprite* panel) {
    return std::as_const(*panel->getSprite()).getPolygonInfo().getVertices();
}

/// The column lines from the left and the row lines from the bottom of a sliced mesh.
std::pair<Cuts, Cuts> cutsOf(Scale9Sprite* panel) {
    const std::span mesh = meshOf(panel);
    Cuts columns{}, rows{};
    // Vertices 0 to 3 are the bottom row and give the column lines, while 0, 4, 8 and 12 start the
    // rows. A mesh of another size leaves both arrays at zero, so the comparison fails instead of
    // reading past the end.
    for (std::size_t i = 0; i < 4 && mesh.size() == 16; ++i) {
        columns[i] = mesh[i].vertices.x;
        rows[i] = mesh[4 * i].vertices.y;
    }
    return {columns, rows};
}

TEST_F(Scale9SpriteTest, KeepsTheCapsAndStretchesTheCentre) {
    struct Case {
        const char* what;
        Size image;
        Rect capInsets;
        Size size;
        Cuts columns;
        Cuts rows;
    };
    // In the third case 100 - 10 - 70 leaves a right cap of 20 and 50 - 5 - 20 a bottom cap of 25,
    // so the rows, counted from the bottom, are 0, 25, 200 - 5 = 195 and 200. In the last, a
    // height of 15 against caps of 25 + 5 = 30 halves both, and the inner lines meet at 12.5.
    const Case cases[] = {
        {"no insets: the middle third", {90, 30}, {}, {300, 60}, {0, 30, 270, 300}, {0, 10, 50, 60}},
        {"narrower than the caps", {90, 30}, {}, {40, 60}, {0, 20, 20, 40}, {0, 10, 50, 60}},
        {"insets from the top left", {100, 50}, {10, 5, 70, 20}, {300, 200}, {0, 10, 280, 300}, {0, 25, 195, 200}},
        {"lower than the caps", {100, 50}, {10, 5, 70, 20}, {300, 15}, {0, 10, 280, 300}, {0, 12.5f, 12.5f, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a file name of its own, so images of different sizes do not share one.
        const std::string file = std::string(c.what) + ".png";
        writeImage(file, static_cast<int>(c.image.width), static_cast<int>(c.image.height), Color4B::WHITE);
        auto* panel = show(Scale9Sprite::create(file, {}, c.capInsets));
        EXPECT_EQ(panel->getContentSize(), c.image);
        panel->setContentSize(c.size);
        step();
        EXPECT_EQ(cutsOf(panel), std::pair(c.columns, c.rows));
        panel->removeFromParent();
    }
}

TEST_F(Scale9SpriteTest, PlacesATrimmedFrameWhereTheWholePictureWouldBe) {
    writeImage("sheet.png", 100, 100, Color4B::WHITE);
    Texture2D* sheet = director()->getTextureCache()->addImage("sheet.png");
    struct Case {
        const char* what;
        Rect rect;
        // How far the middle of the trimmed piece lies from the middle of the whole picture. An
        // offset of 17.5 puts the left edge of a piece 55 wide at 50 + 17.5 - 27.5 = 40, which
        // leaves 5 trimmed on the right.
        Vec2 offset;
        float width;
        // In the last case the centre of 40 is stretched to 80, so the piece's edge at 40 lands at
        // 30 + 10 * 2 = 50, where the first two lines fall together.
        Cuts columns;
        // Fractions of the sheet's width, independent of the panel's: the cap lines at 30 and 70
        // lie 20 and 60 into a piece trimmed by 10.
        Cuts u;
    };
    // An untrimmed picture of 100 by 100, with caps of 30 around a centre of 40.
    const Case cases[] = {
        {"trimmed 10 each side", {0, 0, 80, 100}, {}, 140, {10, 30, 110, 130}, {0, 0.2f, 0.6f, 0.8f}},
        // The caps shrink, and the trimmed margins stay whole.
        {"trimmed, and narrower than the caps", {0, 0, 80, 100}, {}, 30, {10, 25, 25, 40}, {0, 0.2f, 0.6f, 0.8f}},
        // The trim of 40 takes 10 of the centre, which starts at the trim's edge.
        {"trimmed into the centre", {0, 0, 55, 100}, {17.5f, 0}, 140, {50, 50, 110, 135}, {0, 0, 0.3f, 0.55f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* panel = show(Scale9Sprite::create());
        ASSERT_TRUE(panel->initWithSpriteFrame(
            SpriteFrame::createWithTexture(sheet, c.rect, false, c.offset, {100, 100}), {30, 30, 40, 40}));
        // The size is that of the untrimmed picture, not of the piece on the sheet.
        EXPECT_EQ(panel->getContentSize(), Size(100, 100));
        panel->setContentSize({c.width, 100});
        step();
        EXPECT_EQ(cutsOf(panel).first, c.columns);
        const std::span mesh = meshOf(panel);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(mesh[i].texCoords.u, c.u[i]) << i;
        panel->removeFromParent();
    }
}

TEST_F(Scale9SpriteTest, DrawsItsMeshInItsColour) {
    writeImage("panel.png", 100, 50, Color4B::WHITE);
    auto* panel = show(Scale9Sprite::create("panel.png", {}, {10, 5, 70, 20}));
    panel->setContentSize({300, 200});
    panel->setPosition(400, 400);
    panel->setColor(Color3B::RED);
    panel->setOpacity(128);
    step();

    const std::span mesh = meshOf(panel);
    ASSERT_EQ(mesh.size(), 16u);
    // Vertex 10 is the third of the third row: u is (10 + 70) / 100, and v, which counts down from
    // the top, is 5 / 50.
    EXPECT_EQ(mesh[10].texCoords, (Tex2F{0.8f, 0.1f}));
    EXPECT_EQ(mesh[0].texCoords, (Tex2F{0, 1}));
    // The colour is premultiplied: red at an opacity of 128 is stored as 128, not 255.
    EXPECT_EQ(mesh[0].colors, Color4B(128, 0, 0, 128));
    // A panel of 300 by 200 centred on (400, 400) spans 250 to 550 and 300 to 500, so the outer
    // two points lie 3 inside opposite corners and x 553 lies 3 outside.
    for (const Vec2 point : {Vec2(253, 303), Vec2(400, 400), Vec2(547, 497)})
        EXPECT_NEAR(pixelAt(point).r, 128, 2);
    EXPECT_EQ(pixelAt({553, 400}).r, 0);

    panel->setState(Scale9Sprite::State::Gray);
    step();
    // Pure red has no green, so any green here shows that the grey state took effect.
    EXPECT_GT(pixelAt({400, 400}).g, 0);

    // A new picture takes the node's tint, and keeps it when the tint stops passing to the children.
    auto* tinted = show(Scale9Sprite::create());
    // The tint is set while there is no picture yet, so it has to reach the sprite that arrives
    // later.
    tinted->setColor(Color3B::RED);
    ASSERT_TRUE(tinted->initWithFile("panel.png"));
    EXPECT_EQ(tinted->getSprite()->getDisplayedColor(), Color3B::RED);
    auto* child = Node::create();
    tinted->addChild(child);
    tinted->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::RED);
    tinted->setCascadeColorEnabled(false);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    EXPECT_EQ(tinted->getSprite()->getDisplayedColor(), Color3B::RED);

    // Without a picture it draws nothing.
    EXPECT_FALSE(panel->updateWithSprite(nullptr, {}, false, {}));
    EXPECT_EQ(panel->getSprite(), nullptr);
    step();
    EXPECT_EQ(pixelAt({400, 400}).r, 0);
}

TEST_F(Scale9SpriteTest, NewInsetsTakeThePictureAfreshAtTheSameSize) {
    writeImage("panel.png", 90, 30, Color4B::WHITE);
    auto* panel = show(Scale9Sprite::create("panel.png"));
    panel->setContentSize({300, 60});
    panel->setBlendFunc(BlendFunc::ADDITIVE);
    // New insets rebuild the picture, which drops the additive blending but keeps the stretched
    // size.
    panel->setCapInsets({10, 5, 70, 20});
    EXPECT_EQ(panel->getContentSize(), Size(300, 60));
    EXPECT_EQ(panel->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    step();
    EXPECT_EQ(cutsOf(panel), std::pair(Cuts{0, 10, 290, 300}, Cuts{0, 5, 55, 60}));

    panel->setRenderingType(Scale9Sprite::RenderingType::Simple);
    step();
    ASSERT_EQ(meshOf(panel).size(), 4u);
    EXPECT_EQ(meshOf(panel)[3].vertices, Vec3(300, 60, 0));
    panel->setRenderingType(Scale9Sprite::RenderingType::Slice);
    step();
    // Going back to slices does not bring the earlier insets back: they now cover the whole
    // picture, which leaves caps of zero width.
    EXPECT_EQ(panel->getCapInsets(), Rect(0, 0, 90, 30));
    EXPECT_EQ(cutsOf(panel), std::pair(Cuts{0, 0, 300, 300}, Cuts{0, 0, 60, 60}));
}

TEST_F(Scale9SpriteTest, TurnsARotatedFrameUpright) {
    writeImage("sheet.png", 100, 100, Color4B::WHITE);
    Texture2D* sheet = director()->getTextureCache()->addImage("sheet.png");
    auto* panel = show(Scale9Sprite::create());
    ASSERT_TRUE(
        panel->initWithSpriteFrame(SpriteFrame::createWithTexture(sheet, {10, 20, 60, 30}, true, {}, {60, 30})));
    panel->setRenderingType(Scale9Sprite::RenderingType::Simple);
    step();
    ASSERT_EQ(meshOf(panel).size(), 4u);
    // The frame of 60 by 30 lies turned on the sheet, 30 wide and 60 high from (10, 20). Its
    // bottom right corner is therefore found at the sheet's (10, 80), and its top left one at (40,
    // 20).
    EXPECT_EQ(meshOf(panel)[1].texCoords, (Tex2F{0.1f, 0.8f}));
    EXPECT_EQ(meshOf(panel)[2].texCoords, (Tex2F{0.4f, 0.2f}));
}

TEST_F(Scale9SpriteTest, SamplesANinePatchInsideItsMarkers) {
    std::vector<std::uint8_t> pixels(12 * 12 * 4, 255);
    Image image;
    ASSERT_TRUE(image.initWithRawData(pixels, 12, 12));
    Texture2D* marked = director()->getTextureCache()->addImage(&image, "marked");
    marked->addSpriteFrameCapInset(nullptr, {4, 4, 2, 2});
    auto* panel = show(Scale9Sprite::create());
    // The empty insets passed here give way to those registered on the texture.
    ASSERT_TRUE(panel->init(Sprite::createWithTexture(marked), {}, {}));
    // One pixel on each side belongs to the markers, so 12 becomes 10.
    EXPECT_EQ(panel->getContentSize(), Size(10, 10));
    EXPECT_EQ(panel->getCapInsets(), Rect(4, 4, 2, 2));
    step();
    const std::span mesh = meshOf(panel);
    ASSERT_EQ(mesh.size(), 16u);
    EXPECT_FLOAT_EQ(mesh[0].texCoords.u, 1.3f / 12);
    EXPECT_FLOAT_EQ(mesh[15].texCoords.v, 1.3f / 12);

    // A plain picture afterwards is neither cropped nor sampled off its corner.
    writeImage("plain.png", 12, 12, Color4B::WHITE);
    ASSERT_TRUE(panel->initWithFile("plain.png"));
    EXPECT_EQ(panel->getContentSize(), Size(12, 12));
    step();
    EXPECT_EQ(meshOf(panel)[0].texCoords.u, 0);
}

TEST_F(Scale9SpriteTest, WithoutItsImageItIsStillANode) {
    EXPECT_FALSE(Scale9Sprite::create(""));
    auto* panel = show(Scale9Sprite::create("missing.png"));
    EXPECT_EQ(panel->getSprite(), nullptr);
    panel->setContentSize({40, 40});
    panel->setScaleX(2);
    panel->setFlippedX(true);
    step();
    EXPECT_EQ(panel->getScaleX(), 2);
    // Mirroring is kept as a negative scale in the node, while the widget's own getters give it
    // back without the sign. The call qualified with Node below goes past the widget's override to
    // see the stored value.
    EXPECT_EQ(panel->getNodeToParentTransform().m[0], -2);
    panel->setScaleX(3);
    EXPECT_EQ(panel->Node::getScaleX(), -3);
    EXPECT_EQ(panel->getScale(), 3);
}

} // namespace
} // namespace rill::ui
