/*
 * Moves whole files between disk and memory through POSIX calls. Reading learns the size first,
 * fills one buffer of that size and treats a short read as a failure. Writing goes to a draft
 * beside the target, which is synced, closed and then renamed over it; when a step after the
 * draft's creation fails, the draft is unlinked and the target keeps its contents.
 */
#include "engine/io/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

namespace rill {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool writeAll(int descriptor, ByteSpan bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // A write may take only part of the bytes, so the loop goes on with the rest. An
        // interrupted call is tried again.
        if (written > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

Data readWholeFile(const std::string& path) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rbe"));
    struct stat status {};
    // A file too large for a buffer cannot be read whole.
    if (!file || ::fstat(::fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size == 0 ||
        status.st_size > std::numeric_limits<std::int32_t>::max()) {
        return {};
    }
    Data contents;
    contents.resize(static_cast<std::int32_t>(status.st_size));
    const auto size = static_cast<std::size_t>(contents.getSize());
    if (std::fread(contents.getBytes(), 1, size, file.get()) != size) {
        contents.clear();
    }
    return contents;
}

bool writeFileAtomically(const std::string& path, ByteSpan bytes) {
    // The draft shares the target's directory because a rename cannot cross file systems.
    std::string draftPath = path + ".XXXXXX";
    const int draft = ::mkostemp(draftPath.data(), O_CLOEXEC);
    if (draft < 0) {
        return false;
    }
    const bool stored = writeAll(draft, bytes) && ::fsync(draft) == 0;
    // Closed even when storing failed, so that the descriptor does not leak.
    const bool closed = ::close(draft) == 0;
    if (stored && closed && std::rename(draftPath.c_str(), path.c_str()) == 0) {
        return true;
    }
    ::unlink(draftPath.c_str());
    return false;
}

} // namespace rill
