#include "engine/io/Base64.h"

#include <array>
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

} // namespace

std::string base64Encode(ByteSpan bytes) {
    const std::size_t length = (bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupDigits;
    std::string text;
    text.reserve(length);

    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << kByteBits | byte;
        for (bitCount += kByteBits; bitCount >= kDigitBits; bitCount -= kDigitBits) {
            text += kAlphabet[(bits >> (bitCount - kDigitBits)) % kAlphabet.size()];
        }
    }
    if (bitCount > 0) {
        text += kAlphabet[(bits << (kDigitBits - bitCount)) % kAlphabet.size()];
    }
    text.resize(length, kPadding);
    return text;
}

Data base64Decode(std::string_view text) {
    const std::size_t padding = text.find(kPadding);
    Data bytes(text.size() * kGroupBytes / kGroupDigits);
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
            bytes.getBytes()[byteCount++] = static_cast<std::uint8_t>(bits >> bitCount);
        }
    }

    if (padding == std::string_view::npos) {
        byteCount = digitCount / kGroupDigits * kGroupBytes;
    } else if (digitCount % kGroupDigits == 1) {
        std::fputs("base64Decode: encoding incomplete: at least 2 bits missing\n", stderr);
        std::fputs("Base64Utils: error decoding", stdout);
        return {};
    }
    bytes.resize(byteCount);
    return bytes;
}

} // namespace rill
