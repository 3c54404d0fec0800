#pragma once

#include <picojson.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// JSON from the other end of a connection, read without trusting its shape. Nothing here throws.
namespace bramfin::json {

using Value = picojson::value;
using Array = picojson::array;
using Object = picojson::object;

/// The object that a text holds. Where the text is no JSON at all, `complaint` says so without quoting from it.
std::optional<Object> parseObject(std::string_view text, std::string* complaint = nullptr);

/// A member, or null when it is missing or of another type than bool, double, std::string, Array or Object as asked.
template <class T>
const T* find(const Object& object, const std::string& key) {
    const auto found = object.find(key);
    return found != object.end() && found->second.is<T>() ? &found->second.get<T>() : nullptr;
}

/// A number's integer part, held to the range of int.
std::optional<int> findInt(const Object& object, const std::string& key);

/// An object whose members are all texts.
Object ofTexts(std::initializer_list<std::pair<const char*, std::string_view>> members);

template <class T>
Value number(T value) {
    return Value(static_cast<double>(value));
}

/// Compact, with the keys in ascending order.
std::string serialize(Object object);

} // namespace bramfin::json
