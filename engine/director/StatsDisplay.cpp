/*
 * Paints a small bitmap font into a texture and shows rendering figures in three labels that use
 * it. `drawStats` drives the work: it builds the labels when a rebuild is marked, updates their
 * texts and queues them on the renderer. `updateSecondsPerFrame` separately feeds the work time
 * that the next refresh of the frame rate line prints. The two running averages are shared by all
 * displays, while the labels and the last counts belong to one.
 */
#include "engine/director/StatsDisplay.h"

#include "engine/core/StringUtils.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/text/LabelAtlas.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace rill {
namespace {

constexpr float kRefreshSeconds = 0.1f;
// A sudden change takes a while to show: after 10 frames about 35% of the old average is left,
// after 22 about 10%.
constexpr float kNewSampleWeight = 0.1f;
constexpr float kLineSpacing = 22;
/// The room for a line, its terminating zero included: a longer text is cut.
constexpr std::size_t kTextRoom = 30;
constexpr std::string_view kFontKey = "/rill_fps_images";

// The averages run on from one director to the next.
float smoothedDeltaTime = 0.016f;
float previousSecondsPerFrame = 0;

constexpr int kImageWidth = 999;
constexpr int kImageHeight = 54;
constexpr int kCellWidth = 12;
constexpr int kCellHeight = 32;
constexpr char kFirstCharacter = '.';

/// A character of 3 x 5 dots. Each octal digit is a row, from the top.
struct Glyph {
    char character;
    unsigned dots;
};

constexpr int kDotsWide = 3;
constexpr int kDotsHigh = 5;
constexpr int kDotSize = 3;
constexpr int kGlyphTop = 13;

// '7' is 7, 1, 1, 2, 2 from the top: a full row, two dots at the right, then two in the middle. A
// character that a line's format newly uses needs an entry here, or its cell stays transparent.
constexpr Glyph kGlyphs[] = {
    {'.', 000002}, {'/', 011244}, {'0', 075557}, {'1', 026227}, {'2', 071747}, {'3', 071717},
    {'4', 055711}, {'5', 074717}, {'6', 074757}, {'7', 071122}, {'8', 075757}, {'9', 075717},
    {':', 002020}, {'G', 034553}, {'L', 044447}, {'a', 025755}, {'c', 034443}, {'e', 074647},
    {'l', 044447}, {'r', 065655}, {'s', 034216}, {'t', 072222}, {'v', 055552},
};

void fillSquare(std::vector<std::uint8_t>& pixels, int left, int top, std::uint8_t brightness) {
    for (int y = top; y < top + kDotSize; ++y)
        for (int x = left; x < left + kDotSize; ++x) {
            // `fill_n` returns the position after the three colour bytes, which is the alpha.
            // Nothing is clipped, so the square must lie within the image.
            const auto pixel = pixels.begin() + 4 * (y * kImageWidth + x);
            *std::fill_n(pixel, 3, brightness) = 255;
        }
}

/// White characters over a black shadow, to be legible on any scene.
std::vector<std::uint8_t> paintFont() {
    std::vector<std::uint8_t> pixels(4 * kImageWidth * kImageHeight);
    // The black pass must come first, since the white one paints over it. For '0', two cells after
    // '.', dot 3 is the left one of the second row: its white square starts at x = 24 + 0 + 1 = 25
    // and y = 13 + 3 + 1 = 17. A shadow ends 11 pixels into its cell of 12, so it never touches
    // the next character.
    for (const auto& [inset, brightness] : {std::pair<int, std::uint8_t>{2, 0}, {1, 255}})
        for (const auto [character, dots] : kGlyphs)
            for (int dot = 0; dot < kDotsWide * kDotsHigh; ++dot)
                if (dots >> (kDotsWide * kDotsHigh - 1 - dot) & 1)
                    fillSquare(pixels, (character - kFirstCharacter) * kCellWidth + dot % kDotsWide * kDotSize + inset,
                               kGlyphTop + dot / kDotsWide * kDotSize + inset, brightness);
    return pixels;
}

/// The font is painted from the dots above, so there is no image to decode and nothing that can fail to be.
Texture2D* addFontTexture(TextureCache& textures) {
    Image image;
    image.initWithRawData(paintFont(), kImageWidth, kImageHeight, 8, true);
    return textures.addImage(&image, kFontKey);
}

LabelAtlas* createLabel(std::string_view text, Texture2D* font) {
    auto* label = LabelAtlas::create();
    label->setIgnoreContentScaleFactor(true);
    label->initWithString(text, font, kCellWidth, kCellHeight, kFirstCharacter);
    return label;
}

// An average of 0.016 and a sample of 0.116 give 0.0116 + 0.0144 = 0.026.
float smooth(float average, float sample) {
    return sample * kNewSampleWeight + average * (1 - kNewSampleWeight);
}

std::string lineText(std::string text) {
    if (text.size() >= kTextRoom)
        text.resize(kTextRoom - 1);
    return text;
}

} // namespace

StatsDisplay::StatsDisplay(TextureCache& textures) : textures_(textures) {}

StatsDisplay::~StatsDisplay() = default;

void StatsDisplay::createStatsLabels(Vec2 origin) {
    std::array<std::string, 3> texts{"00.0", "000", "00000"};
    // The texts are read before the labels go, and the labels let go of the font before it leaves
    // the cache and is painted anew under the same key.
    if (frameRate_ && drawCalls_ && vertices_) {
        texts = getTexts();
        frameRate_.reset();
        drawCalls_.reset();
        vertices_.reset();
        textures_.removeTextureForKey(kFontKey);
        FileUtils::getInstance()->purgeCachedEntries();
    }
    const PixelFormat usualFormat = Texture2D::getDefaultAlphaPixelFormat();
    // This default is shared by all textures, so it must be put back on every path out. Four bits
    // a channel lose nothing here, as the font holds only 0 and 255.
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA4444);
    if (Texture2D* font = addFontTexture(textures_)) {
        frameRate_ = createLabel(texts[0], font);
        drawCalls_ = createLabel(texts[1], font);
        vertices_ = createLabel(texts[2], font);
        vertices_->setPosition(origin + Vec2(0, 2 * kLineSpacing));
        drawCalls_->setPosition(origin + Vec2(0, kLineSpacing));
        frameRate_->setPosition(origin);
    }
    Texture2D::setDefaultAlphaPixelFormat(usualFormat);
}

void StatsDisplay::drawStats(Renderer& renderer, float deltaTime, Vec2 origin) {
    // The mark is cleared before building, so if no font texture comes back, the lines stay away
    // until the next `markForRebuilding`.
    if (std::exchange(rebuild_, false))
        createStatsLabels(origin);
    sinceRefresh_ += deltaTime;
    if (!frameRate_)
        return;
    // Sampled on each frame, though the text changes only after more than `kRefreshSeconds`, which
    // keeps it readable.
    smoothedDeltaTime = smooth(smoothedDeltaTime, deltaTime);
    if (sinceRefresh_ > kRefreshSeconds) {
        frameRate_->setString(lineText(StringUtils::format("%.1f / %.3f", 1 / smoothedDeltaTime, secondsPerFrame_)));
        sinceRefresh_ = 0;
    }
    // Stores the new count and compares the old one, so a label is set only on a change. The
    // counts are read before the lines are queued below, so they leave out this call's own lines.
    if (const std::size_t count = renderer.getDrawnBatches(); std::exchange(shownDrawCalls_, count) != count)
        drawCalls_->setString(lineText(StringUtils::format("GL calls:%6zu", count)));
    if (const std::size_t count = renderer.getDrawnVertices(); std::exchange(shownVertices_, count) != count)
        vertices_->setString(lineText(StringUtils::format("GL verts:%6zu", count)));

    for (LabelAtlas* label : {vertices_.get(), drawCalls_.get(), frameRate_.get()})
        label->visit(&renderer, Mat4::IDENTITY, 0);
}

void StatsDisplay::updateSecondsPerFrame(float seconds) {
    // Continues from the shared average, not from the member, whose initial 1 shows only until the
    // first call.
    secondsPerFrame_ = previousSecondsPerFrame = smooth(previousSecondsPerFrame, seconds);
}

std::array<std::string, 3> StatsDisplay::getTexts() const {
    // The three labels are made and dropped together, so testing one is enough.
    if (!frameRate_)
        return {};
    return {frameRate_->getString(), drawCalls_->getString(), vertices_->getString()};
}

} // namespace rill
