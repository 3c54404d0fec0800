#include "game/characters/patterns/PatternUtils.h"

#include "engine/io/FileUtils.h"
#include "engine/renderer/Image.h"
#include "game/base/Text.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace bramfin::PatternUtils {

namespace {

constexpr std::size_t kChannels = 4;
constexpr std::size_t kAlpha = 3;

enum class Blend { Picture, Fill, Screen, Multiply };

/// Premultiplied RGBA, top row first.
struct Pixels {
    Pixels(int columns, int rows) : width(columns), height(rows), bytes(offsetOf(0, rows)) {}

    std::size_t offsetOf(int x, int y) const { return static_cast<std::size_t>(y * width + x) * kChannels; }

    int width;
    int height;
    std::vector<std::uint8_t> bytes;
};

/// The piece of a layer's name after that many underscores.
std::string_view pieceOf(std::string_view name, int index) {
    for (; index > 0; --index) {
        const std::size_t split = name.find('_');
        name = split == std::string_view::npos ? "" : name.substr(split + 1);
    }
    return name.substr(0, name.find('_'));
}

Blend blendOf(std::string_view code) {
    constexpr std::pair<std::string_view, Blend> kFamilies[] = {
        {"CC-", Blend::Fill}, {"SC-", Blend::Screen}, {"ML-", Blend::Multiply}};
    const auto isAlphanumeric = [](unsigned char letter) { return letter < 0x80 && std::isalnum(letter); };
    for (const auto& [prefix, blend] : kFamilies) {
        if (code.starts_with(prefix) && code != prefix &&
            std::ranges::all_of(code.substr(prefix.size()), isAlphanumeric))
            return blend;
    }
    return Blend::Picture;
}

std::optional<Pixels> loadLayer(const std::string& path) {
    rill::Image image;
    if (!image.initWithImageFile(path))
        return std::nullopt;
    if (!image.hasPremultipliedAlpha())
        image.premultiplyAlpha();
    Pixels layer(image.getWidth(), image.getHeight());
    const auto converted = convertDataToFormat(image.getData(), image.getRenderFormat(), rill::PixelFormat::RGBA8888);
    const std::span<const std::uint8_t> bytes = converted ? *converted : image.getData();
    if (bytes.size() != layer.bytes.size())
        return std::nullopt;
    std::ranges::copy(bytes, layer.bytes.begin());
    return layer;
}

Pixels makeCanvas(std::string_view outputFile, const Pixels& firstLayer) {
    if (outputFile.find("348x338") != std::string_view::npos)
        return {348, 338};
    if (outputFile.find("350x390") != std::string_view::npos)
        return {350, 390};
    return {firstLayer.width, firstLayer.height};
}

/// The product of two bytes that stand for 0 to 1.
int times(int a, int b) {
    return (a * b + 127) / 255;
}

void blendPixel(std::uint8_t* canvas, const std::uint8_t* texel, Blend blend, const std::uint8_t* color) {
    const int alpha = texel[kAlpha];
    for (std::size_t channel = 0; channel < kChannels; ++channel) {
        const int source = blend == Blend::Picture ? texel[channel] : times(color[channel], alpha);
        const int below = canvas[channel];
        const int result = blend == Blend::Screen     ? below + times(source, 255 - below)
                           : blend == Blend::Multiply ? times(below, source + 255 - alpha)
                                                      : source + times(below, 255 - alpha);
        canvas[channel] = static_cast<std::uint8_t>(result);
    }
}

void drawCentered(Pixels& canvas, const Pixels& layer, Blend blend, rill::Color3B color) {
    const std::uint8_t opaqueColor[kChannels] = {color.r, color.g, color.b, 255};
    const int left = (canvas.width - layer.width) / 2;
    const int top = (canvas.height - layer.height) / 2;
    const int firstColumn = std::max(0, left);
    const int columns = std::min(canvas.width, layer.width);
    for (int y = std::max(0, top); y < std::min(canvas.height, top + layer.height); ++y) {
        std::uint8_t* pixel = &canvas.bytes[canvas.offsetOf(firstColumn, y)];
        const std::uint8_t* texel = &layer.bytes[layer.offsetOf(firstColumn - left, y - top)];
        for (int column = 0; column < columns; ++column, pixel += kChannels, texel += kChannels) {
            // A clear texel changes nothing in any blend, and most of a layer is clear.
            if (texel[kAlpha] != 0)
                blendPixel(pixel, texel, blend, opaqueColor);
        }
    }
}

bool save(const Pixels& canvas, const std::string& outputFile) {
    rill::Image image;
    return image.initWithRawData(canvas.bytes, canvas.width, canvas.height, 8, true) &&
           image.saveToFile(rill::FileUtils::getInstance()->getWritablePath() + outputFile, false);
}

} // namespace

bool createTexture(const PatternData& part, std::string_view growthDir, const std::string& outputFile, bool isMale,
                   const PatternColors& colors) {
    std::optional<Pixels> canvas;
    for (const std::string& name : part.layers) {
        const auto layer = loadLayer(format("bramfin/%s/%s/%s/%s.png", growthDir, part.label, part.partKey, name));
        if (!layer)
            return false;
        if (!canvas)
            canvas = makeCanvas(outputFile, *layer);
        const std::string_view code = pieceOf(name, 1);
        if (isMale && code == "HG" && pieceOf(name, 2) == "w")
            continue;
        const auto color = colors.find(code);
        drawCentered(*canvas, *layer, blendOf(code), color != colors.end() ? color->second : rill::Color3B::BLACK);
    }
    return canvas && save(*canvas, outputFile);
}

bool createDummyTexture(const std::string& outputFile) {
    Pixels white(1, 1);
    std::ranges::fill(white.bytes, 255);
    return save(white, outputFile);
}

} // namespace bramfin::PatternUtils
