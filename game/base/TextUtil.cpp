/*
 * Replaces literal text in one pass from left to right.
 */
#include "game/base/TextUtil.h"

namespace bramfin::TextUtil {

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, as nothing would be removed.
    for (std::size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

} // namespace bramfin::TextUtil
