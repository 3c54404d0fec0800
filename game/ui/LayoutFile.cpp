/*
 * Flattens a two-level JSON document into one map keyed by entry and field, so that later lookups
 * need no JSON.
 */
#include "game/ui/LayoutFile.h"

#include "engine/io/FileUtils.h"
#include <picojson.h>

namespace bramfin {

LayoutFile::LayoutFile(std::string_view path) {
    picojson::value document;
    const std::string error = picojson::parse(document, rill::FileUtils::getInstance()->getStringFromFile(path));
    // Returning here leaves the map empty, so every lookup gives the caller's `otherwise`.
    if (!error.empty() || !document.is<picojson::object>())
        return;
    for (const auto& [entry, fields] : document.get<picojson::object>()) {
        if (!fields.is<picojson::object>())
            continue;
        for (const auto& [field, value] : fields.get<picojson::object>()) {
            // Values that are not numbers are skipped one by one: with {"x": "12", "y": 5}, only
            // "y" is kept.
            if (value.is<double>())
                numbers_[{entry, field}] = static_cast<float>(value.get<double>());
        }
    }
}

float LayoutFile::number(std::string_view entry, std::string_view field, float otherwise) const {
    // The keys own their strings, so the views are copied to search for them.
    const auto found = numbers_.find({std::string(entry), std::string(field)});
    return found == numbers_.end() ? otherwise : found->second;
}

} // namespace bramfin
