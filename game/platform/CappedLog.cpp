/*
 * Appends a stamped, single-line entry to a log file, and first moves a file without room for it
 * to the .old name.
 */
#include "game/platform/CappedLog.h"

#include "engine/io/FileUtils.h"
#include "game/base/Text.h"
#include "game/base/WallClock.h"

#include <algorithm>
#include <fstream>

namespace bramfin {

void CappedLog::write(std::string_view line) const {
    constexpr std::size_t kLongestLine = 2000;
    const LocalTime now = WallClock::localNow();
    std::string entry = format("%04d-%02d-%02d %02d:%02d:%02d %s", now.year, now.month, now.day, now.hour, now.minute,
                               now.second, line.substr(0, kLongestLine));
    std::ranges::replace(entry, '\n', ' ');

    const auto* files = rill::FileUtils::getInstance();
    const std::string path = files->getWritablePath().append(fileName);
    // Counting the entry and its line break keeps the file within the limit: 100 bytes no longer
    // fit once 262044 are there.
    if (files->getFileSize(path) >= static_cast<std::int64_t>(kMaxBytes - entry.size()))
        files->renameFile(path, path + ".old");
    std::ofstream(path, std::ios::app) << entry << '\n';
}

} // namespace bramfin
