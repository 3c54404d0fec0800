/*
 * Lists, reads and splits files for the checks and the packer.
 */
#include "tools/content/Files.h"

#include "engine/io/WholeFile.h"

#include <algorithm>

namespace bramfin::content {

namespace fs = std::filesystem;

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    // A folder that does not exist counts as empty.
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && !entry.path().filename().native().starts_with('.')) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no fixed order; sorting keeps fault lists and names.txt the same
    // from run to run.
    std::ranges::sort(files, {}, &fs::path::native);
    return files;
}

std::string readFile(const fs::path& path) {
    return std::string(rill::asText(rill::readWholeFile(path)));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // With `<=`, a separator at the end still yields a last empty piece: "a," gives "a" and "",
    // and an empty text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace bramfin::content
