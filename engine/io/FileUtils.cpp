#include "engine/io/FileUtils.h"

#include "engine/core/Ascii.h"
#include "engine/core/Log.h"
#include "engine/io/MD5.h"
#include "engine/io/PropertyList.h"
#include "engine/io/WholeFile.h"
#include "engine/io/ZipUtils.h"

#include <ftw.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>

namespace rill {
namespace {

namespace fs = std::filesystem;

constexpr int kLookupFileVersion = 1;

std::string asFolder(std::string_view path) {
    return path.empty() || path.ends_with('/') ? std::string(path) : std::string(path) + '/';
}

std::string absoluteFolder(const fs::path& path) {
    std::error_code error;
    return asFolder(fs::absolute(path, error).string());
}

/// Up to and including the last slash.
std::string_view folderOf(std::string_view path) {
    return path.substr(0, path.rfind('/') + 1);
}

std::vector<std::string> foldersWithDefault(const std::vector<std::string>& paths) {
    std::vector<std::string> folders(paths.size());
    std::transform(paths.begin(), paths.end(), folders.begin(), asFolder);
    if (std::find(folders.begin(), folders.end(), "") == folders.end()) {
        folders.emplace_back();
    }
    return folders;
}

bool isFileExistInternal(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool isDirectoryExistInternal(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

int removeEntry(const char* path, const struct stat*, int, FTW*) {
    const int result = std::remove(path);
    if (result != 0) {
        log("Fail to remove: %s ", path);
    }
    return result;
}

bool writePropertyList(const Value& root, const std::string& path) {
    const std::string xml = PropertyList::toXml(root);
    return !xml.empty() && writeFileAtomically(path, asBytes(xml));
}

/// Gives tools and tests somewhere to write that is not the user's.
class TemporaryFolder {
public:
    TemporaryFolder() {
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

struct ProcessState {
    std::unique_ptr<FileUtils> instance;
    std::string bundleRoot = executableFolder();
    std::string defaultWritablePath;
    FileUtils::MissingResourceHandler onMissingResource;
    bool popupNotify = true;
};

ProcessState& process() {
    static ProcessState state;
    return state;
}

} // namespace

FileUtils* FileUtils::getInstance() {
    if (!process().instance) {
        process().instance = std::make_unique<FileUtils>();
    }
    return process().instance.get();
}

void FileUtils::destroyInstance() {
    process().instance.reset();
}

void FileUtils::setBundleRoot(std::string_view folder) {
    process().bundleRoot = absoluteFolder(folder);
    getInstance()->purgeCachedEntries();
}

const std::string& FileUtils::getBundleRoot() {
    return process().bundleRoot;
}

void FileUtils::setDefaultWritablePath(std::string_view folder) {
    process().defaultWritablePath = absoluteFolder(folder);
    if (std::error_code error; fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
}

void FileUtils::setMissingResourceHandler(MissingResourceHandler handler) {
    process().onMissingResource = std::move(handler);
}

void FileUtils::setPopupNotify(bool notify) {
    process().popupNotify = notify;
}

bool FileUtils::isPopupNotify() {
    return process().popupNotify;
}

std::string FileUtils::hashedName(std::string_view logicalName) {
    return "myassets/" + MD5::digestHex(logicalName);
}

std::string FileUtils::getFileExtension(std::string_view path) {
    return lowerCase(std::string(path.substr(std::min(path.rfind('.'), path.size()))));
}

std::string FileUtils::fullPathForFilename(std::string_view name, bool hashed) const {
    std::string path = findFile(name, hashed);
    if (path.empty() && !name.empty() && process().onMissingResource) {
        process().onMissingResource(name);
    }
    return path;
}

std::string FileUtils::findFile(std::string_view name, bool hashed) const {
    if (name.empty() || isAbsolutePath(name)) {
        return std::string(name);
    }
    const std::string key = hashed ? hashedName(name) : std::string(name);
    if (const auto found = foundPaths_.find(key); found != foundPaths_.end()) {
        return found->second;
    }
    const std::string stored = getNewFilename(key);
    for (const std::string& searchPath : searchPaths_) {
        for (const std::string& resolution : resolutions_) {
            if (std::string path = getPathForFilename(stored, resolution, searchPath); !path.empty())
                return foundPaths_.try_emplace(key, std::move(path)).first->second;
        }
    }
    return {};
}

std::string FileUtils::getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                          const std::string& searchPath) const {
    const std::string_view folder = folderOf(filename);
    std::string directory = searchPath;
    directory.append(folder).append(resolutionDirectory);
    return getFullPathForDirectoryAndFilename(directory, filename.substr(folder.size()));
}

std::string FileUtils::getFullPathForDirectoryAndFilename(const std::string& directory,
                                                          const std::string& filename) const {
    std::string path = directory;
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    path += filename;
    if (!isAbsolutePath(path))
        path.insert(0, getBundleRoot());
    return isFileExistInternal(path) ? path : std::string();
}

std::string FileUtils::search(const std::string& key, std::string_view before, std::string_view after,
                              bool (*exists)(const std::string&)) const {
    for (const std::string& searchPath : searchPaths_) {
        for (const std::string& resolution : resolutions_) {
            std::string path = searchPath;
            path.append(before).append(resolution).append(after);
            if (!isAbsolutePath(path)) {
                path.insert(0, getBundleRoot());
            }
            if (exists(path)) {
                return foundPaths_[key] = path;
            }
        }
    }
    return {};
}

std::string FileUtils::getNewFilename(const std::string& name) const {
    const auto found = replacements_.find(name);
    return found != replacements_.end() ? found->second.asString() : name;
}

std::string FileUtils::fullPathFromRelativeFile(std::string_view name, std::string_view relativeFile) const {
    return std::string(folderOf(relativeFile)) + getNewFilename(std::string(name));
}

void FileUtils::purgeCachedEntries() {
    foundPaths_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    purgeCachedEntries();
    searchPaths_ = foldersWithDefault(paths);
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& folders) {
    purgeCachedEntries();
    resolutions_ = foldersWithDefault(folders);
}

void FileUtils::addSearchResolutionsOrder(std::string_view folder, bool front) {
    resolutions_.insert(front ? resolutions_.begin() : resolutions_.end(), asFolder(folder));
}

void FileUtils::setFilenameLookupDictionary(ValueMap replacements) {
    purgeCachedEntries();
    replacements_ = std::move(replacements);
}

void FileUtils::loadFilenameLookupDictionaryFromFile(std::string_view name) {
    const ValueMap file = getValueMapFromFile(name);
    if (valueAt(valueAt(file, "metadata").asValueMap(), "version").asInt() == kLookupFileVersion) {
        setFilenameLookupDictionary(valueAt(file, "filenames").asValueMap());
    }
}

std::string FileUtils::getWritablePath() const {
    if (!writablePath_.empty()) {
        return writablePath_;
    }
    if (!process().defaultWritablePath.empty()) {
        return process().defaultWritablePath;
    }
    static const TemporaryFolder temporary;
    return asFolder(temporary.path());
}

Data FileUtils::getDataFromFile(std::string_view name) const {
    // A file that ends before the size it had when opened gives nothing rather than its first part, so that a
    // reader is never handed a cut picture or text.
    return readWholeFile(getSuitableFOpen(fullPathForFilename(name)));
}

std::string FileUtils::getStringFromFile(std::string_view name) const {
    const Data contents = getDataFromFile(name);
    return {contents.begin(), std::find(contents.begin(), contents.end(), 0)};
}

Data FileUtils::getFileData(std::string_view name, const char* mode) const {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen(getSuitableFOpen(fullPathForFilename(name)).c_str(), mode), std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) {
        return {};
    }
    const long size = std::ftell(file.get());
    if (size > std::numeric_limits<std::int32_t>::max())
        return {}; // Too large for a buffer.
    std::rewind(file.get());
    Data contents(static_cast<std::int32_t>(std::max(size, 0L)));
    contents.resize(static_cast<std::int32_t>(
        std::fread(contents.getBytes(), 1, static_cast<std::size_t>(contents.getSize()), file.get())));
    return contents;
}

Data FileUtils::getFileDataFromZip(const std::string& zipPath, const std::string& entryName) const {
    return ZipUtils::readArchiveEntry(getSuitableFOpen(zipPath), entryName);
}

ValueMap FileUtils::getValueMapFromFile(std::string_view name) const {
    return getValueMapFromData(getDataFromFile(name));
}

ValueMap FileUtils::getValueMapFromData(ByteSpan propertyList) const {
    return std::move(PropertyList::parse(asText(propertyList)).asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(std::string_view name) const {
    return std::move(PropertyList::parse(asText(getDataFromFile(name))).asValueVector());
}

bool FileUtils::isFileExist(std::string_view name) const {
    return isAbsolutePath(name) ? isFileExistInternal(std::string(name)) : !findFile(name, true).empty();
}

bool FileUtils::isDirectoryExist(std::string_view name) const {
    const std::string key(name);
    if (isAbsolutePath(name)) {
        return isDirectoryExistInternal(key);
    }
    if (const auto found = foundPaths_.find(key); found != foundPaths_.end()) {
        return isDirectoryExistInternal(found->second);
    }
    return !search(key, name, "", isDirectoryExistInternal).empty();
}

std::int64_t FileUtils::getFileSize(std::string_view name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        return 0;
    }
    struct stat status {};
    return ::stat(path.c_str(), &status) != 0 ? -1 : static_cast<std::int64_t>(status.st_size);
}

bool FileUtils::writeDataToFile(ByteSpan bytes, const std::string& path) const {
    return writeFileAtomically(getSuitableFOpen(path), bytes);
}

bool FileUtils::writeStringToFile(std::string_view text, const std::string& path) const {
    return writeFileAtomically(getSuitableFOpen(path), asBytes(text));
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path) const {
    return writePropertyList(Value(map), path);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& path) const {
    return writePropertyList(Value(vector), path);
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (isDirectoryExist(path)) {
        return true;
    }
    for (std::size_t end = 0; end < path.size();) {
        const std::size_t separator = path.find_first_of("/\\", end);
        end = separator == std::string::npos ? path.size() : separator + 1;
        const std::string prefix = path.substr(0, end);
        // A file that stands where a folder should is no folder that already exists.
        if (!isDirectoryExistInternal(prefix) && ::mkdir(prefix.c_str(), 0777) != 0 &&
            (errno != EEXIST || !isDirectoryExistInternal(prefix))) {
            return false;
        }
    }
    return true;
}

bool FileUtils::removeDirectory(const std::string& path) const {
    constexpr int kMaxOpenFolders = 64;
    return path.ends_with('/') && ::nftw(path.c_str(), removeEntry, kMaxOpenFolders, FTW_DEPTH | FTW_PHYS) == 0;
}

bool FileUtils::removeFile(const std::string& path) const {
    return std::remove(path.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& oldPath, const std::string& newPath) const {
    return std::rename(oldPath.c_str(), newPath.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& folder, const std::string& oldName, const std::string& newName) const {
    return renameFile(folder + oldName, folder + newName);
}

} // namespace rill
