#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace bramfin {

/// The text of a key in the language in force, or the default when there is none.
std::string text(std::string_view key, std::string_view defaultText);

/// The text that master data names by its key; the key itself is the default.
inline std::string text(std::string_view key) {
    return text(key, key);
}

/// One value handed to format(), with its real type.
struct FormatArgument {
    template <std::signed_integral T>
    FormatArgument(T number) : value(static_cast<std::int64_t>(number)) {}
    template <std::unsigned_integral T>
    FormatArgument(T number) : value(static_cast<std::uint64_t>(number)) {}
    template <std::floating_point T>
    FormatArgument(T number) : value(static_cast<double>(number)) {}
    template <class T>
    requires std::is_enum_v<T> FormatArgument(T enumerator) : value(static_cast<std::int64_t>(enumerator)) {}
    FormatArgument(const char* words) : value(std::string_view(words ? words : "")) {}
    FormatArgument(std::string_view words) : value(words) {}
    FormatArgument(const std::string& words) : value(std::string_view(words)) {}

    std::variant<std::int64_t, std::uint64_t, double, std::string_view> value;
};

std::string formatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills printf-style placeholders (%d, %llu, %s, %02d, %.1f, %x, %2$s, %%) and is safe with any pattern, so it may be
/// given a translated text. Each value is written as what it is, whatever the placeholder expects. A placeholder
/// that has no value, and a percent sign that starts none, stay as they stand.
template <class... Args>
std::string format(std::string_view pattern, const Args&... values) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(values)...};
    return formatArguments(pattern, arguments);
}

} // namespace bramfin
