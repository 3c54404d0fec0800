#pragma once

#include "engine/io/FileUtils.h"
#include "engine/math/Scalar.h"

#include <picojson.h>

/// Lenient reading of the characters' JSON files: whatever is missing or of another type reads as empty, or as 0.
namespace bramfin {

inline picojson::value readJsonFile(std::string_view path) {
    picojson::value document;
    const std::string error = picojson::parse(document, rill::FileUtils::getInstance()->getStringFromFile(path));
    return error.empty() ? document : picojson::value();
}

inline const picojson::object& membersOf(const picojson::value& value) {
    static const picojson::object none;
    return value.is<picojson::object>() ? value.get<picojson::object>() : none;
}

inline const picojson::value& memberOf(const picojson::value& value, const std::string& key) {
    static const picojson::value none;
    return value.is<picojson::object>() ? value.get(key) : none;
}

inline int intOf(const picojson::value& value, const std::string& key) {
    const picojson::value& number = memberOf(value, key);
    return number.is<double>() ? rill::saturate<int>(number.get<double>()) : 0;
}

} // namespace bramfin
