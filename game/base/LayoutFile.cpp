/*
 * Reads a JSON layout file and hands out its parts as small views, each a pointer into the parsed
 * document. A file that does not parse, a missing member or a value of the wrong type does not
 * throw: it gives an empty view, an empty result or the caller's fallback, so lookups can be
 * chained without checks.
 */
#include "game/base/LayoutFile.h"

#include "engine/io/FileUtils.h"
#include "engine/math/Scalar.h"

#include <picojson.h>

namespace bramfin {

LayoutFile LayoutFile::load(std::string_view path) {
    auto document = std::make_shared<picojson::value>();
    const std::string error = picojson::parse(*document, rill::FileUtils::getInstance()->getStringFromFile(path));
    return LayoutFile(error.empty() ? document : nullptr);
}

LayoutFile LayoutFile::operator[](const std::string& member) const {
    if (!value_ || !value_->is<picojson::object>() || !value_->contains(member))
        return LayoutFile(nullptr);
    // This shared pointer points at the member but shares ownership of the whole document, which
    // so lives as long as any part of it is held.
    return LayoutFile({value_, &value_->get(member)});
}

std::vector<LayoutFile> LayoutFile::elements() const {
    std::vector<LayoutFile> result;
    if (value_ && value_->is<picojson::array>()) {
        for (const picojson::value& element : value_->get<picojson::array>())
            result.push_back(LayoutFile({value_, &element}));
    }
    return result;
}

std::vector<std::string> LayoutFile::keys() const {
    std::vector<std::string> result;
    if (value_ && value_->is<picojson::object>()) {
        for (const auto& [key, member] : value_->get<picojson::object>())
            result.push_back(key);
    }
    return result;
}

std::string LayoutFile::string() const {
    return value_ && value_->is<std::string>() ? value_->get<std::string>() : "";
}

bool LayoutFile::isObject() const {
    return value_ && value_->is<picojson::object>();
}

float LayoutFile::number(float fallback) const {
    return value_ && value_->is<double>() ? static_cast<float>(value_->get<double>()) : fallback;
}

rill::Vec2 LayoutFile::point(rill::Vec2 fallback) const {
    // Each coordinate falls back by itself: {"x": 5} with a fallback of (1, 2) gives (5, 2).
    return {(*this)["x"].number(fallback.x), (*this)["y"].number(fallback.y)};
}

rill::Color3B LayoutFile::color(float fallbackChannel) const {
    const auto channel = [&](const char* key) {
        // A missing channel takes the fallback alone: {"r": 10} with a fallback of 255 gives (10,
        // 255, 255).
        return rill::saturate<std::uint8_t>((*this)[key].number(fallbackChannel));
    };
    return {channel("r"), channel("g"), channel("b")};
}

} // namespace bramfin
