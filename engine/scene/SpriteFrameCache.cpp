/*
 * Reads sprite sheets into a shared table of frames by name. A sheet's file is parsed to a
 * dictionary, its texture is loaded in the pixel format the sheet names, and the entries become
 * frames according to the sheet's format number. Lookups try the frame names first and then the
 * aliases. A record of loaded sheet names keeps a sheet from being read twice until its frames are
 * removed by file.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/math/GeometryText.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/NinePatchImageParser.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace rill {

namespace {

SpriteFrameCache* sharedCache = nullptr;

constexpr std::pair<std::string_view, PixelFormat> kPixelFormats[] = {
    {"RGBA8888", PixelFormat::RGBA8888}, {"RGBA4444", PixelFormat::RGBA4444},
    {"RGB5A1", PixelFormat::RGB5A1},     {"RGBA5551", PixelFormat::RGB5A1},
    {"RGB565", PixelFormat::RGB565},     {"A8", PixelFormat::A8},
    {"ALPHA", PixelFormat::A8},          {"I8", PixelFormat::I8},
    {"AI88", PixelFormat::AI88},         {"ALPHA_INTENSITY", PixelFormat::AI88},
    {"RGB888", PixelFormat::RGB888},
};

/// Typed access to one dictionary of a sheet. What is missing reads as zero.
class Fields {
public:
    explicit Fields(const Value& dictionary) : map_(dictionary.asValueMap()) {}

    const Value& operator[](const std::string& key) const { return valueAt(map_, key); }
    bool has(const std::string& key) const { return map_.contains(key); }
    float number(const std::string& key) const { return (*this)[key].asFloat(); }
    Vec2 point(const std::string& key) const { return PointFromString((*this)[key].asString()); }
    Size size(const std::string& key) const { return SizeFromString((*this)[key].asString()); }
    Rect rect(const std::string& key) const { return RectFromString((*this)[key].asString()); }

    /// Every blank parts two values, and a piece without digits is 0.
    std::vector<int> integers(const std::string& key) const {
        const std::string text = (*this)[key].asString();
        std::vector<int> values;
        // Running while start equals the size gives a trailing blank its own piece: "1 2 " reads
        // as 1, 2, 0, and "3 4  5" as 3, 4, 0, 5.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(' ', start), text.size());
            values.push_back(Value(text.substr(start, end - start)).asInt());
            start = end + 1;
        }
        return values;
    }

private:
    // Refers into the sheet, which must outlive this object.
    const ValueMap& map_;
};

Fields metadataOf(const ValueMap& sheet) {
    return Fields(valueAt(sheet, "metadata"));
}

const ValueMap& framesOf(const ValueMap& sheet) {
    return valueAt(sheet, "frames").asValueMap();
}

std::string texturePathOf(const ValueMap& sheet, std::string_view sheetName) {
    const std::string named = metadataOf(sheet)["textureFileName"].asString();
    if (!named.empty())
        return FileUtils::getInstance()->fullPathFromRelativeFile(named, sheetName);
    // Without a named texture, ui/hero.plist gives ui/hero.png. A name with no dot is kept whole.
    return std::string(sheetName.substr(0, sheetName.rfind('.'))) + ".png";
}

/// Empty where the lists do not fit each other, so that the frame is drawn as a plain rectangle.
PolygonInfo readMesh(const Fields& fields, const Size& pictureSize, const Size& textureSize) {
    const std::vector<int> positions = fields.integers("vertices");
    const std::vector<int> texels = fields.integers("verticesUV");
    const std::vector<int> indices = fields.integers("triangles");
    // Two numbers make a vertex, so an odd one at the end is dropped, and vertices beyond the draw
    // limit do not count.
    const int count = static_cast<int>(std::min<std::size_t>(positions.size() / 2, kMaxVerticesPerDraw));
    const auto isVertex = [count](int index) { return index >= 0 && index < count; };
    // An index left over would join those of the next sprite in the same draw call.
    const bool wholeTriangles = indices.size() % 3 == 0 && std::all_of(indices.begin(), indices.end(), isVertex);
    PolygonInfo mesh;
    // Surplus texels are tolerated, but with too few the loop would read past their end, and an
    // empty texture size would divide by zero below.
    if (!wholeTriangles || texels.size() < positions.size() || textureSize.width <= 0 || textureSize.height <= 0)
        return mesh;

    const float scale = Director::getInstance()->getContentScaleFactor();
    std::vector<V3F_C4B_T2F> vertices;
    for (int i = 0; i < 2 * count; i += 2) {
        const Vec2 position(positions[i], positions[i + 1]);
        const Vec2 texel(texels[i], texels[i + 1]);
        // Turns y from counting down to counting up. In a picture 100 high at a scale of 2, the
        // point (10, 20) becomes (5, 40); texel (64, 32) of a 256 by 128 texture becomes (0.25,
        // 0.25).
        vertices.push_back({{position.x / scale, (pictureSize.height - position.y) / scale, 0},
                            Color4B::WHITE,
                            {texel.x / textureSize.width, texel.y / textureSize.height}});
    }
    mesh.setMesh(std::move(vertices), {indices.begin(), indices.end()});
    mesh.setRect({Vec2::ZERO, pictureSize});
    return mesh;
}

SpriteFrame* readFormat3Frame(const Fields& fields, const Fields& metadata, Texture2D* texture) {
    const Size pictureSize = fields.size("spriteSourceSize");
    // textureRect gives just the origin; the size comes from spriteSize.
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture, {fields.rect("textureRect").origin, fields.size("spriteSize")},
                                       fields["textureRotated"].asBool(), fields.point("spriteOffset"), pictureSize);
    if (fields.has("vertices"))
        frame->setPolygonInfo(readMesh(fields, pictureSize, metadata.size("size")));
    // Has to follow the creation, which clears the anchor to NaN; without the key it stays so.
    if (fields.has("anchor"))
        frame->setAnchorPoint(fields.point("anchor"));
    return frame;
}

/// Null for a format that is not known.
SpriteFrame* readFrame(const Fields& fields, const Fields& metadata, Texture2D* texture) {
    // A missing format reads as zero and so selects case 0.
    switch (const int format = metadata["format"].asInt()) {
    case 0:
        // The original size is cut to whole pixels and loses its sign: -64 becomes 64.
        return SpriteFrame::createWithTexture(
            texture, {fields.number("x"), fields.number("y"), fields.number("width"), fields.number("height")}, false,
            {fields.number("offsetX"), fields.number("offsetY")},
            {std::fabs(fields["originalWidth"].asInt()), std::fabs(fields["originalHeight"].asInt())});
    case 1:
    case 2:
        // Format 1 frames count as upright whatever the entry says.
        return SpriteFrame::createWithTexture(texture, fields.rect("frame"), format == 2 && fields["rotated"].asBool(),
                                              fields.point("offset"), fields.size("sourceSize"));
    case 3:
        return readFormat3Frame(fields, metadata, texture);
    default:
        return nullptr;
    }
}

/// The markers are read from the texture's file, which `image` holds from the first nine-patch frame on.
void recordCapInsets(const SpriteFrame* frame, Texture2D* texture, std::optional<Image>& image) {
    // Loaded for the first such frame and then shared by the rest of the sheet; sheets without one
    // skip this step altogether.
    if (!image)
        image.emplace().initWithImageFile(Director::getInstance()->getTextureCache()->getTextureFilePath(texture));
    const NinePatchImageParser parser(&*image, frame->getRectInPixels(), frame->isRotated());
    texture->addSpriteFrameCapInset(frame, parser.parseCapInset());
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!sharedCache) {
        // When the allocation fails the result is null, and the next call tries again.
        sharedCache = new (std::nothrow) SpriteFrameCache;
        if (sharedCache)
            sharedCache->init();
    }
    return sharedCache;
}

void SpriteFrameCache::destroyInstance() {
    if (sharedCache)
        sharedCache->release();
    sharedCache = nullptr;
}

bool SpriteFrameCache::init() {
    frames_.max_load_factor(1.0F);
    frames_.reserve(20);
    aliases_.reserve(20);
    loadedSheets_ = std::make_unique<std::set<std::string, std::less<>>>();
    return true;
}

void SpriteFrameCache::addSpriteFramesWithFile(std::string_view sheetName) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(sheetName, 1);
    if (path.empty() || loadedSheets_->contains(sheetName))
        return;
    const ValueMap sheet = FileUtils::getInstance()->getValueMapFromFile(path);
    addSpriteFramesWithDictionary(sheet, texturePathOf(sheet, sheetName));
    // Noted as the caller spelled it, so another spelling of the same path is read again, though
    // frames still in the cache are then skipped.
    loadedSheets_->emplace(sheetName);
}

void SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& sheet, std::string_view texturePath) {
    // The default is shared by other textures, so it is changed for this one load and put back
    // right after.
    const PixelFormat usualFormat = Texture2D::getDefaultAlphaPixelFormat();
    const std::string wanted = metadataOf(sheet)["pixelFormat"].asString();
    // An unknown or absent name matches nothing and leaves the default in force.
    for (const auto& [name, format] : kPixelFormats) {
        if (name == wanted)
            Texture2D::setDefaultAlphaPixelFormat(format);
    }
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(texturePath);
    Texture2D::setDefaultAlphaPixelFormat(usualFormat);
    if (texture)
        addSpriteFramesWithDictionary(sheet, texture);
}

void SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture) {
    const Fields metadata = metadataOf(sheet);
    const bool hasAliases = metadata["format"].asInt() == 3; // Older formats have no such key.
    std::optional<Image> image;
    for (const auto& [name, entry] : framesOf(sheet)) {
        // A name already in the cache keeps its frame, and the new entry's aliases are ignored
        // with it.
        if (entry.getType() != Value::Type::MAP || find(name))
            continue;
        const Fields fields(entry);
        SpriteFrame* frame = readFrame(fields, metadata, texture);
        if (!frame)
            continue;
        // An alias claimed twice goes to the frame read later.
        for (const Value& alias : hasAliases ? fields["aliases"].asValueVector() : ValueVector())
            aliases_[alias.asString()] = Value(name);
        if (texture && NinePatchImageParser::isNinePatchImage(name))
            recordCapInsets(frame, texture, image);
        frames_[name] = frame;
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
    // Unlike loading a sheet, this replaces a frame of the same name.
    frames_[std::string(name)] = frame;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    if (SpriteFrame* frame = find(name))
        return frame;
    const auto alias = aliases_.find(std::string(name));
    if (alias == aliases_.end() || alias->second.asString().empty())
        return nullptr;
    // One step only: the target is looked up among the frames, not among the aliases, and may have
    // been removed since.
    return find(alias->second.asString());
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view sheetName) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(sheetName, 1);
    // The sheet is read again to learn its names; when that yields nothing, the frames and the
    // loaded mark stay as they are.
    const ValueMap sheet = path.empty() ? ValueMap() : FileUtils::getInstance()->getValueMapFromFile(path);
    if (sheet.empty())
        return;
    removeSpriteFramesFromDictionary(sheet);
    // Lets the sheet be loaded again. The name is the one noted on loading, so it must be spelled
    // the same.
    loadedSheets_->erase(std::string(sheetName));
}

void SpriteFrameCache::removeSpriteFramesFromDictionary(const ValueMap& sheet) {
    std::vector<std::string> stored;
    // Goes by name alone, so a frame of that name from elsewhere goes too.
    for (const auto& [name, entry] : framesOf(sheet)) {
        if (find(name))
            stored.push_back(name);
    }
    // Aliases stay behind, and resolve again once a frame of that name returns.
    for (const std::string& name : stored)
        frames_.erase(name);
}

} // namespace rill
