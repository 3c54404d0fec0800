#include "engine/core/Utf.h"
#include "engine/io/PropertyListReaders.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace rill::PropertyList::detail {
namespace {

constexpr std::string_view kSignature = "bplist00";
constexpr std::size_t kTrailerBytes = 32;
/// Objects may be shared, and each use is a value of its own: this keeps a few kilobytes from multiplying into
/// gigabytes.
constexpr std::size_t kMaxValues = std::size_t{1} << 20;
/// The same goes for text: a long string that is used again and again is copied each time, keys included. Read
/// unshared, a document's text takes at most one and a half times its bytes.
constexpr std::size_t kTextPerDocumentByte = 4;
constexpr std::size_t kTextBeyondDocument = std::size_t{16} << 20;

/// Thrown at the first fault, and caught where the reading began.
struct Malformed {};

void require(bool condition) {
    if (!condition)
        throw Malformed{};
}

/// The high four bits of an object's first byte.
enum class Kind : std::uint8_t {
    Simple = 0x0,
    Integer = 0x1,
    Real = 0x2,
    Date = 0x3,
    Data = 0x4,
    AsciiString = 0x5,
    Utf16String = 0x6,
    Uid = 0x8,
    Array = 0xA,
    Dictionary = 0xD,
};

constexpr std::uint8_t kFalse = 0x08;
constexpr std::uint8_t kTrue = 0x09;
constexpr std::uint8_t kNull = 0x00;
/// In the low four bits: the length follows as an integer object.
constexpr std::uint8_t kLongLength = 0xF;

class BinaryReader {
public:
    explicit BinaryReader(std::string_view document) : bytes_(document) {
        require(bytes_.starts_with(kSignature) && bytes_.size() >= kSignature.size() + kTrailerBytes);
        const std::size_t trailer = bytes_.size() - kTrailerBytes;
        offsetBytes_ = byteAt(trailer + 6);
        referenceBytes_ = byteAt(trailer + 7);
        count_ = bigEndian(trailer + 8, 8);
        top_ = bigEndian(trailer + 16, 8);
        table_ = bigEndian(trailer + 24, 8);
        require(offsetBytes_ >= 1 && offsetBytes_ <= 8 && referenceBytes_ >= 1 && referenceBytes_ <= 8);
        require(table_ >= kSignature.size() && table_ <= trailer && count_ >= 1 && top_ < count_);
        require(count_ <= (trailer - table_) / offsetBytes_);
        onPath_.resize(count_);
        textLeft_ = kTextBeyondDocument + kTextPerDocumentByte * bytes_.size();
    }

    Value read() { return object(top_, 0); }

private:
    std::uint8_t byteAt(std::size_t offset) const { return static_cast<std::uint8_t>(bytes_[offset]); }

    std::uint64_t bigEndian(std::size_t offset, std::size_t size) const {
        std::uint64_t number = 0;
        for (std::size_t i = 0; i < size; ++i)
            number = number << 8 | byteAt(offset + i);
        return number;
    }

    /// Objects lie between the signature and the offset table.
    void requireObjectBytes(std::uint64_t offset, std::uint64_t size) const {
        require(offset >= kSignature.size() && offset <= table_ && size <= table_ - offset);
    }

    std::size_t offsetOf(std::uint64_t index) const {
        require(index < count_);
        const std::uint64_t offset = bigEndian(table_ + index * offsetBytes_, offsetBytes_);
        requireObjectBytes(offset, 1);
        return offset;
    }

    /// The number of elements, bytes or characters that an object holds, and where they begin.
    std::pair<std::uint64_t, std::size_t> lengthAt(std::size_t offset) const {
        const std::uint8_t low = byteAt(offset) & 0xF;
        if (low != kLongLength)
            return {low, offset + 1};
        requireObjectBytes(offset + 1, 1);
        const std::uint8_t marker = byteAt(offset + 1);
        require(Kind{static_cast<std::uint8_t>(marker >> 4)} == Kind::Integer && (marker & 0xF) <= 3);
        const std::size_t size = std::size_t{1} << (marker & 0xF);
        requireObjectBytes(offset + 2, size);
        return {bigEndian(offset + 2, size), offset + 2 + size};
    }

    std::uint64_t reference(std::size_t start, std::uint64_t position) const {
        return bigEndian(start + position * referenceBytes_, referenceBytes_);
    }

    /// Where `count` runs of `each` references begin, once they are known to lie within the objects.
    std::size_t references(std::uint64_t count, std::size_t each, std::size_t start) const {
        requireObjectBytes(start, 0);
        require(count <= (table_ - start) / referenceBytes_ / each);
        return start;
    }

    /// Keys are strings; a zero byte is refused in them and in any text, which could not be handed on whole.
    std::string text(std::size_t offset) {
        const auto [length, start] = lengthAt(offset);
        std::string result;
        if (Kind{static_cast<std::uint8_t>(byteAt(offset) >> 4)} == Kind::AsciiString) {
            requireObjectBytes(start, length);
            spendText(length);
            result = bytes_.substr(start, length);
            for (const char c : result)
                require(c != 0 && static_cast<unsigned char>(c) < 0x80);
            return result;
        }
        require(Kind{static_cast<std::uint8_t>(byteAt(offset) >> 4)} == Kind::Utf16String);
        require(length <= (table_ - std::min<std::uint64_t>(start, table_)) / 2);
        requireObjectBytes(start, length * 2);
        spendText(length * 3); // The most that UTF-8 takes for a unit of UTF-16.
        std::u16string units(length, 0);
        for (std::size_t i = 0; i < length; ++i) {
            units[i] = static_cast<char16_t>(bigEndian(start + 2 * i, 2));
            require(units[i] != 0);
        }
        require(StringUtils::UTF16ToUTF8(units, result));
        return result;
    }

    void spendText(std::uint64_t bytes) {
        require(bytes <= textLeft_);
        textLeft_ -= bytes;
    }

    Value container(std::uint64_t index, std::size_t offset, int depth) {
        const bool isDictionary = Kind{static_cast<std::uint8_t>(byteAt(offset) >> 4)} == Kind::Dictionary;
        const auto [count, start] = lengthAt(offset);
        const std::size_t keys = references(count, isDictionary ? 2 : 1, start);
        if (depth > kMaxDepth)
            return {};
        onPath_[index] = true;
        Value result;
        if (isDictionary) {
            ValueMap map;
            const std::size_t values = keys + count * referenceBytes_;
            for (std::uint64_t i = 0; i < count; ++i) {
                std::string key = text(offsetOf(reference(keys, i)));
                if (Value value = object(reference(values, i), depth + 1); !value.isNull())
                    map[std::move(key)] = std::move(value);
            }
            result = Value(std::move(map));
        } else {
            ValueVector vector;
            for (std::uint64_t i = 0; i < count; ++i) {
                if (Value value = object(reference(keys, i), depth + 1); !value.isNull())
                    vector.push_back(std::move(value));
            }
            result = Value(std::move(vector));
        }
        onPath_[index] = false;
        return result;
    }

    /// Nothing for the kinds that are left out, and for what lies deeper than the bound.
    Value object(std::uint64_t index, int depth) {
        const std::size_t offset = offsetOf(index);
        // A container that holds itself has no end.
        require(!onPath_[index] && ++made_ <= kMaxValues);
        const std::uint8_t marker = byteAt(offset);
        const std::uint8_t low = marker & 0xF;
        const auto fixed = [&](std::size_t size) {
            requireObjectBytes(offset + 1, size);
            return offset + 1;
        };
        switch (Kind{static_cast<std::uint8_t>(marker >> 4)}) {
        case Kind::Simple:
            require(marker == kFalse || marker == kTrue || marker == kNull);
            if (marker == kNull || depth > kMaxDepth)
                return {};
            return marker == kTrue;
        case Kind::Integer: {
            require(low <= 4);
            const std::size_t size = std::size_t{1} << low;
            const std::size_t start = fixed(size);
            // Only the low 32 bits are kept, and they are the last bytes.
            const std::size_t kept = std::min<std::size_t>(size, 4);
            const auto number = static_cast<std::uint32_t>(bigEndian(start + size - kept, kept));
            return depth > kMaxDepth ? Value() : Value(static_cast<int>(number));
        }
        case Kind::Real: {
            require(low == 2 || low == 3);
            const std::size_t start = fixed(std::size_t{1} << low);
            if (depth > kMaxDepth)
                return {};
            if (low == 2)
                return std::bit_cast<float>(static_cast<std::uint32_t>(bigEndian(start, 4)));
            return std::bit_cast<double>(bigEndian(start, 8));
        }
        case Kind::Date:
            require(low == 3);
            fixed(8);
            return {};
        case Kind::Data: {
            const auto [length, start] = lengthAt(offset);
            requireObjectBytes(start, length);
            return {};
        }
        case Kind::Uid:
            fixed(low + 1);
            return {};
        case Kind::AsciiString:
        case Kind::Utf16String: {
            std::string result = text(offset);
            return depth > kMaxDepth ? Value() : Value(std::move(result));
        }
        case Kind::Array:
        case Kind::Dictionary:
            return container(index, offset, depth);
        default:
            throw Malformed{};
        }
    }

    std::string_view bytes_;
    std::size_t offsetBytes_ = 0;
    std::size_t referenceBytes_ = 0;
    std::uint64_t count_ = 0;
    std::uint64_t top_ = 0;
    std::uint64_t table_ = 0;
    std::vector<bool> onPath_;
    std::size_t made_ = 0;
    std::size_t textLeft_ = 0;
};

} // namespace

Value parseBinary(std::string_view document) {
    try {
        return BinaryReader(document).read();
    } catch (const Malformed&) {
        return {};
    }
}

} // namespace rill::PropertyList::detail
