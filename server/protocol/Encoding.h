#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The forms that texts take on the way between the game and the services.
namespace bramfin::protocol {

inline constexpr std::size_t kNonceLength = 64;
inline constexpr std::string_view kLettersAndDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// A text that cannot be guessed: the system's randomness, spread evenly over an alphabet.
std::string randomText(std::size_t length, std::string_view alphabet = kLettersAndDigits);

/// Writes every byte but letters, digits and "-._~" as a percent sign and two lower-case hexadecimal digits.
std::string percentEncode(std::string_view text);

/// Undoes that. A percent sign that starts no such group stays.
std::string percentDecode(std::string_view text);

/// 4 to 16 ASCII letters and digits.
bool isValidBackupId(std::string_view id);

} // namespace bramfin::protocol
