#pragma once

#include <string>

namespace bramfin {

/// Keeps a second copy of the game out of a folder, for as long as it lives and no longer than the process.
class FolderLock {
public:
    /// Makes the folder, for its owner only. Throws `std::runtime_error` if it cannot be had.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

} // namespace bramfin
