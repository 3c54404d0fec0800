/*
 * Parses the binary animation format into a definition whose frames can each be drawn on their
 * own. The file stores a frame as changes to a display list, so the parser applies removals,
 * additions and moves to one map of objects, then copies the whole map into that frame's draw
 * list. Frame labels open the sections as they are met. The reader yields zeros past the end
 * instead of failing, and it is the checks on header, counts, image indexes and total size that
 * throw FlipbookFormatError.
 */
#include "game/flipbook/FlipbookMainDef.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bramfin::Flipbook {

namespace {

constexpr std::uint32_t kMagic = 0x2E464C42;
constexpr std::uint32_t kVersion = 1;
constexpr int kTwipsPerPixel = 20;
constexpr double kFixedOne = 65536;
/// The objects of all draw lists together. Real animations hold a few thousand; without a bound, a short file that
/// claims many frames of many objects, and is cut off, would fill memory with copies of them.
constexpr std::size_t kMostDrawnObjects = 1 << 20;

enum FrameFlag : unsigned { kRemoves = 0x01, kAdds = 0x02, kMoves = 0x04, kLabel = 0x08 };
// The two lowest bits of the same byte belong to the object's number, as readMove shows.
enum MoveFlag : unsigned { kLongTranslation = 0x08, kMatrix = 0x10, kColor = 0x20, kRotation = 0x40 };

/// Reads little-endian values, and zeros past the end.
class BufferReader {
public:
    explicit BufferReader(rill::ByteSpan bytes) : bytes_(bytes) {}

    std::uint8_t readByte() { return position_ < bytes_.size() ? bytes_[position_++] : 0; }
    std::int16_t readInt16() { return static_cast<std::int16_t>(readUnsigned(2)); }
    std::int32_t readInt32() { return static_cast<std::int32_t>(readUnsigned(4)); }
    std::uint32_t readUint32() { return readUnsigned(4); }

    std::string readString() {
        std::string text;
        // A length of zero or less gives an empty text.
        for (int left = readInt16(); left > 0; --left)
            text += static_cast<char>(readByte());
        return text;
    }

private:
    std::uint32_t readUnsigned(unsigned byteCount) {
        std::uint32_t value = 0;
        // The lowest byte comes first: 34 12 gives 0x34 | 0x12 << 8, which is 0x1234.
        for (unsigned index = 0; index < byteCount; ++index)
            value |= std::uint32_t{readByte()} << (8 * index);
        return value;
    }

    rill::ByteSpan bytes_;
    std::size_t position_ = 0;
};

using DisplayList = std::map<int, FlipbookObject>;

// The numbers are worked out in double precision and only then rounded to floats, so that a large fixed-point value
// and an angle keep all the precision that a float can give them.

FlipbookMatrix3 readLinearPart(BufferReader& reader, double one) {
    const auto next = [&] { return static_cast<double>(reader.readInt32()) / one; };
    // The declarators are evaluated from left to right, so their order is the order of the values
    // in the file. The two off the diagonal are stored with the opposite sign.
    const double m00 = next(), m01 = -next(), m10 = -next(), m11 = next();
    return {.m00 = static_cast<float>(m00),
            .m01 = static_cast<float>(m01),
            .m10 = static_cast<float>(m10),
            .m11 = static_cast<float>(m11)};
}

FlipbookMatrix3 readRotation(BufferReader& reader) {
    // The angle is in thousandths of a radian: 1571 is about a quarter turn, with m01 near 1 and
    // m10 near -1.
    const double radians = reader.readInt16() / 1000.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    return {.m00 = cosine, .m01 = sine, .m10 = -sine, .m11 = cosine};
}

void readTranslation(BufferReader& reader, bool isLong, FlipbookMatrix3& matrix) {
    for (float* offset : {&matrix.m02, &matrix.m12})
        *offset = static_cast<float>((isLong ? reader.readInt32() : reader.readInt16()) / double{kTwipsPerPixel});
}

FlipbookImage readImage(BufferReader& reader) {
    FlipbookImage image;
    image.name = reader.readString();
    image.width = reader.readInt16();
    image.height = reader.readInt16();
    // An image's linear part has a further factor of 20 in it, so 1310720 reads as 1, where an
    // object's matrix has 65536.
    image.matrix = readLinearPart(reader, kFixedOne * kTwipsPerPixel);
    readTranslation(reader, false, image.matrix);
    return image;
}

void readAdd(BufferReader& reader, std::size_t imageCount, DisplayList& objects) {
    const int number = reader.readInt16() & 0x7FF;
    const std::uint8_t image = reader.readByte();
    // An index past the images would be read beyond them when the frame is drawn.
    if (image >= imageCount)
        throw FlipbookFormatError("Bad image index.");
    // An object that is added again keeps its matrix.
    objects[number] = {number, image, objects[number].matrix, {}};
}

void readMove(BufferReader& reader, DisplayList& objects) {
    const int lowBits = reader.readByte();
    const std::uint8_t flags = reader.readByte();
    // The number has ten bits: a low byte of 0x2C and flags of 0x11 give 0x12C, object 300, with
    // kMatrix set.
    const auto found = objects.find(lowBits | (flags & 0x03) << 8);
    FlipbookObject absent;
    // A move for an object that is not there is read into a throwaway, which keeps the reader in
    // step with the file.
    FlipbookObject& object = found != objects.end() ? found->second : absent;

    // A move replaces the matrix and does not add to it. The full matrix wins if both flags are
    // set.
    object.matrix = (flags & kMatrix)     ? readLinearPart(reader, kFixedOne)
                    : (flags & kRotation) ? readRotation(reader)
                                          : FlipbookMatrix3{};
    readTranslation(reader, flags & kLongTranslation, object.matrix);
    // Braces fix the order of the four reads, red first. Without the flag the object keeps its
    // colour.
    if (flags & kColor)
        object.color = {reader.readByte(), reader.readByte(), reader.readByte(), reader.readByte()};
}

void readFrame(BufferReader& reader, DisplayList& objects, FlipbookMainDef& definition) {
    const std::uint8_t flags = reader.readByte();
    // The count byte is present only if its flag is set, and each block directly follows the one
    // before, so a count is read just as its loop begins.
    const auto readCount = [&](FrameFlag block) { return (flags & block) ? reader.readByte() : 0; };
    for (int left = readCount(kRemoves); left > 0; --left)
        objects.erase(reader.readInt16());
    for (int left = readCount(kAdds); left > 0; --left)
        readAdd(reader, definition.images.size(), objects);
    for (int left = readCount(kMoves); left > 0; --left)
        readMove(reader, objects);

    const int frame = static_cast<int>(definition.frames.size());
    if (flags & kLabel)
        definition.sections.push_back({reader.readString(), frame, frame});
    // The latest section grows with each frame: labels at frames 0 and 10 of 30 give 0 to 9 and 10
    // to 29. Frames before the first label belong to no section.
    if (!definition.sections.empty())
        definition.sections.back().lastFrame = frame;

    auto& drawList = definition.frames.emplace_back();
    drawList.reserve(objects.size());
    // The map yields rising numbers, and FlipbookHandler's binary search for an object in the next
    // frame relies on that order.
    for (const auto& [number, object] : objects)
        drawList.push_back(object);
}

} // namespace

FlipbookMainDef FlipbookMainDef::parse(rill::ByteSpan file) {
    if (file.empty())
        throw FlipbookFormatError("Cannot allocate memory.");
    BufferReader reader(file);
    if (reader.readUint32() != kMagic)
        throw FlipbookFormatError("Bad file format.");
    if (reader.readUint32() != kVersion)
        throw FlipbookFormatError("Wrong version.");

    FlipbookMainDef definition;
    definition.frameRate = reader.readByte();
    for (int* length : {&definition.x, &definition.y, &definition.width, &definition.height})
        *length = reader.readInt32() / kTwipsPerPixel;

    const int imageCount = reader.readInt16();
    if (imageCount < 0)
        throw FlipbookFormatError("Bad file format.");
    for (int image = 0; image < imageCount; ++image)
        definition.images.push_back(readImage(reader));

    const int frameCount = reader.readInt16();
    // FlipbookHandler starts at frame 0, so there has to be at least one.
    if (frameCount <= 0)
        throw FlipbookFormatError("We don't have valid frames.");
    DisplayList objects;
    std::size_t drawn = 0;
    for (int frame = 0; frame < frameCount; ++frame) {
        readFrame(reader, objects, definition);
        // Checked after each frame, so a bad file is stopped early: 1000 objects in every frame
        // pass the bound of 1048576 at the 1049th.
        drawn += definition.frames.back().size();
        if (drawn > kMostDrawnObjects)
            throw FlipbookFormatError("Cannot allocate memory.");
    }
    return definition;
}

const FlipbookSection* FlipbookMainDef::findSection(std::string_view label) const {
    // Of sections with the same label, the first is found. The pointer is good only as long as
    // this definition and its list stay unchanged.
    const auto found = std::ranges::find(sections, label, &FlipbookSection::label);
    return found != sections.end() ? &*found : nullptr;
}

} // namespace bramfin::Flipbook
