#include "game/base/TextTags.h"

#include "game/base/TextUtil.h"

namespace bramfin {

std::string replaceTag(std::string_view text, std::string_view name, std::string_view value) {
    return TextUtil::replaceAll(text, "[[" + std::string(name) + "]]", value);
}

std::string replaceTag(std::string_view text, std::string_view name, int value) {
    return replaceTag(text, name, std::to_string(value));
}

} // namespace bramfin
