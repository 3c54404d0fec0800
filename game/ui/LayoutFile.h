#pragma once

#include "engine/math/Vec2.h"

#include <map>
#include <string>
#include <string_view>

namespace bramfin {

/// A layout file of the bundle: a JSON object that holds an object of numbers for each thing to place.
///
///     {"zelkie_1": {"x": 520, "y": 600, "scale": 1.2}}
class LayoutFile {
public:
    /// A file that is missing or broken is empty.
    explicit LayoutFile(std::string_view path);

    float number(std::string_view entry, std::string_view field, float otherwise = 0) const;

    /// The entry's "x" and "y".
    rill::Vec2 point(std::string_view entry, rill::Vec2 otherwise = {}) const {
        return {number(entry, "x", otherwise.x), number(entry, "y", otherwise.y)};
    }

private:
    std::map<std::pair<std::string, std::string>, float> numbers_;
};

} // namespace bramfin
