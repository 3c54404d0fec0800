/*
 * Explains why a file cannot be used by asking the system in turn about the path itself, the
 * permissions of its folder, a trial write there and the free space. The first cause found is the
 * answer, so the order of the checks decides between several. An error that fits no known group
 * counts as None.
 */
#include "engine/io/FileTrouble.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace rill {
namespace {

namespace fs = std::filesystem;

/// About what a database needs to open: its shared-memory index and the start of its log.
constexpr std::size_t kProbeBytes = 64 * 1024;

bool meansFull(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool meansLocked(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

/// Makes a file of kProbeBytes in the folder and removes it again.
FileTrouble tryWriting(const fs::path& folder) {
    const std::string probe = (folder / (".write-test-" + std::to_string(getpid()))).string();
    // O_EXCL refuses a name that is already taken, and the return below comes before the unlink,
    // so a file that was there is neither filled nor removed.
    const int file = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return meansFull(errno)     ? FileTrouble::DiskFull
               : meansLocked(errno) ? FileTrouble::FolderLocked
                                    : FileTrouble::None;
    const std::vector<char> zeros(kProbeBytes);
    const bool written = ::write(file, zeros.data(), zeros.size()) == static_cast<ssize_t>(zeros.size());
    const int error = errno;
    // A file system may accept a write into memory and report a full disk only when it is flushed.
    // Both errno values are saved before close and unlink can change them.
    const bool synced = written && ::fsync(file) == 0;
    const int syncError = errno;
    ::close(file);
    ::unlink(probe.c_str());
    if (!written)
        return meansFull(error) ? FileTrouble::DiskFull : FileTrouble::None;
    return !synced && meansFull(syncError) ? FileTrouble::DiskFull : FileTrouble::None;
}

} // namespace

FileTrouble findFileTrouble(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status))
        return FileTrouble::IsAFolder;
    // The second access is skipped when the first fails, so errno belongs to the check that
    // failed.
    if (fs::exists(status) && (::access(path.c_str(), R_OK) != 0 || ::access(path.c_str(), W_OK) != 0))
        return errno == EROFS ? FileTrouble::FolderLocked : FileTrouble::FileLocked;
    const fs::path folder = fs::path(path).parent_path();
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return meansLocked(errno) ? FileTrouble::FolderLocked : FileTrouble::None;
    if (const FileTrouble trouble = tryWriting(folder); trouble != FileTrouble::None)
        return trouble;
    struct statvfs disk {};
    // Blocks open to ordinary users, in units of f_frsize: 15 blocks of 4096 bytes make 61440,
    // less than the 65536 needed, and 16 are enough.
    if (::statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail * disk.f_frsize < kProbeBytes)
        return FileTrouble::DiskFull;
    return FileTrouble::None;
}

} // namespace rill
