#include "engine/director/StatsDisplay.h"

#include "engine/core/StringUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/text/LabelAtlas.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace rill {
namespace {

constexpr float kRefreshSeconds = 0.1f;
constexpr float kNewSampleWeight = 0.1f;
constexpr float kLineSpacing = 22;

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

constexpr Glyph kGlyphs[] = {
    {'.', 000002}, {'/', 011244}, {'0', 075557}, {'1', 026227}, {'2', 071747}, {'3', 071717},
    {'4', 055711}, {'5', 074717}, {'6', 074757}, {'7', 071122}, {'8', 075757}, {'9', 075717},
    {':', 002020}, {'G', 034553}, {'L', 044447}, {'a', 025755}, {'c', 034443}, {'e', 074647},
    {'l', 044447}, {'r', 065655}, {'s', 034216}, {'t', 072222}, {'v', 055552},
};

void fillSquare(std::vector<std::uint8_t>& pixels, int left, int top, std::uint8_t brightness) {
    for (int y = top; y < top + kDotSize; ++y)
        for (int x = left; x < left + kDotSize; ++x) {
            const auto pixel = pixels.begin() + 4 * (y * kImageWidth + x);
            *std::fill_n(pixel, 3, brightness) = 255;
        }
}

/// White characters over a black shadow, to be legible on any scene.
std::vector<std::uint8_t> paintFont() {
    std::vector<std::uint8_t> pixels(4 * kImageWidth * kImageHeight);
    for (const auto& [inset, brightness] : {std::pair<int, std::uint8_t>{2, 0}, {1, 255}})
        for (const auto [character, dots] : kGlyphs)
            for (int dot = 0; dot < kDotsWide * kDotsHigh; ++dot)
                if (dots >> (kDotsWide * kDotsHigh - 1 - dot) & 1)
                    fillSquare(pixels, (character - kFirstCharacter) * kCellWidth + dot % kDotsWide * kDotSize + inset,
                               kGlyphTop + dot / kDotsWide * kDotSize + inset, brightness);
    return pixels;
}

Texture2D* addFontTexture(TextureCache& textures) {
    Image image;
    image.initWithRawData(paintFont(), kImageWidth, kImageHeight, true);
    const PixelFormat usualFormat = Texture2D::getDefaultAlphaPixelFormat();
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA4444);
    Texture2D* texture = textures.addImage(&image, "/rill_fps_images");
    Texture2D::setDefaultAlphaPixelFormat(usualFormat);
    return texture;
}

LabelAtlas* createLabel(std::string_view text, Texture2D* font) {
    auto* label = LabelAtlas::create();
    label->setIgnoreContentScaleFactor(true);
    label->initWithString(text, font, kCellWidth, kCellHeight, kFirstCharacter);
    return label;
}

float smooth(float average, float sample) {
    return sample * kNewSampleWeight + average * (1 - kNewSampleWeight);
}

} // namespace

StatsDisplay::StatsDisplay(TextureCache& textures) {
    if (Texture2D* font = addFontTexture(textures)) {
        frameRate_ = createLabel("00.0", font);
        drawCalls_ = createLabel("000", font);
        vertices_ = createLabel("00000", font);
    }
}

StatsDisplay::~StatsDisplay() = default;

void StatsDisplay::drawStats(Renderer& renderer, float deltaTime, Vec2 origin) {
    if (!frameRate_)
        return;
    smoothedDeltaTime_ = smooth(smoothedDeltaTime_, deltaTime);
    sinceRefresh_ += deltaTime;
    if (sinceRefresh_ > kRefreshSeconds) {
        frameRate_->setString(StringUtils::format("%.1f / %.3f", 1 / smoothedDeltaTime_, secondsPerFrame_));
        sinceRefresh_ = 0;
    }
    if (const std::size_t count = renderer.getDrawnBatches(); std::exchange(shownDrawCalls_, count) != count)
        drawCalls_->setString(StringUtils::format("GL calls:%6zu", count));
    if (const std::size_t count = renderer.getDrawnVertices(); std::exchange(shownVertices_, count) != count)
        vertices_->setString(StringUtils::format("GL verts:%6zu", count));

    Vec2 position = origin + Vec2(0, 2 * kLineSpacing);
    for (LabelAtlas* label : {vertices_.get(), drawCalls_.get(), frameRate_.get()}) {
        label->setPosition(position);
        label->visit(&renderer, Mat4::IDENTITY, 0);
        position.y -= kLineSpacing;
    }
}

void StatsDisplay::updateSecondsPerFrame(float seconds) {
    secondsPerFrame_ = smooth(secondsPerFrame_, seconds);
}

} // namespace rill
