#include "engine/io/ZipUtils.h"

#define ZLIB_CONST
#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace rill::ZipUtils {
namespace {

constexpr std::size_t kDefaultSizeHint = std::size_t{256} * 1024;
constexpr int kZlibOrGzipWindow = MAX_WBITS + 32;
constexpr int kZlibWindow = MAX_WBITS;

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

/// A block of zeros enciphered with XXTEA. The mask only deters casual browsing.
constexpr KeyStream kKeyStream = [] {
    constexpr std::uint32_t kDelta = 0x9e3779b9;
    constexpr std::uint32_t kRounds = 6;
    KeyStream words{};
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
    for (std::size_t i = 0, used = 0; i < wordCount; i += i < kDenseWords ? 1 : kSparseStride) {
        std::uint32_t word = 0;
        std::memcpy(&word, &body[i * sizeof word], sizeof word);
        word ^= kKeyStream[used++ % kKeyStream.size()];
        std::memcpy(&body[i * sizeof word], &word, sizeof word);
    }
}

template <typename Number>
std::uint32_t readBigEndian(ByteSpan bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (const std::uint8_t byte : bytes.subspan(offset, sizeof(Number))) {
        number = number << 8 | byte;
    }
    return number;
}

Data inflateStream(ByteSpan packed, std::size_t expectedSize, int windowBits) {
    z_stream stream{};
    if (packed.size() > kMaxUnpackedSize || inflateInit2(&stream, windowBits) != Z_OK) {
        return {};
    }
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());

    Data unpacked;
    for (std::size_t room = std::max<std::size_t>(expectedSize, 1); unpacked.getSize() < kMaxUnpackedSize; room *= 2) {
        unpacked.resize(std::min(room, kMaxUnpackedSize));
        stream.next_out = unpacked.getBytes() + stream.total_out;
        stream.avail_out = static_cast<uInt>(unpacked.getSize() - stream.total_out);

        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_STREAM_END) {
            unpacked.resize(stream.total_out);
            return unpacked;
        }
        // Stopping with room to spare means that the input ran out.
        if (status != Z_OK || stream.avail_out > 0) {
            break;
        }
    }
    return {};
}

/// The body is a zlib stream only. One that gives fewer bytes than the header promises is refused rather than
/// leaving the rest of the picture undefined.
Data inflateContainerBody(ByteSpan container) {
    const std::size_t declaredSize = readBigEndian<std::uint32_t>(container, kSizeOffset);
    if (declaredSize > kMaxUnpackedSize) {
        return {};
    }
    Data unpacked = inflateStream(container.subspan(kHeaderSize), declaredSize, kZlibWindow);
    return unpacked.getSize() == declaredSize ? std::move(unpacked) : Data();
}

} // namespace

bool isGZipBuffer(ByteSpan bytes) {
    return asText(bytes).starts_with("\x1f\x8b");
}

Data inflateMemory(ByteSpan packed) {
    return inflateMemoryWithHint(packed, kDefaultSizeHint);
}

Data inflateMemoryWithHint(ByteSpan packed, std::size_t expectedSize) {
    return inflateStream(packed, expectedSize, kZlibOrGzipWindow);
}

bool isRLZBuffer(ByteSpan bytes) {
    return bytes.size() >= kHeaderSize &&
           (asText(bytes).starts_with(kPlainSignature) || asText(bytes).starts_with(kMaskedSignature));
}

Data inflateRLZBuffer(ByteSpan container) {
    if (!isRLZBuffer(container)) {
        return {};
    }
    const bool masked = asText(container).starts_with(kMaskedSignature);
    if (readBigEndian<std::uint16_t>(container, kCompressionOffset) != kZlibCompression ||
        readBigEndian<std::uint16_t>(container, kVersionOffset) > (masked ? 0 : kNewestPlainVersion)) {
        return {};
    }
    if (!masked) {
        return inflateContainerBody(container);
    }
    Data plain(container);
    unmask(std::span(plain).subspan(kSizeOffset));
    return inflateContainerBody(plain);
}

Data readArchiveEntry(const std::string& archivePath, const std::string& entryName) {
    constexpr int kCaseSensitive = 1;
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen64(archivePath.c_str()), unzClose);
    unz_file_info64 info{};
    if (!archive || unzLocateFile(archive.get(), entryName.c_str(), kCaseSensitive) != UNZ_OK ||
        unzGetCurrentFileInfo64(archive.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.uncompressed_size > kMaxUnpackedSize || unzOpenCurrentFile(archive.get()) != UNZ_OK) {
        return {};
    }

    Data entry(info.uncompressed_size);
    const auto size = static_cast<unsigned>(entry.getSize());
    const bool complete = unzReadCurrentFile(archive.get(), entry.getBytes(), size) == static_cast<int>(size);
    const bool checksumMatches = unzCloseCurrentFile(archive.get()) == UNZ_OK;
    return complete && checksumMatches ? std::move(entry) : Data();
}

} // namespace rill::ZipUtils
