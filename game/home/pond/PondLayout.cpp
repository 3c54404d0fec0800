#include "game/home/pond/PondLayout.h"

#include "engine/io/FileUtils.h"
#include "engine/math/Scalar.h"
#include "game/base/Text.h"

#include <picojson.h>

namespace bramfin {
namespace {

const picojson::value& member(const picojson::value& object, const std::string& key) {
    static const picojson::value kNothing;
    return object.is<picojson::object>() ? object.get(key) : kNothing;
}

float number(const picojson::value& object, const std::string& key, float otherwise = 0) {
    const picojson::value& value = member(object, key);
    return value.is<double>() ? static_cast<float>(value.get<double>()) : otherwise;
}

rill::Vec2 point(const picojson::value& object) {
    return {std::trunc(number(object, "x")), std::trunc(number(object, "y"))};
}

rill::Color3B color(const picojson::value& object) {
    const auto channel = [&](const char* key) { return rill::saturate<std::uint8_t>(number(object, key, 255)); };
    return {channel("r"), channel("g"), channel("b")};
}

} // namespace

PondLayout PondLayout::load(int fieldId) {
    const std::string file = format("json/home/home_background_%d.json", fieldId);
    picojson::value document;
    picojson::parse(document, rill::FileUtils::getInstance()->getStringFromFile(file));

    PondLayout layout;
    const picojson::value& colors = member(document, "colors");
    layout.decorationColor = color(member(colors, "decoration"));
    layout.bramfinColor = color(member(colors, "bramfin"));
    layout.fishColor = color(member(colors, "fish"));
    layout.skyColor = color(member(colors, "sky"));

    for (std::size_t i = 0; i < layout.spots.size(); ++i) {
        const picojson::value& spot = member(document, format("spot-%d", i + 1));
        const picojson::value& cover = member(document, format("cover-%d", i + 1));
        layout.spots[i] = {.position = point(spot),
                           .z = rill::saturate<int>(number(spot, "z")),
                           .colorOpacity = number(spot, "color_opacity"),
                           .selectable = point(member(spot, "selectable")),
                           .coverPosition = point(cover),
                           .coverZ = rill::saturate<int>(number(cover, "z"))};
    }
    return layout;
}

} // namespace bramfin
