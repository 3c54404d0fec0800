#pragma once

#include "engine/math/Color.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bramfin {

/// One texture of the fish, as a stack of layer images.
struct PatternData {
    /// What comes before the key's first "_".
    std::string label;
    /// Such as "hop_2".
    std::string partKey;
    /// Back to front.
    std::vector<std::string> layers;
};

/// By the code that layer names carry, such as "CC-body".
using PatternColors = std::map<std::string, rill::Color3B, std::less<>>;

/// What a pattern file describes.
struct PatternFile {
    /// By ascending key.
    std::vector<PatternData> parts;
    PatternColors colors;
};

/// A file that is missing or malformed has no parts.
PatternFile loadPatternFile(std::string_view path);

} // namespace bramfin
