/*
 * Draws random texts, writes bytes in percent notation and reads them back, and checks the shape
 * of backup IDs. No function keeps state between calls. Decoding an encoded text gives the
 * original again, since the percent sign is itself escaped.
 */
#include "server/protocol/Encoding.h"

#include <algorithm>
#include <charconv>
#include <random>

namespace bramfin::protocol {

std::string randomText(std::size_t length, std::string_view alphabet) {
    std::random_device device("/dev/urandom");
    // Both bounds are inclusive, so the alphabet needs at least one character: for an empty one,
    // size() - 1 would wrap around.
    std::uniform_int_distribution<std::size_t> index(0, alphabet.size() - 1);
    std::string text(length, ' ');
    std::generate(text.begin(), text.end(), [&] { return alphabet[index(device)]; });
    return text;
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kUnreservedSigns = "-._~";
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be negative and would index outside the digits. The byte 0xC3 is 195,
        // and 195 / 16 = 12 and 195 % 16 = 3 give "%c3".
        const auto byte = static_cast<unsigned char>(c);
        if (kLettersAndDigits.find(c) != std::string_view::npos || kUnreservedSigns.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    constexpr std::size_t kGroupLength = 3;
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be read. In "%4g" the reading stops after the 4, so the percent sign
        // stays and "4g" follows unchanged.
        const bool isGroup =
            text.front() == '%' && text.size() >= kGroupLength &&
            std::from_chars(text.data() + 1, text.data() + kGroupLength, byte, 16).ptr == text.data() + kGroupLength;
        decoded += isGroup ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isGroup ? kGroupLength : 1);
    }
    return decoded;
}

bool isValidBackupId(std::string_view id) {
    constexpr std::size_t kShortest = 4;
    constexpr std::size_t kLongest = 16;
    return id.size() >= kShortest && id.size() <= kLongest &&
           id.find_first_not_of(kLettersAndDigits) == std::string_view::npos;
}

} // namespace bramfin::protocol
