/*
 * Unpacks compressed input into malloc blocks or owning Data. Zlib and gzip streams run through a
 * loop that enlarges its block until the stream ends. The image container states its size, so its
 * block is allocated once and must be filled exactly. Archive entries are read at the size the
 * archive lists. The ByteSpan forms call the pointer forms and pass the resulting block to Data,
 * and kMaxUnpackedSize bounds every output before its memory is requested.
 */
#include "engine/io/ZipUtils.h"

#define ZLIB_CONST
#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace rill::ZipUtils {
namespace {

// Adding 32 to the window bits makes zlib tell a zlib header from a gzip one by itself.
constexpr int kZlibOrGzipWindow = MAX_WBITS + 32;
// inflateInit2_ compares just the first character with the linked library's version, besides the
// size of z_stream, so any 1.x library accepts it.
constexpr const char* kZlibInterfaceVersion = "1.2.8";

constexpr std::string_view kPlainSignature = "RLZ!";
constexpr std::string_view kMaskedSignature = "RLZp";
constexpr std::size_t kCompressionOffset = 4;
constexpr std::size_t kVersionOffset = 6;
constexpr std::size_t kSizeOffset = 12;
constexpr std::size_t kHeaderSize = 16;
constexpr std::uint32_t kZlibCompression = 0;
constexpr std::uint32_t kNewestPlainVersion = 2;

using KeyStream = std::array<std::uint32_t, 1024>;
constexpr std::array<std::uint32_t, 4> kMaskKey{};

/// A block of zeros enciphered with XXTEA. The mask only deters casual browsing. It is made when the program is
/// built, so no thread can see it half made.
constexpr KeyStream kKeyStream = [] {
    constexpr std::uint32_t kDelta = 0x9e3779b9;
    // XXTEA runs 6 + 52 / n rounds. For n = 1024 words the integer division gives 0, so 6 remain.
    constexpr std::uint32_t kRounds = 6;
    KeyStream words{};
    // The words form a ring in which each is mixed with both neighbours, so the first word starts
    // from the last. After a round z again holds the last word, ready for the next round.
    std::uint32_t z = words.back();
    for (std::uint32_t round = 1; round <= kRounds; ++round) {
        const std::uint32_t sum = kDelta * round;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::uint32_t y = words[(i + 1) % words.size()];
            const std::uint32_t key = kMaskKey[(i ^ (sum >> 2)) % kMaskKey.size()];
            words[i] += ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (z ^ key));
            z = words[i];
        }
    }
    return words;
}();

/// Every word is masked at first, then only one in 64, which keeps large pictures cheap.
void unmask(std::span<std::uint8_t> body) {
    constexpr std::size_t kDenseWords = 512;
    constexpr std::size_t kSparseStride = 64;
    const std::size_t wordCount = body.size() / sizeof(std::uint32_t);
    // Words 0 to 511 are all visited, then 512, 576, 640 and so on. The key stream advances by
    // words visited, not by position: word 576 takes key word 513, and word 33280 is the first to
    // start the key stream over. Bytes after the last whole word stay as they are.
    for (std::size_t i = 0, used = 0; i < wordCount; i += i < kDenseWords ? 1 : kSparseStride) {
        std::uint32_t word = 0;
        // The body may start at an unaligned address, so each word is copied out and back instead
        // of being accessed through a cast pointer.
        std::memcpy(&word, &body[i * sizeof word], sizeof word);
        word ^= kKeyStream[used++ % kKeyStream.size()];
        std::memcpy(&body[i * sizeof word], &word, sizeof word);
    }
}

// Number sets only the width, at most four bytes. The bytes 01 02 read as 16 bits give 1 * 256 + 2
// = 258. Bounds are not checked, so the caller must know that the bytes exist.
template <typename Number>
std::uint32_t readBigEndian(const std::uint8_t* bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < sizeof(Number); ++i) {
        number = number << 8 | bytes[offset + i];
    }
    return number;
}

bool startsWith(const std::uint8_t* data, std::size_t length, std::string_view prefix) {
    return asText(ByteSpan(data, length)).starts_with(prefix);
}

/// Frees the block and gives the result of a failure.
template <typename Result>
Result fail(std::uint8_t* block, std::uint8_t** out, Result result) {
    std::free(block);
    *out = nullptr;
    return result;
}

/// Takes over a block that an operation above handed out.
Data adopted(std::uint8_t* block, std::size_t size) {
    Data bytes;
    // A stream that unpacks to nothing still comes with a block. It is freed here, and the result
    // is empty Data.
    if (block != nullptr && size == 0) {
        std::free(block);
    } else {
        bytes.adopt(block, size);
    }
    return bytes;
}

} // namespace

bool isGZipBuffer(const std::uint8_t* data, std::size_t length) {
    return length >= 2 && startsWith(data, length, "\x1f\x8b");
}

std::size_t inflateMemory(const std::uint8_t* data, std::size_t length, std::uint8_t** out) {
    return inflateMemoryWithHint(data, length, out, kDefaultOutputSize);
}

std::size_t inflateMemoryWithHint(const std::uint8_t* data, std::size_t length, std::uint8_t** out,
                                  std::size_t firstOutputSize) {
    *out = nullptr;
    z_stream stream{};
    // The length check comes first because avail_in is narrower than size_t on 64-bit platforms
    // and a longer input would be cut short by the cast.
    if (length > kMaxUnpackedSize ||
        inflateInit2_(&stream, kZlibOrGzipWindow, kZlibInterfaceVersion, static_cast<int>(sizeof stream)) != Z_OK) {
        return 0;
    }
    // Created only once the stream is initialised, so every return from here on releases zlib's
    // state.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    stream.next_in = data;
    stream.avail_in = static_cast<uInt>(length);

    // A room of none would never grow.
    std::size_t room = std::min(std::max<std::size_t>(firstOutputSize, 1), kMaxUnpackedSize);
    auto* block = static_cast<std::uint8_t*>(std::malloc(room));
    if (block == nullptr) {
        return 0;
    }
    stream.next_out = block;
    stream.avail_out = static_cast<uInt>(room);
    for (;;) {
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_STREAM_END) {
            *out = block;
            // avail_out counts the unused tail of the whole block, however often it grew: 12 KiB
            // left of 512 KiB means 500 KiB unpacked. Input after the stream's end, such as a
            // second gzip member, is ignored.
            return room - stream.avail_out;
        }
        // A stream that asks for a preset dictionary cannot be unpacked here. Room to spare means that the input
        // ran out before the stream's end, so a larger block would not help.
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR || status == Z_STREAM_ERROR ||
            stream.avail_out > 0 || room == kMaxUnpackedSize) {
            return fail(block, out, std::size_t{0});
        }
        // From the default 256 KiB, ten doublings reach 256 MiB; the next step is capped at 257
        // MiB and is the last.
        const std::size_t larger = std::min(room * 2, kMaxUnpackedSize);
        auto* grown = static_cast<std::uint8_t*>(std::realloc(block, larger));
        // A failed realloc leaves the old block allocated, so it still has to be freed.
        if (grown == nullptr) {
            return fail(block, out, std::size_t{0});
        }
        block = grown;
        // The block may have moved, so next_out is set anew. The old room is completely full here,
        // so output continues right behind it.
        stream.next_out = block + room;
        stream.avail_out = static_cast<uInt>(larger - room);
        room = larger;
    }
}

bool isRLZBuffer(const std::uint8_t* data, std::size_t length) {
    return length >= kHeaderSize &&
           (startsWith(data, length, kPlainSignature) || startsWith(data, length, kMaskedSignature));
}

std::ptrdiff_t inflateRLZBuffer(std::uint8_t* data, std::size_t length, std::uint8_t** out) {
    *out = nullptr;
    if (!isRLZBuffer(data, length)) {
        return -1;
    }
    const bool masked = startsWith(data, length, kMaskedSignature);
    // These two fields lie before the masked part and can be read first. A container refused here
    // has not been altered.
    if (readBigEndian<std::uint16_t>(data, kCompressionOffset) != kZlibCompression ||
        readBigEndian<std::uint16_t>(data, kVersionOffset) > (masked ? 0 : kNewestPlainVersion)) {
        return -1;
    }
    // This must precede the reading of the size, which is itself masked. The signature stays
    // "RLZp", so a second call on the same buffer would apply the mask again and scramble it.
    if (masked) {
        unmask(std::span(data + kSizeOffset, length - kSizeOffset));
    }

    // A body that gives fewer bytes than the header promises is refused rather than leaving the rest of the picture
    // undefined.
    const std::size_t declaredSize = readBigEndian<std::uint32_t>(data, kSizeOffset);
    if (declaredSize > kMaxUnpackedSize) {
        return -1;
    }
    // malloc may return null for a size of 0, which would look like a failure, so at least one
    // byte is requested.
    auto* block = static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(declaredSize, 1)));
    if (block == nullptr) {
        return -1;
    }
    // Goes in as the block's capacity and comes out as the bytes written. A stream longer than
    // declared makes uncompress fail; a shorter one is caught by the comparison.
    uLongf unpackedSize = declaredSize;
    if (uncompress(block, &unpackedSize, data + kHeaderSize, static_cast<uLong>(length - kHeaderSize)) != Z_OK ||
        unpackedSize != declaredSize) {
        return fail(block, out, std::ptrdiff_t{-1});
    }
    *out = block;
    return static_cast<std::ptrdiff_t>(declaredSize);
}

bool isGZipBuffer(ByteSpan bytes) {
    return isGZipBuffer(bytes.data(), bytes.size());
}

Data inflateMemory(ByteSpan packed) {
    return inflateMemoryWithHint(packed, kDefaultOutputSize);
}

Data inflateMemoryWithHint(ByteSpan packed, std::size_t firstOutputSize) {
    std::uint8_t* block = nullptr;
    const std::size_t size = inflateMemoryWithHint(packed.data(), packed.size(), &block, firstOutputSize);
    return adopted(block, size);
}

bool isRLZBuffer(ByteSpan bytes) {
    return isRLZBuffer(bytes.data(), bytes.size());
}

Data inflateRLZBuffer(ByteSpan container) {
    if (!isRLZBuffer(container)) {
        return {};
    }
    // The pointer form unmasks in place, so it works on a copy. Checking the header first spares
    // that copy for other input.
    Data copy(container);
    std::uint8_t* block = nullptr;
    const std::ptrdiff_t size = inflateRLZBuffer(copy.getBytes(), copy.getSize(), &block);
    return adopted(block, size < 0 ? 0 : static_cast<std::size_t>(size));
}

Data readArchiveEntry(const std::string& archivePath, const std::string& entryName) {
    constexpr int kCaseSensitive = 1;
    // unique_ptr skips its deleter for a null handle, so an archive that did not open is not
    // closed.
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen64(archivePath.c_str()), unzClose);
    unz_file_info64 info{};
    if (!archive || unzLocateFile(archive.get(), entryName.c_str(), kCaseSensitive) != UNZ_OK ||
        unzGetCurrentFileInfo64(archive.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.uncompressed_size > kMaxUnpackedSize || unzOpenCurrentFile(archive.get()) != UNZ_OK) {
        return {};
    }

    Data entry(info.uncompressed_size);
    const auto size = static_cast<unsigned>(entry.getSize());
    // The size limit keeps the count within int, the type in which minizip returns the bytes read
    // or a negative error.
    const bool complete = unzReadCurrentFile(archive.get(), entry.getBytes(), size) == static_cast<int>(size);
    // minizip reports a checksum mismatch only when the entry is closed after being read to its
    // end, so this result counts as much as the read.
    const bool checksumMatches = unzCloseCurrentFile(archive.get()) == UNZ_OK;
    // An operand of a conditional is not moved implicitly; without std::move the entry would be
    // copied.
    return complete && checksumMatches ? std::move(entry) : Data();
}

} // namespace rill::ZipUtils
