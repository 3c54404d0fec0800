#pragma once

#include <filesystem>

namespace bramfin::content {

/// Makes the bundle hold exactly the resources of the staging tree, under the names and in the enciphered or
/// scrambled forms that the game's loaders expect, and lists them in "names.txt" as "stored-name logical-name" lines.
///
/// A stored file is kept if it is newer than both its source and `rulesChanged`, the time of the code that holds the
/// keys. Returns how many files were written. Throws std::runtime_error when one cannot be.
int packBundle(const std::filesystem::path& staging, const std::filesystem::path& bundle,
               std::filesystem::file_time_type rulesChanged = std::filesystem::file_time_type::min());

} // namespace bramfin::content
