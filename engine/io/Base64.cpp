#include "engine/io/Base64.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>

namespace rill {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupDigits = 4;
constexpr int kByteBits = 8;
constexpr int kDigitBits = 6;

constexpr std::uint8_t kNotADigit = 0xff;
constexpr auto kDigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotADigit);
    for (std::uint8_t value = 0; const char digit : kAlphabet) {
        values[static_cast<std::uint8_t>(digit)] = value++;
    }
    return values;
}();

std::size_t encodedLength(ByteSpan bytes) {
    return (bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupDigits;
}

std::size_t maxDecodedSize(std::string_view text) {
    return text.size() * kGroupBytes / kGroupDigits;
}

} // namespace

std::string base64Encode(ByteSpan bytes) {
    std::string text(encodedLength(bytes), '\0');
    base64EncodeInto(bytes, text);
    return text;
}

Data base64Decode(std::string_view text) {
    Data bytes(maxDecodedSize(text));
    const std::optional<std::size_t> size = base64DecodeInto(text, bytes);
    if (!size) {
        std::fputs("Base64Utils: error decoding", stdout);
    }
    bytes.resize(size.value_or(0));
    return bytes;
}

std::size_t base64EncodeInto(ByteSpan bytes, std::span<char> text) {
    assert(text.size() >= encodedLength(bytes));
    text = text.first(encodedLength(bytes));
    auto next = text.begin();

    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << kByteBits | byte;
        for (bitCount += kByteBits; bitCount >= kDigitBits; bitCount -= kDigitBits) {
            *next++ = kAlphabet[(bits >> (bitCount - kDigitBits)) % kAlphabet.size()];
        }
    }
    if (bitCount > 0) {
        *next++ = kAlphabet[(bits << (kDigitBits - bitCount)) % kAlphabet.size()];
    }
    std::fill(next, text.end(), kPadding);
    return text.size();
}

std::optional<std::size_t> base64DecodeInto(std::string_view text, std::span<std::uint8_t> bytes) {
    assert(bytes.size() >= maxDecodedSize(text));
    const std::size_t padding = text.find(kPadding);
    std::size_t byteCount = 0;
    std::size_t digitCount = 0;

    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t character : asBytes(text.substr(0, padding))) {
        if (kDigitValues[character] == kNotADigit) {
            continue;
        }
        ++digitCount;
        bits = bits << kDigitBits | kDigitValues[character];
        bitCount += kDigitBits;
        if (bitCount >= kByteBits) {
            bitCount -= kByteBits;
            bytes[byteCount++] = static_cast<std::uint8_t>(bits >> bitCount);
        }
    }

    if (padding == std::string_view::npos) {
        byteCount = digitCount / kGroupDigits * kGroupBytes;
    } else if (digitCount % kGroupDigits == 1) {
        std::fputs("base64Decode: encoding incomplete: at least 2 bits missing", stderr);
        return std::nullopt;
    }
    return byteCount;
}

} // namespace rill
