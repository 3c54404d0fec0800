/*
 * Computes an MD5 digest and spells it in hexadecimal. digestHex calls digest, which feeds whole
 * 64-byte blocks to absorbBlock and then one or two padded ones. The blocks must go in order,
 * since each one updates the four state words that the next starts from.
 */
#include "engine/io/MD5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace rill::MD5 {
namespace {

// This covers the message words, the appended length and the final state.
static_assert(std::endian::native == std::endian::little, "words are copied to and from bytes as they lie");

constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kSteps = 64;
constexpr std::size_t kStepsPerRound = 16;

using State = std::array<std::uint32_t, 4>;

/// Step i of a round reads word (firstWord + i * wordStride) mod 16 and rotates by rotations[i mod 4].
struct Round {
    std::size_t firstWord;
    std::size_t wordStride;
    std::array<int, 4> rotations;
};

constexpr std::array<Round, 4> kRounds{{
    {0, 1, {7, 12, 17, 22}},
    {1, 5, {5, 9, 14, 20}},
    {5, 3, {4, 11, 16, 23}},
    {0, 7, {6, 10, 15, 21}},
}};

// Entry i is the whole part of 2^32 * |sin(i + 1)|, in radians. The first is 0xd76aa478. The sine
// of a whole number is never exactly 1, so the product fits in 32 bits.
const std::array<std::uint32_t, kSteps>& sineTable() {
    static const auto table = [] {
        std::array<std::uint32_t, kSteps> words{};
        for (int radians = 1; auto& word : words) {
            word = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(radians++)), 32));
        }
        return words;
    }();
    return table;
}

std::uint32_t mix(std::size_t round, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (round) {
    case 0:
        return (b & c) | (~b & d);
    case 1:
        return (b & d) | (c & ~d);
    case 2:
        return b ^ c ^ d;
    default:
        return c ^ (b | ~d);
    }
}

void absorbBlock(State& state, const char* block) {
    std::array<std::uint32_t, kStepsPerRound> words{};
    std::memcpy(words.data(), block, kBlockSize);

    const auto& sines = sineTable();
    auto [a, b, c, d] = state;
    for (std::size_t step = 0; step < kSteps; ++step) {
        const std::size_t round = step / kStepsPerRound;
        const auto& [firstWord, wordStride, rotations] = kRounds[round];
        // The step need not restart with each round, as 16 steps shift the index by a multiple of
        // 16. Step 17 is step 1 of round 1 and reads word (1 + 17 * 5) % 16 = 6.
        const std::uint32_t word = words[(firstWord + step * wordStride) % words.size()];
        const std::uint32_t sum = a + mix(round, b, c, d) + sines[step] + word;
        // The sum is taken before the words move along, and b is changed last, after c has
        // received its old value.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, rotations[step % rotations.size()]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

State digest(std::string_view bytes) {
    // Taken before the loop shortens the view, because the length counts the whole message.
    const std::uint64_t bitCount = bytes.size() * 8;
    State state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (; bytes.size() >= kBlockSize; bytes.remove_prefix(kBlockSize)) {
        absorbBlock(state, bytes.data());
    }

    // The message ends with a set bit, zeros and its length, which may spill into one more block.
    std::array<char, kBlockSize> tail{};
    tail[bytes.copy(tail.data(), bytes.size())] = '\x80';
    constexpr std::size_t kLengthOffset = kBlockSize - sizeof bitCount;
    // The length fills bytes 56 to 63. A rest of 55 bytes puts the marker at 55 and fits; with 56
    // the length would overwrite the marker, so this block goes in without it.
    if (bytes.size() >= kLengthOffset) {
        absorbBlock(state, tail.data());
        tail = {};
    }
    std::memcpy(&tail[kLengthOffset], &bitCount, sizeof bitCount);
    absorbBlock(state, tail.data());
    return state;
}

} // namespace

std::string digestHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * sizeof(State));
    // The bytes come out as they lie in memory, the lowest of each word first. A byte 0xd4 gives
    // 13 and 4, hence "d4".
    for (const std::uint8_t byte : std::bit_cast<std::array<std::uint8_t, sizeof(State)>>(digest(bytes))) {
        hex += kDigits[byte / kDigits.size()];
        hex += kDigits[byte % kDigits.size()];
    }
    return hex;
}

} // namespace rill::MD5
