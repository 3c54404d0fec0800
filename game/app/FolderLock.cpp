/*
 * Holds an exclusive lock on the folder through an open descriptor; the system drops it when the
 * process ends, so a crash leaves no stale lock behind.
 */
#include "game/app/FolderLock.h"

#include "game/base/Text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace bramfin {

FolderLock::FolderLock(const std::string& folder) {
    namespace fs = std::filesystem;
    // Only a folder made just now gets its permissions set; one that was there keeps its own.
    // Errors are passed over here, as the open below reports a folder that cannot be used.
    if (std::error_code error; fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);

    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw std::runtime_error(format("The folder %s cannot be opened: %s.", folder, std::strerror(errno)));
    // A file system that knows no locks is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor has to be closed
        // here.
        close(descriptor_);
        throw std::runtime_error(format("The game is already running with the save in %s.", folder));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

} // namespace bramfin
