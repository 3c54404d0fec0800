/*
 * Sorts the entries of a pattern file by the form of their names: part keys become stacks of
 * layers, "name" is skipped, and the rest are read as colours.
 */
#include "game/characters/patterns/PatternData.h"

#include "game/base/LayoutFile.h"

#include <algorithm>

namespace bramfin {

namespace {

/// Letters and underscores, then an underscore and a number.
bool isPartKey(std::string_view name) {
    const std::size_t split = name.rfind('_');
    // Both halves must hold something, since all_of accepts an empty range: "_2" and "hop_" would
    // pass otherwise. "hop_2" splits into "hop" and "2".
    if (split == std::string_view::npos || split == 0 || split + 1 == name.size())
        return false;
    return std::ranges::all_of(name.substr(0, split), [](char letter) { return letter >= 'A' && letter <= 'z'; }) &&
           std::ranges::all_of(name.substr(split + 1), [](char digit) { return digit >= '0' && digit <= '9'; });
}

PatternData readPart(const std::string& key, const LayoutFile& layers) {
    // The label ends at the first underscore, not the last: "hop_water_2" has the label "hop".
    PatternData part{key.substr(0, key.find('_')), key, {}};
    for (const LayoutFile& layer : layers.elements())
        part.layers.push_back(layer.string());
    // Drawing order comes from the layer names, compared as text, so "10" sorts before "2".
    std::ranges::sort(part.layers);
    return part;
}

} // namespace

PatternFile loadPatternFile(std::string_view path) {
    PatternFile pattern;
    const LayoutFile document = LayoutFile::load(path);
    for (const std::string& name : document.keys()) {
        if (isPartKey(name))
            pattern.parts.push_back(readPart(name, document[name]));
        else if (name != "name")
            pattern.colors[name] = document[name].color();
    }
    return pattern;
}

} // namespace bramfin
