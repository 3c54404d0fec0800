/*
 * Checks the nodes that draw something of their own: clipping nodes, progress timers, draw nodes
 * and render textures. Many tests build a scene from plain blocks or a texture of four coloured
 * quarters, draw a frame and compare it with a string of sixteen cell letters, so a failure reads
 * as a small map. Where exact edges or blends matter, single pixels are read instead. Batch and
 * vertex counts taken from the renderer after a frame tell how the picture was put together.
 */
#include "engine/actions/CompoundActions.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rill {
namespace {

using test::isNear;

/// The window is four by four cells of 20 points.
class DrawingNodesTest : public test::EngineTest {
protected:
    static constexpr float kCell = 20;

    DrawingNodesTest() : EngineTest({4 * kCell, 4 * kCell}) {}

    /// Draws a frame and spells out its cells, top row first: R, G, B, W, or a point for black. The samples lie a
    /// little to the right of the centres, clear of the diagonals.
    std::string picture() {
        step();
        std::string cells;
        for (float y = 3.5f; y > 0; --y) {
            for (float x = 0.5f; x < 4; ++x) {
                const Color4B color = pixelAt({x * kCell + 3, y * kCell});
                // Red counts 1, green 2 and blue 4, so white is 7 and gives W. A mixture of two
                // colours comes out as a question mark, and a channel of 127 or less counts as
                // absent.
                cells += ".RG?B??W"[(color.r > 127) + 2 * (color.g > 127) + 4 * (color.b > 127)];
            }
            cells += y > 1 ? " " : "";
        }
        return cells;
    }

    /// `area` is in cells.
    static Sprite* block(Rect area, Color3B color = Color3B::WHITE) {
        Sprite* sprite = Sprite::createWithTexture(nullptr, {{}, area.size * kCell});
        sprite->setAnchorPoint(anchor::kBottomLeft);
        sprite->setPosition(area.origin * kCell);
        sprite->setColor(color);
        return sprite;
    }

    /// Covers the window with a texture whose four texels have these colours, top row first.
    static Sprite* quarters(std::array<Color4B, 4> colors) {
        const auto texture = makeRef<Texture2D>();
        std::vector<Color4B> texels;
        texels.reserve(80 * 80);
        // The first term picks the row of quarters and the second the column, in whole numbers: i
        // = 3250 gives 3250 / 3200 * 2 = 2 and 3250 % 80 / 40 = 1, thus colour 3, the bottom
        // right.
        for (int i = 0; i < 80 * 80; ++i)
            texels.push_back(colors[i / (80 * 40) * 2 + i % 80 / 40]);
        texture->initWithData({&texels[0].r, texels.size() * 4}, PixelFormat::RGBA8888, 80, 80);
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(anchor::kBottomLeft);
        return sprite;
    }

    static ClippingNode* clip(Node* stencil, Node* content) {
        ClippingNode* node = ClippingNode::create(stencil);
        node->addChild(content);
        return node;
    }

    ProgressTimer* showTimer(Sprite* sprite) {
        ProgressTimer* timer = show(ProgressTimer::create(sprite));
        timer->setPosition(2 * kCell, 2 * kCell);
        return timer;
    }
};

TEST_F(DrawingNodesTest, NestedClippingShowsTheIntersectionAndEndsWithItsNode) {
    // The inner shape leaves out the top row and the left column, the outer one the bottom row and
    // the right column, so red shows in the four middle cells only.
    ClippingNode* inner = clip(block({1, 0, 3, 3}), block({0, 0, 4, 4}, Color3B::RED));
    ClippingNode* outer = show(clip(block({0, 1, 3, 3}), inner));
    Sprite* early = block({0, 0, 4, 4}, Color3B::BLUE);
    // A global z-order of -1 puts blue under the red content, yet it has to stay within the outer
    // clip.
    early->setGlobalZOrder(-1);
    outer->addChild(early);
    // This cell lies outside the outer shape, so green shows there only if clipping has ended with
    // its node.
    show(block({3, 0, 1, 1}, Color3B::GREEN));
    EXPECT_EQ(picture(), "BBB. BRR. BRR. ...G");

    // Inverted, the inner node shows red where its own shape is not, still within the outer one:
    // the top row and the left column.
    inner->setInverted(true);
    EXPECT_EQ(picture(), "RRR. RBB. RBB. ...G");
    outer->setStencil(nullptr);
    EXPECT_EQ(picture(), "RRRR RBBB RBBB RBBG");
}

TEST_F(DrawingNodesTest, ClippingDeeperThanTheStencilBufferKeepsTheOuterShapes) {
    Node* content = block({0, 0, 4, 4}, Color3B::RED);
    // Every level has the same shape, so levels too deep for the stencil buffer may go unclipped
    // without changing the picture, provided the outer ones still hold.
    for (int level = 0; level < 40; ++level)
        content = clip(block({0, 0, 4, 2}), content);
    show(content);
    EXPECT_EQ(picture(), ".... .... RRRR RRRR");
}

TEST_F(DrawingNodesTest, EachClippingNodeHasItsOwnAlphaThreshold) {
    const auto stencil = [] { return quarters({{{9, 9, 9, 0}, {9, 9, 9, 100}, {9, 9, 9, 200}, {9, 9, 9, 255}}}); };
    ClippingNode* hole = show(clip(stencil(), LayerColor::create(Color4B::BLUE)));
    // By default alpha is not looked at, so the whole sprite counts as shape, even where it is
    // clear.
    EXPECT_EQ(picture(), "BBBB BBBB BBBB BBBB");

    // A threshold of 0 keeps the texels with alpha above 0, and inverting leaves the clear top
    // left quarter. For the red node 0.5 lies between 100 / 255 and 200 / 255, so the bottom half
    // passes.
    hole->setAlphaThreshold(0);
    hole->setInverted(true);
    show(clip(stencil(), LayerColor::create(Color4B::RED)))->setAlphaThreshold(0.5f);
    EXPECT_EQ(picture(), "BB.. BB.. RRRR RRRR");
}

TEST_F(DrawingNodesTest, TheStencilRunsWhileItsNodeDoes) {
    const RefPtr<Node> first = Node::create();
    const RefPtr<Node> second = Node::create();
    ClippingNode* node = show(ClippingNode::create(first));
    EXPECT_TRUE(first->isRunning());
    // No frame is run, so the delay cannot end by itself; the change of stencil has to take it
    // away.
    first->runAction(DelayTime::create(9));
    node->setStencil(second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(first->getNumberOfRunningActions(), 0U);
    EXPECT_TRUE(second->isRunning());
    node->removeFromParent();
    EXPECT_FALSE(second->isRunning());
}

TEST_F(DrawingNodesTest, ARadialTimerSweepsFromTwelveOClock) {
    ProgressTimer* timer = showTimer(quarters({Color4B::RED, Color4B::GREEN, Color4B::BLUE, Color4B::WHITE}));
    // At 94 percent the hand stands at 338.4 degrees clockwise. The sample in the second cell of
    // the top row lies 7 left of and 30 above the centre, at about 347 degrees, and is still
    // black, while the one below it, at about 325, is covered. 250 and -5 show that values are
    // clamped to 0 and 100.
    const std::tuple<float, bool, std::string_view> cases[] = {
        {8, false, "..G. .... .... ...."},  {25, false, "..GG ..GG .... ...."}, {50, false, "..GG ..GG ..WW ..WW"},
        {75, false, "..GG ..GG BBWW BBWW"}, {94, false, "R.GG RRGG BBWW BBWW"}, {250, false, "RRGG RRGG BBWW BBWW"},
        {25, true, "RR.. RR.. .... ...."},  {75, true, "RR.. RR.. BBWW BBWW"},  {-5, false, ".... .... .... ...."},
    };
    for (const auto& [percentage, reverse, expected] : cases) {
        timer->setReverseDirection(reverse);
        timer->setPercentage(percentage);
        EXPECT_EQ(picture(), expected) << percentage;
    }

    // A hand that ends right on a corner: the corner is drawn once, and the other before it.
    timer->setReverseDirection(false);
    // The fan has the centre, the top middle and each corner up to the hand: 12.5 percent ends on
    // the first corner and makes 3, 37.5 on the second and makes 4. A full turn has all four
    // corners and the top middle again, 7. Zero still draws a fan of 3, but one without area.
    for (const auto& [percentage, vertices] : {std::pair{12.5f, 3U}, {37.5f, 4U}, {0.0f, 3U}, {100.0f, 7U}}) {
        timer->setPercentage(percentage);
        step();
        EXPECT_EQ(director()->getRenderer()->getDrawnVertices(), vertices) << percentage;
        EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 1U) << "one fan";
    }
}

TEST_F(DrawingNodesTest, ABarGrowsFromItsMidpointAndStaysInsideTheSprite) {
    ProgressTimer* timer = showTimer(quarters({Color4B::RED, Color4B::GREEN, Color4B::BLUE, Color4B::WHITE}));
    timer->setType(ProgressTimer::Type::Bar);
    // The third case would reach from 0.525 to 1.275 of the height around its midpoint of 0.9, so
    // it is pushed down to 0.25 to 1 and leaves the bottom row empty. In the fourth the middle
    // half is the part left out.
    const std::tuple<Vec2, Vec2, float, bool, std::string_view> cases[] = {
        {{0, 0}, {1, 0}, 75, false, "RRG. RRG. BBW. BBW."},
        {{0.5, 0.5}, {1, 1}, 50, false, ".... .RG. .BW. ...."},
        {{0.5, 0.9}, {0, 1}, 75, false, "RRGG RRGG BBWW ...."},
        {{0.5, 0.5}, {1, 0}, 50, true, "R..G R..G B..W B..W"},
    };
    for (const auto& [midpoint, rate, percentage, reverse, expected] : cases) {
        timer->setMidpoint(midpoint);
        timer->setBarChangeRate(rate);
        timer->setReverseDirection(reverse);
        timer->setPercentage(percentage);
        EXPECT_EQ(picture(), expected);
        // A reversed bar is two strips, one either side.
        const Renderer* renderer = director()->getRenderer();
        EXPECT_EQ(renderer->getDrawnBatches(), reverse ? 2U : 1U);
        EXPECT_EQ(renderer->getDrawnVertices(), reverse ? 8U : 4U);
    }

    timer->setColor(Color3B::GREEN);
    EXPECT_EQ(picture(), "...G ...G ...G ...G");
    timer->setReverseDirection(false);
    // The frame is marked as rotated, so the quarters show turned a quarter anticlockwise: green
    // moves from top right to top left.
    timer->getSprite()->setTextureRect({0, 0, 80, 80}, true, {80, 80});
    timer->setColor(Color3B::WHITE);
    timer->setPercentage(100);
    EXPECT_EQ(picture(), "GGWW GGWW RRBB RRBB") << "a frame that lies turned in its sheet";
    timer->setSprite(nullptr);
    timer->setOpacity(9);
    EXPECT_EQ(picture(), ".... .... .... ....");
}

TEST_F(DrawingNodesTest, ShapesAreRoundWhereTheyShouldBe) {
    DrawNode* shapes = show(DrawNode::create());
    shapes->drawDot({15, 65}, 10, Color4F::RED);
    shapes->drawSegment({45, 65}, {65, 65}, 10, {0, 1, 0, 0.5f});
    const std::array<Vec2, 4> square{{{10, 10}, {30, 10}, {30, 30}, {10, 30}}};
    shapes->drawPolygon(square.data(), 4, Color4F::BLUE, 4, Color4F::WHITE);
    shapes->drawLine({40, 30}, {80, 30}, Color4F::YELLOW);
    shapes->drawPoint({60, 10}, 6, Color4F::MAGENTA);
    step();

    const Color4B halfGreen{0, 127, 0, 255};
    // Points 8 off in both directions tell round from square: they are 11.3 from the centre,
    // outside the radius of 10, where 8 along one axis is inside. The border reaches 4 to both
    // sides of the edge at 30, so 27 is white and 35 is not, and (7, 7) shows that its corners are
    // filled out.
    const std::pair<Vec2, Color4B> samples[] = {
        {{15, 73}, Color4B::RED},    {{23, 73}, Color4B::BLACK},  {{55, 73}, halfGreen},
        {{73, 65}, halfGreen},       {{37, 65}, halfGreen},       {{73, 73}, Color4B::BLACK},
        {{20, 20}, Color4B::BLUE},   {{7, 7}, Color4B::WHITE},    {{20, 27}, Color4B::WHITE},
        {{20, 35}, Color4B::BLACK},  {{60, 30}, Color4B::YELLOW}, {{60, 33}, Color4B::BLACK},
        {{58, 8}, Color4B::MAGENTA},
    };
    for (const auto& [point, color] : samples)
        EXPECT_TRUE(isNear(pixelAt(point), color)) << point.x << ", " << point.y;
    // In order: dot, segment, bordered square, line and point. The square takes 6 for its two
    // triangles and 24 for its border.
    EXPECT_EQ(director()->getRenderer()->getDrawnVertices(), 6U + 18 + 30 + 2 + 1);

    shapes->clear();
    shapes->drawDot({10, 10}, 10, Color4F::GREEN);
    EXPECT_EQ(picture(), ".... .... .... G...");
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 1U);
}

TEST_F(DrawingNodesTest, EachShapeAddsItsVerticesAndTheBuffersGrowByDoubling) {
    DrawNode* shapes = show(DrawNode::create());
    step();
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 0U) << "a node with no shapes adds no command";

    const Vec2 square[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    const struct {
        const char* shape;
        std::function<void()> add;
        std::size_t vertices;
    } cases[] = {
        {"square without a border", [&] { shapes->drawPolygon(square, 4, Color4F::BLUE, 0, Color4F::WHITE); }, 6},
        {"square with a border", [&] { shapes->drawPolygon(square, 4, Color4F::BLUE, 2, Color4F::WHITE); }, 30},
        {"clear border",
         [&] {
             // A border that is fully clear is not built at all, hence 6 vertices and not 30.
             shapes->drawPolygon(square, 4, Color4F::BLUE, 2, {1, 1, 1, 0});
         },
         6},
        {"segment",
         [&] {
             shapes->drawSegment({1, 1}, {5, 1}, 1, Color4F::RED);
         },
         18},
        {"dot",
         [&] {
             shapes->drawDot({1, 1}, 1, Color4F::RED);
         },
         6},
        {"line",
         [&] {
             shapes->drawLine({1, 1}, {5, 1}, Color4F::RED);
         },
         2},
        {"600 dots",
         [&] {
             for (int i = 0; i < 100; ++i)
                 shapes->drawDot({40, 40}, 2, Color4F::RED);
         },
         600},
    };
    for (const auto& [shape, add, vertices] : cases) {
        // Cleared each time, so that the counts belong to one case alone.
        shapes->clear();
        add();
        step();
        EXPECT_EQ(director()->getRenderer()->getDrawnVertices(), vertices) << shape;
        EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 1U) << shape;
    }
    EXPECT_TRUE(isNear(pixelAt({40, 40}), Color4B::RED)) << "the grown buffer is uploaded whole";

    // A segment that starts where it ends has no direction, and shows nothing.
    shapes->clear();
    shapes->drawSegment({40, 40}, {40, 40}, 10, Color4F::RED);
    step();
    EXPECT_TRUE(isNear(pixelAt({40, 40}), Color4B::BLACK));
    EXPECT_TRUE(isNear(pixelAt({45, 40}), Color4B::BLACK));
}

TEST_F(DrawingNodesTest, ACanvasKeepsEachPassAndShowsUpright) {
    RenderTexture* canvas = show(RenderTexture::create(40, 40));
    // The canvas covers the upper right quarter of the window, so its cells (0, 1) and (1, 0) are
    // the window's (2, 3) and (3, 2).
    canvas->setPosition(60, 60);
    canvas->beginWithClear(0, 0, 1, 1);
    Sprite* early = block({0, 1, 1, 1}, Color3B::RED);
    // The order of -1 may count only within the canvas's pass; sorted against the whole frame, the
    // red block would be drawn before the clear and lost.
    early->setGlobalZOrder(-1);
    early->visit();
    canvas->end();
    canvas->begin();
    Sprite* veil = block({1, 0, 1, 1}, Color3B::GREEN);
    veil->setOpacity(100);
    veil->visit();
    canvas->end();
    show(block({0, 0, 1, 1}));

    EXPECT_EQ(picture(), "..RB ..BB .... W...");
    // A further frame must not repeat the passes. Green at opacity 100 over blue gives 0, 100,
    // 155; a second coat would lift green to about 161.
    step();
    EXPECT_TRUE(isNear(Color4B(Color3B(pixelAt({70, 50}))), {0, 100, 155, 255})) << "drawn exactly once";

    // Read back upright, or with GL's bottom row first; the top left quarter is red.
    const RefPtr<Image> upright = canvas->newImage();
    const RefPtr<Image> asRead = canvas->newImage(false);
    const auto redAtLeft = [](const RefPtr<Image>& image, std::size_t row) { return image->getData()[row * 40 * 4]; };
    EXPECT_EQ(redAtLeft(upright, 0), 255);
    EXPECT_EQ(redAtLeft(upright, 39), 0);
    EXPECT_EQ(redAtLeft(asRead, 0), 0);
    EXPECT_EQ(redAtLeft(asRead, 39), 255);

    // A clear leaves GL's clear values as it found them.
    glClearStencil(3);
    // The 3 differs from GL's default of 0 and from the 7 used for this clear, so finding it again
    // proves that it was put back.
    canvas->clearStencil(7);
    GLint stencil = 0;
    glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &stencil);
    EXPECT_EQ(stencil, 3);
    glClearStencil(0);

    // Only the buffers named are cleared.
    canvas->beginWithClear(1, 0, 0, 1, 0, 0, GL_DEPTH_BUFFER_BIT);
    canvas->end();
    EXPECT_EQ(picture(), "..RB ..BB .... W...");
    canvas->beginWithClear(1, 0, 0, 1, 0, 0, GL_COLOR_BUFFER_BIT);
    canvas->end();
    EXPECT_EQ(picture(), "..RR ..RR .... W...");
}

// The shorter clears name the colour, then the depth too, then the stencil as well, through the full one.
TEST_F(DrawingNodesTest, EachShorterClearNamesItsBuffersThroughTheFullOne) {
    struct Canvas : RenderTexture {
        using RenderTexture::beginWithClear;
        // The using declaration is needed because this override would otherwise hide the shorter
        // forms.
        void beginWithClear(float r, float g, float b, float a, float depth, int stencil,
                            std::uint32_t flags) override {
            seen.emplace_back(depth, stencil, flags);
            RenderTexture::beginWithClear(r, g, b, a, depth, stencil, flags);
        }
        std::vector<std::tuple<float, int, std::uint32_t>> seen;
    };
    const auto canvas = makeRef<Canvas>();
    ASSERT_TRUE(canvas->initWithWidthAndHeight(8, 8, PixelFormat::RGBA8888, 0));
    canvas->beginWithClear(1, 0, 0, 1);
    canvas->end();
    canvas->beginWithClear(1, 0, 0, 1, 0.5f);
    canvas->end();
    canvas->beginWithClear(1, 0, 0, 1, 0.25f, 3);
    canvas->end();
    step();
    // 0x4000 is GL's colour bit, 0x100 depth and 0x400 stencil, so the mask grows by one buffer
    // each time.
    EXPECT_EQ(canvas->seen, (std::vector<std::tuple<float, int, std::uint32_t>>{
                                {0.0f, 0, 0x4000}, {0.5f, 0, 0x4100}, {0.25f, 3, 0x4500}}));
}

TEST_F(DrawingNodesTest, AutoDrawRedrawsTheChildrenAndCanClipThem) {
    const auto made = makeRef<RenderTexture>();
    ASSERT_TRUE(made->initWithWidthAndHeight(40, 40, PixelFormat::RGBA8888, RenderTexture::kDepth24Stencil8));
    RenderTexture* canvas = show(made.get());
    canvas->getSprite()->setPosition(60, 20);
    Sprite* stencil = block({0, 0, 1, 1});
    canvas->addChild(clip(stencil, block({0, 0, 2, 2}, Color3B::RED)));
    // The children are drawn into the canvas and not the window, so without auto draw they show
    // nowhere.
    EXPECT_EQ(picture(), ".... .... .... ....");

    // Each frame clears as the canvas was last cleared.
    canvas->beginWithClear(0, 0, 1, 1);
    canvas->end();
    canvas->setAutoDraw(true);
    step();
    // The stencil moves between two frames. Red shows only at the new place, so the canvas was
    // cleared to blue before the second drawing.
    stencil->setPosition(kCell, kCell);
    step();
    EXPECT_EQ(picture(), ".... .... ..BR ..BB");
}

TEST_F(DrawingNodesTest, ACanvasLargerThanTheWindowIsSavedThoughNobodyHoldsIt) {
    std::string savedPath;
    // In the 200 by 100 canvas this block covers columns 180 to 199 and, counted from the top,
    // rows 0 to 19. All of that lies beyond the 80 by 80 window, so a viewport left at the
    // window's size would lose it.
    Sprite* corner = block({9, 4, 1, 1}, Color3B::RED);
    {
        // The canvas goes out of scope before the frame that draws and saves it, so what is queued
        // has to keep it alive until then.
        const auto canvas = makeRef<RenderTexture>();
        ASSERT_TRUE(canvas->initWithWidthAndHeight(200, 100, PixelFormat::RGBA8888, 0));
        canvas->begin();
        corner->visit();
        canvas->end();
        canvas->saveToFile("Corner.PNG", true, [&](RenderTexture*, const std::string& path) { savedPath = path; });
    }
    director()->stepFrame(kFrame, FrameOutput::Blind);
    EXPECT_EQ(savedPath, writable().path("Corner.PNG"));

    Image image;
    ASSERT_TRUE(image.initWithImageFile(savedPath));
    ASSERT_EQ(image.getDataLen(), 200U * 100 * 4);
    const auto texel = [&](std::size_t x, std::size_t row) { return image.getData().subspan((row * 200 + x) * 4, 4); };
    EXPECT_THAT(texel(199, 0), testing::ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(texel(180, 19), testing::ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(texel(179, 19), testing::Each(0));
    EXPECT_THAT(texel(180, 20), testing::Each(0));
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, 10, PixelFormat::A8), nullptr) << "a frame buffer that cannot be drawn into";
}

} // namespace
} // namespace rill
