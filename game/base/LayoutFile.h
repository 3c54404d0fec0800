#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace picojson {
class value;
}

namespace bramfin {

/// A plain JSON resource that says where things stand, or a part of one. Whatever is missing or of another type reads
/// as the fallback, so a path needs no checks along the way:
///
///     const LayoutFile seat = LayoutFile::load("json/seats.json")["3"];
///     place(stage, guest, seat.point())->setScale(seat["scale"].number(1));
class LayoutFile {
public:
    static LayoutFile load(std::string_view path);
    /// Nothing, as a file that is missing.
    LayoutFile() = default;

    bool exists() const { return value_ != nullptr; }
    bool isObject() const;
    LayoutFile operator[](const std::string& member) const;
    std::vector<LayoutFile> elements() const;
    /// The names of an object's members, ascending.
    std::vector<std::string> keys() const;

    float number(float fallback = 0) const;
    std::string string() const;

    /// The members "x" and "y".
    rill::Vec2 point(rill::Vec2 fallback = {}) const;

    /// The members "r", "g" and "b", from 0 to 255.
    rill::Color3B color(float fallbackChannel = 0) const;

private:
    explicit LayoutFile(std::shared_ptr<const picojson::value> value) : value_(std::move(value)) {}

    std::shared_ptr<const picojson::value> value_; ///< Keeps the whole document alive.
};

} // namespace bramfin
