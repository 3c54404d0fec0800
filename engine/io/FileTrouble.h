#pragma once

#include <string>

namespace rill {

/// What keeps a file from being read and written where it lies, as far as the system can tell.
enum class FileTrouble {
    None,
    /// A folder stands at the path.
    IsAFolder,
    /// The file is there, but this user may not read it or may not write it.
    FileLocked,
    /// No file can be made in the folder, because of its permissions or a disk that is read-only.
    FolderLocked,
    DiskFull,
};

/// Looks at the path and at its folder, and tries to make and fill a small file there, which it then removes.
/// Meant for explaining a failure after the fact: it changes nothing that was there.
FileTrouble findFileTrouble(const std::string& path);

} // namespace rill
