#include "game/characters/patterns/PatternUtils.h"

#include "engine/director/Director.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/base/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace bramfin::PatternUtils {

namespace {

// A fill paints the shape in the colour, premultiplied by the layer's own alpha.
constexpr std::string_view kFillShader = R"(
precision highp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec3 u_changeColor;
void main() {
    float alpha = texture2D(RILL_Texture0, v_texCoord).a;
    gl_FragColor = vec4(u_changeColor * alpha, alpha);
})";

// Under multiply blending, white leaves the canvas as it is: so does a clear texel, and an opaque one tints it.
constexpr std::string_view kMultiplyShader = R"(
precision highp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec3 u_changeColor;
void main() {
    vec4 texel = texture2D(RILL_Texture0, v_texCoord);
    if (texel == vec4(0.0))
        gl_FragColor = vec4(1.0);
    else
        gl_FragColor = vec4(u_changeColor * texel.a + (1.0 - texel.a), 1.0);
})";

constexpr int kFill = 0;
constexpr int kMultiply = 1;

/// The pieces of a layer's name between its underscores; a trailing one ends the name.
std::vector<std::string> piecesOf(const std::string& name) {
    std::vector<std::string> pieces;
    std::istringstream stream(name);
    for (std::string piece; std::getline(stream, piece, '_');)
        pieces.push_back(piece);
    return pieces;
}

/// Whether the code is the prefix followed by ASCII letters and digits only, one at least.
bool isOfFamily(std::string_view code, std::string_view prefix) {
    const auto isAlphanumeric = [](unsigned char letter) { return letter < 0x80 && std::isalnum(letter); };
    return code.size() > prefix.size() && code.starts_with(prefix) &&
           std::ranges::all_of(code.substr(prefix.size()), isAlphanumeric);
}

rill::Color3B colorOf(const PatternColors& colors, const std::string& code) {
    const auto found = colors.find(code);
    return found != colors.end() ? found->second : rill::Color3B::BLACK;
}

/// Writes the canvas, and answers once the renderer has done so. The layers live until then, as the renderer draws
/// from them.
void save(rill::RenderTexture* canvas, const std::string& outputFile, std::vector<rill::RefPtr<rill::Sprite>> layers,
          Done onDone) {
    canvas->saveToFile(
        outputFile, true,
        [layers = std::move(layers), onDone = std::move(onDone)](rill::RenderTexture*, const std::string&) {
            if (onDone)
                onDone(true);
        });
}

} // namespace

void applyChangeColor(rill::Sprite* sprite, rill::Color3B color, int shader) {
    auto* program = rill::GLProgram::createWithByteArrays(rill::shader::kPositionTextureColorNoMVPVert,
                                                          shader == kMultiply ? kMultiplyShader : kFillShader);
    if (!program) // The layer is drawn as it is.
        return;
    // A state of its own, not the shared one of the program: the shared states are kept for the whole run, and with
    // a new program for every layer they would hold every program ever built.
    auto* state = rill::make<rill::GLProgramState>(program);
    state->setUniformVec3("u_changeColor", {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f});
    sprite->setGLProgramState(state);
}

void createTexture(PatternData part, const std::string& growthDir, const std::string& outputFile, bool isMale,
                   PatternColors colors, Done onDone) {
    const auto pathOf = [&](const std::string& name) {
        return format("bramfin/%s/%s/%s/%s.png", growthDir, part.label, part.partKey, name);
    };
    rill::Size size;
    if (outputFile.find("348x338") != std::string::npos) {
        size = {348, 338};
    } else if (outputFile.find("350x390") != std::string::npos) {
        size = {350, 390};
    } else if (rill::Sprite* first = part.layers.empty() ? nullptr : rill::Sprite::create(pathOf(part.layers[0]))) {
        size = first->getContentSize();
    }
    auto* canvas = rill::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                               rill::PixelFormat::RGBA8888);
    if (!canvas) { // No layer to take the size from, or no canvas of that size: nothing is written.
        if (onDone)
            onDone(false);
        return;
    }

    canvas->begin();
    std::vector<std::string> paths;
    std::vector<rill::RefPtr<rill::Sprite>> drawn;
    for (const std::string& name : part.layers) {
        paths.push_back(pathOf(name));
        const rill::RefPtr<rill::Sprite> layer = rill::Sprite::create(paths.back());
        if (!layer) // A layer that cannot be read is left out.
            continue;
        layer->setPosition(std::trunc(size.width) / 2, std::trunc(size.height) / 2);
        const std::vector<std::string> pieces = piecesOf(name);
        const std::string code = pieces.size() > 1 ? pieces[1] : "";
        if (code == "HG" && isMale && pieces.size() > 2 && pieces[2] == "w")
            continue;
        if (isOfFamily(code, "CC-")) {
            applyChangeColor(layer, colorOf(colors, code), kFill);
        } else if (isOfFamily(code, "SC-")) {
            applyChangeColor(layer, colorOf(colors, code), kFill);
            layer->setBlendFunc({rill::BlendFactor::OneMinusDstColor, rill::BlendFactor::One});
        } else if (isOfFamily(code, "ML-")) {
            applyChangeColor(layer, colorOf(colors, code), kMultiply);
            layer->setBlendFunc({rill::BlendFactor::Zero, rill::BlendFactor::SrcColor});
        }
        layer->visit();
        drawn.push_back(layer);
    }
    canvas->end();

    for (const std::string& path : paths)
        rill::Director::getInstance()->getTextureCache()->removeTextureForKey(path);
    save(canvas, outputFile, std::move(drawn), std::move(onDone));
}

void createDummyTexture(PatternData /*part*/, const std::string& /*growthDir*/, const std::string& outputFile,
                        Done onDone) {
    rill::Sprite* blank = rill::Sprite::create();
    blank->setTextureRect({0, 0, 1, 1});
    auto* canvas =
        rill::RenderTexture::create(static_cast<int>(blank->getContentSize().width),
                                    static_cast<int>(blank->getContentSize().height), rill::PixelFormat::RGBA8888);
    if (!canvas) {
        if (onDone)
            onDone(false);
        return;
    }
    canvas->begin();
    blank->visit();
    canvas->end();
    save(canvas, outputFile, {blank}, std::move(onDone));
}

} // namespace bramfin::PatternUtils
