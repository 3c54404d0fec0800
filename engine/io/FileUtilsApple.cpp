/*
 * Resolves names against two process-wide folders, the bundle root and the default writable
 * folder, and moves value trees between files and property lists. Both folders sit in one shared
 * state that the static setters change, so every instance sees the change. Reading goes from a
 * name through its full path and bytes to PropertyList::parse. Writing goes through
 * PropertyList::toXml to an atomic file write.
 */
#include "engine/io/FileUtilsApple.h"

#include "engine/core/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/io/WholeFile.h"

#include <ftw.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace rill {
namespace {

namespace fs = std::filesystem;

// An empty path stays empty: a slash added to it would name the root of the file system.
std::string asFolder(std::string_view path) {
    return path.empty() || path.ends_with('/') ? std::string(path) : std::string(path) + '/';
}

// Resolves against the working directory of the moment, so that a later change of directory does
// not move the folder. On failure the result is empty.
std::string absoluteFolder(const fs::path& path) {
    std::error_code error;
    return asFolder(fs::absolute(path, error).string());
}

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// A result other than zero stops the walk and becomes nftw's own result, so removeDirectory
// answers false at the first entry that stays.
int removeEntry(const char* path, const struct stat*, int, FTW*) {
    const int result = std::remove(path);
    if (result != 0) {
        log("Fail to remove: %s ", path);
    }
    return result;
}

bool writePropertyList(const Value& root, const std::string& path) {
    // The answer is the truth, so that a caller learns of a list that could not be written.
    const std::string xml = PropertyList::toXml(root);
    // The check for empty comes first, so that a failed conversion leaves an existing file as it
    // was.
    return !xml.empty() && writeFileAtomically(path, asBytes(xml));
}

/// Gives tools and tests somewhere to write that is not the user's.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the six X's in place, so path_ holds the real name from here on.
        if (!::mkdtemp(path_.data())) {
            throw fs::filesystem_error("no temporary folder", path_, {errno, std::generic_category()});
        }
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }

    const std::string& path() const { return path_; }

private:
    std::string path_ = fs::temp_directory_path() / "rill-XXXXXX";
};

std::string executableFolder() {
    std::error_code error;
    return absoluteFolder(fs::read_symlink("/proc/self/exe", error).parent_path());
}

// Both folders are stored with a closing slash, so that names can be appended directly. An empty
// defaultWritablePath means that none was set.
struct Places {
    std::string bundleRoot = executableFolder();
    std::string defaultWritablePath;
};

Places& places() {
    static Places state;
    return state;
}

} // namespace

void FileUtilsApple::setBundleRoot(std::string_view folder) {
    places().bundleRoot = absoluteFolder(folder);
    if (FileUtils* files = getInstance()) {
        files->purgeCachedEntries();
    }
}

const std::string& FileUtilsApple::getBundleRoot() {
    return places().bundleRoot;
}

void FileUtilsApple::setDefaultWritablePath(std::string_view folder) {
    places().defaultWritablePath = absoluteFolder(folder);
    // create_directories is true only if it made the folder, so one that already existed keeps its
    // permissions.
    if (std::error_code error; fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
}

FileUtilsApple::FileUtilsApple() = default;

FileUtilsApple::~FileUtilsApple() = default;

std::string FileUtilsApple::getWritablePath() const {
    if (!writablePath_.empty()) {
        return writablePath_;
    }
    if (!places().defaultWritablePath.empty()) {
        return places().defaultWritablePath;
    }
    // Made only when a call gets this far, then shared by later calls until the process exits.
    static const TemporaryFolder temporary;
    return asFolder(temporary.path());
}

ValueMap FileUtilsApple::getValueMapFromFile(std::string_view name) const {
    const Data file = getDataFromFile(fullPathForFilename(name, 1));
    return getValueMapFromData(reinterpret_cast<const char*>(file.getBytes()), static_cast<int>(file.getSize()));
}

ValueMap FileUtilsApple::getValueMapFromData(const char* bytes, int size) const {
    // A negative size must stop here, since the cast below would turn it into an enormous length.
    if (!bytes || size <= 0) {
        return {};
    }
    return std::move(PropertyList::parse({bytes, static_cast<std::size_t>(size)}).asValueMap());
}

bool FileUtilsApple::writeToFile(const ValueMap& map, const std::string& path) const {
    return writeValueMapToFile(map, path);
}

ValueVector FileUtilsApple::getValueVectorFromFile(std::string_view name) const {
    return std::move(PropertyList::parse(asText(getDataFromFile(fullPathForFilename(name, 1)))).asValueVector());
}

bool FileUtilsApple::removeDirectory(const std::string& path) const {
    constexpr int kMaxOpenFolders = 64;
    // FTW_DEPTH visits the contents before their folder, because std::remove takes only empty
    // folders. FTW_PHYS hands over a link itself, not its target.
    return path.ends_with('/') && ::nftw(path.c_str(), removeEntry, kMaxOpenFolders, FTW_DEPTH | FTW_PHYS) == 0;
}

bool FileUtilsApple::isFileExistInternal(const std::string& path) const {
    // Joined to the bundle root, an empty path would name the root itself and count as existing.
    if (path.empty()) {
        return false;
    }
    return exists(isAbsolutePath(path) ? path : getBundleRoot() + path);
}

std::string FileUtilsApple::getFullPathForDirectoryAndFilename(const std::string& folder,
                                                               const std::string& file) const {
    const std::string path = (isAbsolutePath(folder) ? folder : getBundleRoot() + asFolder(folder)) + file;
    return exists(path) ? path : std::string();
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path) const {
    return writePropertyList(Value(map), path);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& path) const {
    return writePropertyList(Value(vector), path);
}

} // namespace rill
