/*
 * Turns bytes into padded Base64 text and back. The two Into functions convert between buffers
 * that the caller supplies; the pointer forms allocate a block and call them, and the ByteSpan and
 * string_view forms wrap the pointer forms in an owning type. Both directions work on a group of
 * 24 bits held in a 32-bit integer: three bytes against four digits of six bits.
 */
#include "engine/io/Base64.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace rill {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupDigits = 4;
constexpr int kDigitBits = 6;

constexpr std::uint8_t kNotADigit = 0xff;
// The inverse of kAlphabet, built at compile time. It is indexed through uint8_t because a plain
// char may be negative.
constexpr auto kDigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotADigit);
    for (std::uint8_t value = 0; const char digit : kAlphabet) {
        values[static_cast<std::uint8_t>(digit)] = value++;
    }
    return values;
}();

/// The first `count` bytes of a group of 24 bits, most significant first.
std::uint8_t* writeGroup(std::uint32_t bits, std::size_t count, std::uint8_t* output) {
    for (std::size_t i = 0; i < count; ++i) {
        *output++ = static_cast<std::uint8_t>(bits >> (16 - 8 * i));
    }
    return output;
}

} // namespace

int base64DecodeInto(const char* text, std::size_t length, std::uint8_t* output, std::size_t* outCount) {
    std::uint8_t* const start = output;
    std::uint32_t bits = 0;
    std::size_t digits = 0;
    int status = kBase64Decoded;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] == kPadding) {
            // Three digits carry two bytes and two carry one; a single digit does not make a byte.
            if (digits == 1) {
                std::fputs("base64Decode: encoding incomplete: at least 2 bits missing", stderr);
                status = kBase64Incomplete;
            } else if (digits > 1) {
                // The digits held move to the top of the 24 bits before their whole bytes are
                // taken. For "TWE=" three digits are held, so the shift is 6 and two bytes come
                // out, 0x4D and 0x61.
                output = writeGroup(bits << (kDigitBits * (kGroupDigits - digits)), digits - 1, output);
            }
            break;
        }
        const std::uint8_t value = kDigitValues[static_cast<std::uint8_t>(text[i])];
        if (value == kNotADigit) {
            continue;
        }
        bits = bits << kDigitBits | value;
        if (++digits == kGroupDigits) {
            output = writeGroup(bits, kGroupBytes, output);
            bits = 0;
            digits = 0;
        }
    }
    *outCount = static_cast<std::size_t>(output - start);
    return status;
}

void base64EncodeInto(const std::uint8_t* bytes, std::size_t length, char* output) {
    for (std::size_t i = 0; i < length; i += kGroupBytes) {
        const std::size_t count = std::min(kGroupBytes, length - i);
        std::uint32_t bits = 0;
        for (std::size_t j = 0; j < kGroupBytes; ++j) {
            bits = bits << 8 | (j < count ? bytes[i + j] : 0);
        }
        // A group of count bytes fills count + 1 digits and the rest is padding. The single byte
        // 0x4D gives the digits 19 and 16 and two paddings, "TQ==".
        for (std::size_t j = 0; j < kGroupDigits; ++j) {
            *output++ = j <= count ? kAlphabet[bits >> (kDigitBits * (kGroupDigits - 1 - j)) & 0x3f] : kPadding;
        }
    }
    *output = '\0';
}

std::size_t base64Decode(const char* text, std::size_t length, std::uint8_t** out) {
    const auto room = static_cast<std::size_t>(static_cast<double>(length) * 3.0 / 4.0) + 1;
    *out = static_cast<std::uint8_t*>(std::malloc(room));
    if (*out == nullptr) {
        return 0;
    }
    std::size_t count = 0;
    if (base64DecodeInto(text, length, *out, &count) != kBase64Decoded) {
        std::fputs("Base64Utils: error decoding", stdout);
        std::free(*out);
        *out = nullptr;
        return 0;
    }
    return count;
}

std::size_t base64Encode(const std::uint8_t* bytes, std::size_t length, char** out) {
    // The division already counts part of an unfinished group, so the added 4 overshoots: 4 bytes
    // give 5 + 4 = 9, while the text has 8 characters.
    const std::size_t reserved = length * 4 / 3 + (length % kGroupBytes != 0 ? 4 : 0);
    *out = static_cast<char*>(std::malloc(reserved + 1));
    if (*out == nullptr) {
        return 0;
    }
    base64EncodeInto(bytes, length, *out);
    return reserved;
}

std::string base64Encode(ByteSpan bytes) {
    char* block = nullptr;
    base64Encode(bytes.data(), bytes.size(), &block);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    // The length comes from the terminating zero, because the returned count can exceed the text.
    std::string text(block);
    std::free(block);
    return text;
}

Data base64Decode(std::string_view text) {
    std::uint8_t* block = nullptr;
    const std::size_t size = base64Decode(text.data(), text.size(), &block);
    Data bytes;
    // Text that decodes to nothing also gives 0, but with a block that still has to be freed.
    // After a failure the block is null and free does nothing.
    if (size == 0) {
        std::free(block);
    } else {
        bytes.adopt(block, size);
    }
    return bytes;
}

} // namespace rill
