/*
 * Cuts the encoding and modifier off a locale name, then accepts what follows its last separator
 * only if it is two capital letters.
 */
#include "server/Config.h"

namespace bramfin::server {

void Config::setCountryFromLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    // The last separator counts, so "zh_Hant_TW" gives "TW".
    const auto separator = locale.find_last_of("_-");
    if (separator == std::string_view::npos)
        return;
    const std::string_view code = locale.substr(separator + 1);
    if (code.size() == 2 && code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos)
        country = code;
}

} // namespace bramfin::server
