#include "game/base/TextTags.h"

namespace bramfin {

std::string replaceTag(std::string_view text, std::string_view name, std::string_view value) {
    const std::string tag = "[[" + std::string(name) + "]]";
    std::string result;
    for (auto at = text.find(tag); at != std::string_view::npos; at = text.find(tag)) {
        result.append(text.substr(0, at)).append(value);
        text.remove_prefix(at + tag.size());
    }
    return result.append(text);
}

std::string replaceTag(std::string_view text, std::string_view name, int value) {
    return replaceTag(text, name, std::to_string(value));
}

} // namespace bramfin
