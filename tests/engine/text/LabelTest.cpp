/*
 * Shows labels in a 400 by 400 view and judges them by the pixels read back along a row, and
 * checks what pixels can't tell through sizes, letter sprites, shader programs and atlas quads.
 * The fixture turns a row into a short string of colour runs or into a count of lit pixels; both
 * run a frame first, so a test changes a label and then simply asks again. Expected positions and
 * widths are usually derived from a measurement of the plain label taken earlier in the same test,
 * which keeps them free of the font's exact metrics. The later tests turn to system fonts,
 * character maps and LabelAtlas, which cut fixed cells from an image.
 */
#include "engine/text/Label.h"

#include "engine/core/StringUtils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/ScopedListener.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/renderer/TextureCache.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/FontAtlasCache.h"
#include "engine/text/LabelAtlas.h"
#include "tests/support/EngineFonts.h"
#include "tests/support/EngineTest.h"

namespace rill {
namespace {

using test::isNear;

class LabelTest : public test::EngineTest {
protected:
    // The middle of the 400 by 400 view. Its y is also the row that both scans read by default, so
    // a label placed here is crossed by them.
    static constexpr Vec2 kCentre{200, 200};

    // The scans below run x from 0 to 399, so they have to change along with this width.
    LabelTest() : EngineTest(Size(400, 400)) {}

    /// Its first letter is a thick upright bar.
    Label* showBar(std::string_view text = "I") {
        // At size 120 the strokes are wide enough to leave pure, unblended pixels in their middle,
        // which the palette match needs.
        Label* label = show(Label::createWithTTF(text, test::kFontFile, 120));
        label->setPosition(kCentre);
        return label;
    }

    /// The pure colours met along a row, from left to right, each run as one letter.
    std::string coloursAlong(float y = kCentre.y) {
        // Changes made to a label since the last frame reach the pixels only with a new one.
        step();
        constexpr std::pair<char, Color4B> kPalette[] = {{'w', Color4B::WHITE},
                                                         {'r', Color4B::RED},
                                                         {'g', Color4B::GREEN},
                                                         {'b', Color4B::BLUE},
                                                         {'.', Color4B::BLACK}};
        // A white bar on black reads ".w.", and a row with nothing on it reads ".". Blended pixels
        // at an edge match no entry and are skipped, so two runs of the same colour with only
        // blended pixels between them read as one.
        std::string runs;
        for (int x = 0; x < 400; ++x) {
            // The alpha read back is replaced by 255 in the comparison, so only red, green and
            // blue decide the match.
            const Color4B pixel = pixelAt(Vec2(x, y));
            for (const auto& [name, colour] : kPalette)
                if (isNear({pixel.r, pixel.g, pixel.b, 255}, colour) && !runs.ends_with(name))
                    runs += name;
        }
        return runs;
    }

    // Counts every pixel that is not exactly black, blended edges included. Since an edge may fall
    // between pixels, widths derived from this count are compared with a tolerance of 1.
    int countLitAlong(float y = kCentre.y) {
        step();
        int count = 0;
        for (int x = 0; x < 400; ++x)
            count += Color3B(pixelAt(Vec2(x, y))) != Color3B::BLACK;
        return count;
    }
};

TEST_F(LabelTest, DrawsEachEffectInItsPlace) {
    Label* label = showBar();
    label->setTextColor(Color4B::GREEN);
    EXPECT_EQ(coloursAlong(), ".g.");
    // The width of the bare bar, against which the outline and the glow are measured.
    const int plain = countLitAlong();

    // An outline of 6 adds 6 pixels on the left and 6 on the right, hence 12 over the plain width.
    label->enableOutline(Color4B::RED, 6);
    EXPECT_EQ(coloursAlong(), ".rgr.");
    EXPECT_NEAR(countLitAlong(), plain + 12, 1);
    // The shadow lies beneath the outlined bar and is moved 10 to the right, so blue shows only
    // past the right edge of the outline.
    label->enableShadow(Color4B::BLUE, {10, 0});
    EXPECT_EQ(coloursAlong(), ".rgrb.");

    // Without an argument this takes away the outline and the shadow together.
    label->disableEffect();
    EXPECT_EQ(coloursAlong(), ".g.");
    // The glow is checked by width alone, as its blended pixels need not match a pure colour.
    label->enableGlow(Color4B::RED);
    EXPECT_GT(countLitAlong(), plain + 2);
    label->enableUnderline();
    EXPECT_EQ(coloursAlong(label->getBoundingBox().getMinY()), ".g.");
}

// An underline keeps to the colour of its text, and one taken away with the label's children can be asked for again.
TEST_F(LabelTest, AnUnderlineFollowsTheTextColourAndComesBackOnceTakenAway) {
    Label* label = showBar();
    label->enableUnderline();
    // The bottom of the box, where the underline lies. It can be kept for the whole test because
    // neither the colour nor the underline moves the box.
    const float y = label->getBoundingBox().getMinY();
    EXPECT_EQ(coloursAlong(y), ".w.");
    label->setTextColor(Color4B::RED);
    EXPECT_EQ(coloursAlong(y), ".r.");
    // The underline is drawn by a child of the label, so it goes with the children. The label must
    // notice this, or the next enableUnderline would take it for still present and draw nothing.
    label->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(coloursAlong(y), ".");
    label->enableUnderline();
    EXPECT_EQ(coloursAlong(y), ".r.");
}

TEST_F(LabelTest, AShadowFollowsItsLabelItsParentAndItsOffset) {
    Node* holder = show(Node::create());
    Label* label = Label::createWithTTF("I", test::kFontFile, 120);
    holder->addChild(label);
    label->setPosition(kCentre);
    label->setTextColor(Color4B::GREEN);
    label->enableShadow(Color4B::BLUE, {10, 0});
    // Gives the x of the rightmost blue pixel, or -1 if there is none. The shadow is offset to the
    // right, so its right edge is the part that the green letter leaves uncovered.
    const auto blueEdge = [this] {
        step();
        for (int x = 399; x >= 0; --x)
            if (isNear(pixelAt(Vec2(x, kCentre.y)), Color4B::BLUE))
                return x;
        return -1;
    };
    const int first = blueEdge();
    // A result of -1 would make the sums below meaningless, so the test stops here.
    ASSERT_GE(first, 0);
    EXPECT_EQ(blueEdge(), first) << "a frame that moves nothing keeps it";
    // The moves add up: the parent takes the edge to first - 40, the label's 20 brings it to first
    // - 20, and the offset growing from 10 to 30 brings it back to first. A shadow that missed one
    // of them would be off by at least 20.
    holder->setPosition(-40, 0);
    EXPECT_NEAR(blueEdge(), first - 40, 1) << "with the parent";
    label->setPositionX(kCentre.x + 20);
    EXPECT_NEAR(blueEdge(), first - 20, 1) << "with the label";
    label->enableShadow(Color4B::BLUE, {30, 0});
    EXPECT_NEAR(blueEdge(), first, 1) << "to its new offset";
}

TEST_F(LabelTest, ALabelOutOfViewShowsOnceItsTextOrItsPlaceBringsItIn) {
    Label* label = showBar();
    label->setPosition(-150, kCentre.y);
    EXPECT_EQ(countLitAlong(), 0);
    // The second frame has no change to react to, so it covers a label that reuses what it found
    // out about its visibility in the frame before.
    EXPECT_EQ(countLitAlong(), 0) << "and stays out while nothing changes";
    // Sixteen bars are wide enough to cross x = 0 from a position of -150, though the label itself
    // has not moved. Visibility must therefore be worked out anew when the size changes, not only
    // when the position does.
    label->setString(std::string(16, 'I'));
    EXPECT_GT(countLitAlong(), 0) << "a longer text reaches into view";
    label->setString("I");
    EXPECT_EQ(countLitAlong(), 0);
    label->setPosition(kCentre);
    EXPECT_GT(countLitAlong(), 0) << "a move brings it in";
}

TEST_F(LabelTest, AnOutlineNeverCoversTheNextLettersBody) {
    Label* label = showBar("II");
    step();
    // Red and black both have no green, so the green channel alone picks out the white bodies,
    // with blended edges counted from half brightness. It runs no frame of its own: the first
    // count relies on the step above, the second on the one inside coloursAlong.
    const auto countWhite = [this] {
        int count = 0;
        for (int x = 0; x < 400; ++x)
            count += pixelAt(Vec2(x, kCentre.y)).g > 127;
        return count;
    };
    const int plain = countWhite();
    // An outline of 30 is wider than the gap between the two bars, so the outline of one letter
    // reaches over the body of the other. The white count stays as it was only if the bodies end
    // up on top of both outlines.
    label->enableOutline(Color4B::RED, 30);
    EXPECT_EQ(coloursAlong(), ".rwrwr.");
    EXPECT_NEAR(countWhite(), plain, 2);
}

TEST_F(LabelTest, AThickOutlineLeavesNoPinholeInACounter) {
    Label* label = showBar("8");
    label->enableOutline(Color4B::RED, 20);
    // These rows pass through the two counters of the 8. The outline fills them, so black is left
    // only to the left and right of the figure, which makes two runs; a hole would add a third.
    for (const float y : {170.0f, 175.0f, 205.0f, 210.0f}) {
        const std::string runs = coloursAlong(y);
        EXPECT_EQ(std::count(runs.begin(), runs.end(), '.'), 2) << runs;
    }
}

TEST_F(LabelTest, LetterSpritesColourAndHideTheirLettersAcrossChangesOfFont) {
    Label* label = showBar("III\n");
    // A letter's sprite is made once and handed out again, so that settings made on it last.
    EXPECT_EQ(label->getLetter(1), label->getLetter(1));
    // -1 lies before the text, 3 is the line break, which has no glyph, and 4 lies past the end.
    for (const int index : {-1, 3, 4})
        EXPECT_FALSE(label->getLetter(index));
    label->getLetter(0)->setColor(Color3B::RED);
    label->getLetter(1)->setOpacity(0);
    label->getLetter(2)->setColor(Color3B::BLUE);
    // The text loses only its line break. The sprites keep their index, and with it their colour
    // and opacity, so the middle letter stays hidden and the row reads red, then blue.
    label->setString("III");
    EXPECT_EQ(coloursAlong(), ".r.b.");

    // Another size means another font atlas. The red of letter 0 must survive the change, while
    // letter 2 is now hidden through its visibility instead of its opacity.
    label->setTTFConfig({std::string(test::kFontFile), 80});
    label->getLetter(2)->setVisible(false);
    EXPECT_EQ(coloursAlong(), ".r.");
    // Letters 1 and 2 no longer exist, so their sprites must leave the children; only the one for
    // letter 0 remains.
    label->setString("I");
    step();
    EXPECT_EQ(label->getChildrenCount(), 1u);

    // A space is a letter, but one without a picture.
    label->setString("I I");
    const Texture2D* page = label->getFontAtlas()->getTexture(0);
    EXPECT_EQ(label->getLetter(0)->getTexture(), page);
    ASSERT_TRUE(label->getLetter(1));
    EXPECT_NE(label->getLetter(1)->getTexture(), page);
    // Laid out again, it takes the page of its glyph all the same.
    label->setString("I I ");
    EXPECT_EQ(label->getLetter(1)->getTexture(), page);
}

// A letter takes the label's opacity once, whether it comes from the label's parent or from the label itself.
TEST_F(LabelTest, ALetterShowsTheOpacityOfItsTranslucentLabelOnce) {
    Node* parent = show(Node::create());
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    Label* label = Label::createWithTTF("II", test::kFontFile, 120);
    parent->addChild(label);
    // The label shows 200 * 128 / 255, about 100. The letter's own opacity stays 255, so it must
    // show the same value; taking the label's opacity in a second time would make it fainter.
    label->setOpacity(200);
    Sprite* letter = label->getLetter(0);
    EXPECT_EQ(letter->getOpacity(), 255);
    EXPECT_EQ(letter->getDisplayedOpacity(), label->getDisplayedOpacity());
    // Both values change after the sprite was made, and the parent's comes last, so it has to
    // reach the letter through the label: 50 at a parent of 255 stays 50.
    label->setOpacity(50);
    parent->setOpacity(255);
    EXPECT_EQ(letter->getDisplayedOpacity(), 50);
}

TEST_F(LabelTest, RebuildsItsFontAfterAPurge) {
    Label* label = showBar();
    label->getLetter(0)->setColor(Color3B::RED);
    FontAtlas* atlas = label->getFontAtlas();
    // The second purge finds the label already without its font and must do no harm.
    for (int i = 0; i < 2; ++i)
        director()->getEventDispatcher()->dispatchCustomEvent(FontAtlas::CMD_PURGE_FONTATLAS, atlas);
    EXPECT_EQ(coloursAlong(), ".");
    // A listener of priority 1 hears the reset before the label rebuilds its font.
    bool heardBeforeRebuild = false;
    // The listener is held by a local object and captures local variables, so it must not outlive
    // this test.
    const ScopedListener early(
        EventListenerCustom::create(FontAtlas::CMD_RESET_FONTATLAS,
                                    [&](EventCustom*) { heardBeforeRebuild = !label->getFontAtlas(); }),
        1);
    director()->getEventDispatcher()->dispatchCustomEvent(FontAtlas::CMD_RESET_FONTATLAS, atlas);
    EXPECT_TRUE(heardBeforeRebuild);
    // The red was set on a letter sprite before the purge and has to be carried over to the
    // rebuilt font.
    EXPECT_EQ(coloursAlong(), ".r.");
    // Without its font the label measures nothing.
    director()->getEventDispatcher()->dispatchCustomEvent(FontAtlas::CMD_PURGE_FONTATLAS, label->getFontAtlas());
    label->setString("another text");
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
}

TEST_F(LabelTest, ShrinksToFitAndGrowsBackInALargerBox) {
    Label* label = Label::createWithTTF("Feed the fish every day", test::kFontFile, 40, {150, 60});
    label->setOverflow(Label::Overflow::Shrink);
    EXPECT_EQ(label->getContentSize(), Size(150, 60));
    const float size = label->getRenderingFontSize();
    EXPECT_LE(label->getStringNumLines() * label->getLineHeight(), 60);
    // Shows that the size found is not needlessly small: the same text 2 larger, wrapped at the
    // same width but free in height, would already be taller than 60.
    EXPECT_GT(Label::createWithTTF(label->getString(), test::kFontFile, size + 2, {150, 0})->getContentSize().height,
              60);

    // On a single line the whole text must fit a width of 150, which takes a smaller size than
    // several lines did.
    label->enableWrap(false);
    EXPECT_EQ(label->getStringNumLines(), 1);
    EXPECT_LT(label->getRenderingFontSize(), size);
    // The rendering size is the one the last layout settled on, so the label is laid out before it
    // is read. In a box of 900 by 100 the text fits at 40 and grows no further than that.
    label->setDimensions(900, 100);
    label->updateContent();
    EXPECT_EQ(label->getRenderingFontSize(), 40);
    label->setDimensions(0.5f, 0.5f);
    label->updateContent();
    EXPECT_EQ(label->getRenderingFontSize(), 0) << "a text that fits at no size is made at 0";
    EXPECT_EQ(label->getString(), "Feed the fish every day");

    // A letter wider than the box is dropped rather than shrunk for.
    label->setString("W");
    label->setDimensions(10, 100);
    label->updateContent();
    EXPECT_EQ(label->getRenderingFontSize(), 40);
}

// Leaving the shrinking mode grows a shrunk label back to the size asked for at once, before it is laid out again.
TEST_F(LabelTest, AShrunkLabelGrowsBackWhenItLeavesTheMode) {
    for (const Label::Overflow overflow : {Label::Overflow::None, Label::Overflow::Clamp}) {
        Label* label = Label::createWithTTF("Feed the fish every day", test::kFontFile, 40, {150, 60});
        label->setOverflow(Label::Overflow::Shrink);
        label->updateContent();
        // Makes sure that the label really shrank, by a clear margin, since otherwise the check
        // for 40 below would prove nothing.
        ASSERT_LT(label->getRenderingFontSize(), 39);
        label->setOverflow(overflow);
        EXPECT_EQ(label->getRenderingFontSize(), 40);
    }
}

TEST_F(LabelTest, AnEmptyLabelDrawsNothingButFollowsItsParent) {
    Node* parent = show(Node::create());
    Label* label = Label::createWithTTF("I", test::kFontFile, 120);
    parent->addChild(label);
    // Draws the letter once, so that emptying the label has to take away something that was shown.
    step();
    label->setString("");
    // The parent moves while the label is empty. The label stays at its parent's origin, so its
    // new letter must appear at the centre, which it does only if the move was not lost.
    parent->setPosition(kCentre);
    EXPECT_EQ(coloursAlong(), ".");
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    label->setString("I");
    EXPECT_EQ(coloursAlong(), ".w.");
}

TEST_F(LabelTest, AMissingFontGivesNoLabelAndABrokenOneAnEmptyLabel) {
    // A file that does not exist yields a null label. One that exists but holds no font yields a
    // label whose text is empty, so callers get an object in that case.
    EXPECT_FALSE(Label::createWithTTF("a", "/no/such.ttf", 20));
    EXPECT_FALSE(Label::createWithBMFont("/no/such.fnt", "a"));
    EXPECT_EQ(Label::createWithTTF("a", resources().write("broken.ttf", "no font"), 20)->getString(), "");
}

TEST_F(LabelTest, TakesItsAlignmentWhenMadeAndKeepsItThroughAnotherFont) {
    Label* label = Label::createWithTTF("a", test::kFontFile, 20, {}, TextHAlignment::RIGHT);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::RIGHT);
    // A second initialisation takes over the new text but leaves the alignment set by the first.
    label->initWithTTF("b", test::kFontFile, 30, {}, TextHAlignment::CENTER);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::RIGHT);
    EXPECT_EQ(label->getString(), "b");
}

TEST_F(LabelTest, SetsASystemFontWithOutlineAndShadow) {
    Label* label = show(Label::create());
    label->setPosition(kCentre);
    // The stroke of 10 shows red on both sides of the white bar, and the shadow moved by 10 shows
    // blue past the right one.
    label->setFontDefinition(
        {.fontName = std::string(test::kFontFile), .fontSize = 120, .stroke = {true, Color3B::RED, 255, 10}});
    label->setString("I");
    label->enableShadow(Color4B::BLUE, {10, 0});
    EXPECT_EQ(coloursAlong(), ".rwrb.");
    // With a system font the label has no sprites for single letters, so even a valid index gives
    // null.
    EXPECT_FALSE(label->getLetter(0));
    // The line break at the end starts no third line.
    label->setString("a\nb\n");
    EXPECT_EQ(label->getStringNumLines(), 2);
}

TEST_F(LabelTest, EachEffectDrawsWithItsProgramAndBoldAddsItsKerningOnce) {
    // Names the program a label draws with by comparing it with the cached program of each key,
    // and gives "?" if none of them is in use.
    const auto programOf = [](const Label& label) {
        for (const std::string_view key :
             {"ShaderLabelNormal", "ShaderLabelOutline", "ShaderLabelDFNormal", "ShaderLabelDFGlow",
              "ShaderPositionTextureColor", "ShaderPositionTextureColor_noMVP"})
            if (label.getGLProgram() == GLProgramCache::getInstance()->getGLProgram(key))
                return std::string(key);
        return std::string("?");
    };
    Label* label = showBar();
    EXPECT_EQ(programOf(*label), "ShaderLabelNormal");
    label->enableShadow(Color4B::BLUE, {4, 0});
    EXPECT_EQ(programOf(*label), "ShaderLabelNormal");
    label->enableOutline(Color4B::RED, 3);
    EXPECT_EQ(programOf(*label), "ShaderLabelOutline");
    // Glow takes precedence over the outline and moves the label to a distance field font. Taking
    // only the glow away leaves that font in place, hence the DF program after it.
    label->enableGlow(Color4B::GREEN);
    EXPECT_EQ(programOf(*label), "ShaderLabelDFGlow");
    label->disableEffect(LabelEffect::Glow);
    EXPECT_EQ(programOf(*label), "ShaderLabelDFNormal");
    label->disableEffect();
    // Here the outline is the last effect set, so its removal must also put the outline size in
    // the font's configuration back to 0.
    label->enableOutline(Color4B::RED, 3);
    label->disableEffect();
    EXPECT_EQ(programOf(*label), "ShaderLabelNormal");
    EXPECT_EQ(label->getTTFConfig().outlineSize, 0);

    // Asking twice must add the kerning of 1 once, and taking bold away twice must not bring it to
    // -1.
    label->enableBold();
    label->enableBold();
    EXPECT_EQ(label->getAdditionalKerning(), 1);
    label->disableEffect(LabelEffect::Bold);
    label->disableEffect(LabelEffect::Bold);
    EXPECT_EQ(label->getAdditionalKerning(), 0);

    writeImage("cells.png", 40, 20, Color4B::WHITE);
    Label* cells = show(Label::create());
    cells->setCharMap("cells.png", 20, 20, '0');
    cells->setString("01");
    EXPECT_EQ(programOf(*cells), "ShaderPositionTextureColor_noMVP");
    // A glow leaves the program of a character map as it is; a shadow does change it.
    cells->enableGlow(Color4B::GREEN);
    EXPECT_EQ(programOf(*cells), "ShaderPositionTextureColor_noMVP");
    cells->enableShadow(Color4B::BLUE, {4, 0});
    EXPECT_EQ(programOf(*cells), "ShaderPositionTextureColor");
}

TEST_F(LabelTest, ASystemFontShadowFollowsItsColourAndBoldLeavesItsKerningAlone) {
    Label* label = show(Label::create());
    label->setPosition(kCentre);
    label->setFontDefinition({.fontName = std::string(test::kFontFile), .fontSize = 120});
    label->setString("I");
    label->setTextColor(Color4B::GREEN);
    EXPECT_EQ(coloursAlong(), ".g.");
    const int bare = countLitAlong();
    // Bold adds no kerning to a system font, and taking it away takes none.
    label->enableBold();
    label->disableEffect(LabelEffect::Bold);
    EXPECT_EQ(label->getAdditionalKerning(), 0);
    // In the colour of the text the shadow merges with it into a single green run, so it can be
    // told only by the width, which grows by the offset of 10.
    label->enableShadow(Color4B::GREEN, {10, 0});
    EXPECT_EQ(coloursAlong(), ".g.");
    EXPECT_NEAR(countLitAlong(), bare + 10, 1);
    label->enableShadow(Color4B::BLUE, {10, 0});
    EXPECT_EQ(coloursAlong(), ".gb.");
}

TEST_F(LabelTest, CharacterMapLabelsShareADrawCallUnlessShadowed) {
    writeImage("cells.png", 40, 20, Color4B::WHITE);
    const auto showCells = [this](float x) {
        Label* label = show(Label::create());
        label->setCharMap("cells.png", 20, 20, '0');
        label->setString("01");
        label->setPosition(x, kCentre.y);
        return label;
    };
    showCells(100);
    step();
    // The draw calls of a frame with one label. The second label has another place and colour and
    // must still fit into the same number.
    const std::size_t calls = director()->getRenderer()->getDrawnBatches();
    Label* second = showCells(300);
    second->setColor(Color3B::GREEN);
    EXPECT_EQ(coloursAlong(), ".w.g.");
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), calls);
    second->enableShadow(Color4B::BLUE, {10, 0});
    EXPECT_EQ(coloursAlong(), ".w.gb.");
}

TEST_F(LabelTest, ALabelAtlasGrowsWithItsText) {
    writeImage("cells.png", 40, 20, Color4B::WHITE);
    auto* label = show(LabelAtlas::create());
    // Starting from one character makes the longer text below outgrow the room made for the first.
    ASSERT_TRUE(label->initWithString("0", director()->getTextureCache()->addImage("cells.png"), 20, 20, '0'));
    // The position is the lower left corner. Cells 20 high starting at y = 190 put the scanned row
    // through their middle, and ten cells 20 wide reach from x = 10 to 210, which gives the 200
    // lit pixels.
    label->setPosition(10, kCentre.y - 10);
    label->setString("0101010101");
    label->setColor(Color3B::RED);
    EXPECT_EQ(coloursAlong(), ".r.");
    EXPECT_NEAR(countLitAlong(), 200, 1);
}

TEST_F(LabelTest, ACharacterMapHoldsEveryWholeCellInRowsFromItsFirstCharacter) {
    const struct {
        int width;
        int expectedColumns;
    } cases[] = {{256, 16}, {250, 15}};
    // A width of 256 holds 16 cells of 16, while 250 holds 15 with 10 pixels left over, which form
    // no cell. A height of 64 gives 4 rows either way.
    for (const auto& c : cases) {
        const std::string name = StringUtils::format("grid%d.png", c.width);
        writeImage(name, c.width, 64, Color4B::WHITE);
        Texture2D* texture = director()->getTextureCache()->addImage(name);
        const FontAtlas* atlas = FontAtlasCache::getFontAtlasCharMap(texture, 16, 16, 48);
        ASSERT_NE(atlas, nullptr) << c.width;
        EXPECT_EQ(atlas->getLineHeight(), 16) << c.width;
        // With 16 columns the last character is 48 + 64 - 1 = 111, and with 15 it is 107. It lies
        // in the last column, at U 240 or 224, and in the fourth row, at V 48; the character after
        // it must be unknown.
        const int last = 48 + 4 * c.expectedColumns - 1;
        FontLetterDefinition definition;
        EXPECT_FALSE(atlas->getLetterDefinitionForChar(static_cast<char16_t>(last + 1), definition)) << c.width;
        ASSERT_TRUE(atlas->getLetterDefinitionForChar(static_cast<char16_t>(last), definition)) << c.width;
        EXPECT_EQ(definition.U, 16.0f * (c.expectedColumns - 1)) << c.width;
        EXPECT_EQ(definition.V, 48) << c.width;
        // One full row after the first character, so this one opens the second row, at U 0 and V
        // 16.
        ASSERT_TRUE(atlas->getLetterDefinitionForChar(static_cast<char16_t>(48 + c.expectedColumns), definition));
        EXPECT_EQ(definition.U, 0) << c.width;
        EXPECT_EQ(definition.V, 16) << c.width;
        EXPECT_EQ(definition.xAdvance, 16) << c.width;
    }
}

TEST_F(LabelTest, ALabelAtlasCutsItsCellsExactlyAndFadesToNothingWhereOpacityModifiesItsColour) {
    writeImage("digits.png", 40, 20, Color4B::WHITE);
    auto* label = show(LabelAtlas::create());
    ASSERT_TRUE(label->initWithString("0123", director()->getTextureCache()->addImage("digits.png"), 10, 10, '0'));
    label->setString("5/1");
    // Good only until the atlas grows for a longer text, so the loop at the end asks for the quads
    // again.
    const V3F_C4B_T2F_Quad* quads = label->getTextureAtlas()->getQuads();
    // '5' is cell 5: column 1 of the second row; '/' is one below '0', which wraps to cell 255: column 3, row 63.
    const struct {
        int quad;
        float left, top;
    } cells[] = {{0, 0.25f, 0.5f}, {1, 0.75f, 31.5f}, {2, 0.25f, 0}};
    // A cell of 10 in an image of 40 by 20 spans 0.25 across and 0.5 down. These fractions are
    // exact in binary, so the coordinates can be compared for equality.
    for (const auto& c : cells) {
        EXPECT_EQ(quads[c.quad].tl.texCoords.u, c.left) << c.quad;
        EXPECT_EQ(quads[c.quad].tl.texCoords.v, c.top) << c.quad;
        EXPECT_EQ(quads[c.quad].br.texCoords.u, c.left + 0.25f) << c.quad;
        EXPECT_EQ(quads[c.quad].br.texCoords.v, c.top + 0.5f) << c.quad;
        EXPECT_EQ(quads[c.quad].br.vertices.x, 10.0f * (c.quad + 1)) << c.quad;
    }

    label->setString("0123456789");
    // The capacity grows from the 4 characters given at first to the 10 needed now, and the width
    // becomes 10 cells of 10.
    EXPECT_EQ(label->getTextureAtlas()->getCapacity(), 10);
    EXPECT_EQ(label->getContentSize().width, 100);
    // With this set, the opacity is multiplied into red, green and blue as well, so at 0 the red
    // vanishes along with the alpha.
    label->setOpacityModifyRGB(true);
    label->setColor(Color3B::RED);
    label->setOpacity(0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(label->getTextureAtlas()->getQuads()[i].tr.colors, Color4B(0, 0, 0, 0)) << i;
}

} // namespace
} // namespace rill
