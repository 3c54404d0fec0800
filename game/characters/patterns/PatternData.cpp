#include "game/characters/patterns/PatternData.h"

#include "game/characters/JsonFile.h"

#include <algorithm>

namespace bramfin {

namespace {

/// Letters and underscores, then an underscore and a number.
bool isPartKey(std::string_view name) {
    const std::size_t split = name.rfind('_');
    if (split == std::string_view::npos || split == 0 || split + 1 == name.size())
        return false;
    return std::ranges::all_of(name.substr(0, split), [](char letter) { return letter >= 'A' && letter <= 'z'; }) &&
           std::ranges::all_of(name.substr(split + 1), [](char digit) { return digit >= '0' && digit <= '9'; });
}

PatternData readPart(const std::string& key, const picojson::value& layers) {
    PatternData part{key.substr(0, key.find('_')), key, {}};
    if (layers.is<picojson::array>()) {
        for (const picojson::value& layer : layers.get<picojson::array>())
            part.layers.push_back(layer.to_str());
    }
    std::ranges::sort(part.layers);
    return part;
}

rill::Color3B readColor(const picojson::value& color) {
    const auto channel = [&](const char* key) { return static_cast<std::uint8_t>(intOf(color, key)); };
    return {channel("r"), channel("g"), channel("b")};
}

} // namespace

PatternFile PatternFile::load(std::string_view path) {
    PatternFile pattern;
    const picojson::value document = readJsonFile(path);
    for (const auto& [name, value] : membersOf(document)) {
        if (isPartKey(name))
            pattern.parts.push_back(readPart(name, value));
        else if (name != "name")
            pattern.colors[name] = readColor(value);
    }
    return pattern;
}

} // namespace bramfin
