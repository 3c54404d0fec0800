/*
 * Resolves logical resource names to full paths, and reads, writes and manages files and folders.
 * A relative name passes through hashing, the replacement dictionary and a walk over search paths
 * and resolution folders, and the path found is remembered in fullPathCache_. Replacing the search
 * paths, the resolution list or the dictionary clears that cache. Reads of named files go through
 * this lookup, while writes, renames and removals take their path as given. The instance, the
 * popup flag and the missing-resource handler live outside the class and are not locked.
 */
#include "engine/io/FileUtils.h"

#include "engine/core/Ascii.h"
#include "engine/io/FileUtilsApple.h"
#include "engine/io/MD5.h"
#include "engine/io/WholeFile.h"
#include "engine/io/ZipUtils.h"

#include <dirent.h>
#include <minizip/unzip.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace rill {
namespace {

constexpr int kLookupFileVersion = 1;
// The map flag that makes lookUp hash a name. The reading functions here pass it, so they find a
// relative name by its hash.
constexpr int kMapToHashedName = 1;
/// The longest entry name that is read with an entry's information.
constexpr std::size_t kMaxEntryName = 260;

FileUtils* sharedFileUtils = nullptr;
bool popupNotify = true;

// A static inside the function is constructed on first use, so a handler can be set even while
// other globals are still being initialised.
FileUtils::MissingResourceHandler& missingResourceHandler() {
    static FileUtils::MissingResourceHandler handler;
    return handler;
}

/// A non-empty entry ends with a slash.
std::string asFolder(std::string_view path) {
    return path.empty() || path.ends_with('/') ? std::string(path) : std::string(path) + '/';
}

/// Up to and including the last slash.
std::string_view folderOf(std::string_view path) {
    return path.substr(0, path.rfind('/') + 1);
}

// unique_ptr does not call its deleter on null, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// The size of an open file, or -1. A folder opens for reading on this system, and its size is no count of bytes
/// that can be read, so it gives -1 as well.
long sizeOf(std::FILE* file) {
    struct stat status {};
    if (::fstat(::fileno(file), &status) != 0 || !S_ISREG(status.st_mode) || std::fseek(file, 0, SEEK_END) != 0) {
        return -1;
    }
    const long size = std::ftell(file);
    // The seek left the position at the end. Without going back to the start, the fread that
    // follows in the callers would get nothing.
    std::rewind(file);
    return size;
}

} // namespace

FileUtils* FileUtils::getInstance() {
    if (!sharedFileUtils) {
        sharedFileUtils = new (std::nothrow) FileUtilsApple;
        // An instance that fails to initialise is deleted and the pointer cleared, so that callers
        // do not get a half-made object and the next call starts afresh.
        if (sharedFileUtils && !sharedFileUtils->init()) {
            delete sharedFileUtils;
            sharedFileUtils = nullptr;
        }
    }
    return sharedFileUtils;
}

// Pointers from getInstance dangle after this, and the next getInstance makes a new object with an
// empty cache. The popup flag and the handler keep their values.
void FileUtils::destroyInstance() {
    delete sharedFileUtils;
    sharedFileUtils = nullptr;
}

void FileUtils::setMissingResourceHandler(MissingResourceHandler handler) {
    missingResourceHandler() = std::move(handler);
}

// Folder and extension are part of what is hashed, so "a/x.png" and "x.png" lead to different
// files. The result has a folder part of its own, which getPathForFilename splits off again.
std::string FileUtils::hashedName(std::string_view logicalName) {
    return "myassets/" + MD5::digestHex(logicalName);
}

FileUtils::FileUtils() = default;

FileUtils::~FileUtils() = default;

bool FileUtils::init() {
    // The root is copied as it stands now, so a subclass has to set defaultResourceRoot_ before
    // this runs.
    searchPaths_.push_back(defaultResourceRoot_);
    resolutionOrder_.emplace_back();
    return true;
}

void FileUtils::purgeCachedEntries() {
    fullPathCache_.clear();
}

// Shared by the text and the binary reader. An empty file, a name that is not found and a failed
// read all give Data::Null, so a caller cannot tell them apart.
Data FileUtils::getData(std::string_view name, bool asText) const {
    if (name.empty()) {
        return Data::Null;
    }
    const File file(
        std::fopen(getSuitableFOpen(fullPathForFilename(name, kMapToHashedName)).c_str(), asText ? "rt" : "rb"));
    const long size = file ? sizeOf(file.get()) : -1;
    // The 1 taken off the limit leaves room for the terminating zero of a text.
    if (size < 0 || size > std::numeric_limits<std::int32_t>::max() - 1) {
        return Data::Null; // Also what a buffer could not hold.
    }
    const std::size_t room = static_cast<std::size_t>(size) + (asText ? 1 : 0);
    // malloc may answer null for 0 bytes, which would look like a lack of memory, so at least one
    // byte is asked for.
    auto* block = static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(room, 1)));
    if (!block) {
        return Data::Null;
    }
    const std::size_t read = std::fread(block, 1, static_cast<std::size_t>(size), file.get());
    if (asText) {
        // The zero goes after the bytes really read, which may be fewer than the size. It lies in
        // the block but is not counted in the size given to adopt.
        block[read] = 0;
    }
    if (read == 0) {
        std::free(block);
        return Data::Null;
    }
    Data contents;
    contents.adopt(block, static_cast<std::int32_t>(read));
    return contents;
}

std::string FileUtils::getStringFromFile(std::string_view name) const {
    const Data contents = getData(name, true);
    return {contents.begin(), std::find(contents.begin(), contents.end(), 0)};
}

Data FileUtils::getDataFromFile(std::string_view name) const {
    return getData(name, false);
}

// Unlike getData, this gives an empty file a block that is not null, with a size of 0. No
// terminating zero is added.
unsigned char* FileUtils::getFileData(std::string_view name, const char* mode, ssize_t* size) const {
    *size = 0;
    const File file(std::fopen(getSuitableFOpen(fullPathForFilename(name, kMapToHashedName)).c_str(), mode));
    const long length = file ? sizeOf(file.get()) : -1;
    if (length < 0) {
        return nullptr;
    }
    auto* block = static_cast<unsigned char*>(std::malloc(std::max<std::size_t>(static_cast<std::size_t>(length), 1)));
    if (block) {
        *size = static_cast<ssize_t>(std::fread(block, 1, static_cast<std::size_t>(length), file.get()));
    }
    return block;
}

unsigned char* FileUtils::getFileDataFromZip(const std::string& zipPath, const std::string& entryName,
                                             ssize_t* size) const {
    *size = 0;
    if (zipPath.empty()) {
        return nullptr;
    }
    constexpr int kCaseSensitive = 1;
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen64(getSuitableFOpen(zipPath).c_str()), unzClose);
    if (!archive || unzLocateFile(archive.get(), entryName.c_str(), kCaseSensitive) != UNZ_OK) {
        return nullptr;
    }
    // minizip does not terminate a name that fills its buffer. It is told of one byte less than
    // there is, so the last zero stays.
    char nameOfEntry[kMaxEntryName + 1] = {};
    unz_file_info64 info{};
    // Past the size that an unpacking may reach, or when the checksum at the end does not match, the entry gives
    // nothing, so that a damaged or hostile archive cannot ask for all the memory there is or pass as whole.
    if (unzGetCurrentFileInfo64(archive.get(), &info, nameOfEntry, sizeof(nameOfEntry) - 1, nullptr, 0, nullptr, 0) !=
            UNZ_OK ||
        info.uncompressed_size > ZipUtils::kMaxUnpackedSize || unzOpenCurrentFile(archive.get()) != UNZ_OK) {
        return nullptr;
    }
    const auto length = static_cast<unsigned>(info.uncompressed_size);
    auto* block = static_cast<unsigned char*>(std::malloc(std::max(length, 1U)));
    const bool complete = block && unzReadCurrentFile(archive.get(), block, length) == static_cast<int>(length);
    // minizip compares the checksum when the entry is closed after being read to its end, so this
    // result has to be checked after the read. The entry is closed even when malloc failed.
    const bool checksumMatches = unzCloseCurrentFile(archive.get()) == UNZ_OK;
    if (!complete || !checksumMatches) {
        std::free(block);
        return nullptr;
    }
    *size = static_cast<ssize_t>(length);
    return block;
}

// Calls the handler on each failed request, since misses are not cached. An absolute path comes
// back without a check that it exists, so it is never reported here.
std::string FileUtils::fullPathForFilename(std::string_view name, int mapFlag) const {
    std::string path = lookUp(name, mapFlag);
    if (path.empty() && !name.empty() && missingResourceHandler()) {
        missingResourceHandler()(name);
    }
    return path;
}

// The cache key is the name after hashing but before replacement. That is why
// setFilenameLookupDictionary has to clear the cache: the same key may now lead to another file.
std::string FileUtils::lookUp(std::string_view name, int mapFlag) const {
    if (name.empty() || isAbsolutePath(name)) {
        return std::string(name);
    }
    const std::string key = mapFlag == kMapToHashedName ? hashedName(name) : std::string(name);
    if (const auto found = fullPathCache_.find(key); found != fullPathCache_.end()) {
        return found->second;
    }
    const std::string newName = getNewFilename(key);
    // Search paths are the outer loop, so a file in an earlier path wins whatever its resolution
    // folder. With paths "A/" and "B/" and resolutions "hd/" and "", the name "ui/x.png" is tried
    // as "A/ui/hd/x.png", "A/ui/x.png", "B/ui/hd/x.png" and "B/ui/x.png".
    for (const std::string& searchPath : searchPaths_) {
        for (const std::string& resolution : resolutionOrder_) {
            if (std::string path = getPathForFilename(newName, resolution, searchPath); !path.empty()) {
                fullPathCache_.emplace(key, path);
                return path;
            }
        }
    }
    return {};
}

void FileUtils::loadFilenameLookupDictionaryFromFile(std::string_view name) {
    const std::string path = fullPathForFilename(name, kMapToHashedName);
    if (path.empty()) {
        return;
    }
    const ValueMap file = getValueMapFromFile(path);
    if (file.empty()) {
        return;
    }
    // With another version or no metadata map, the dictionary in use and the cache stay as they
    // are.
    const Value& metadata = valueAt(file, "metadata");
    if (metadata.getType() == Value::Type::MAP &&
        valueAt(metadata.asValueMap(), "version").asInt() == kLookupFileVersion) {
        setFilenameLookupDictionary(valueAt(file, "filenames").asValueMap());
    }
}

// Keys are matched after hashing, so an entry for a name looked up with flag 1 needs the form that
// hashedName gives.
void FileUtils::setFilenameLookupDictionary(const ValueMap& replacements) {
    fullPathCache_.clear();
    lookupDictionary_ = replacements;
}

// With "/a/b/list.plist" as the other file, "x.png" becomes "/a/b/x.png". An other file without a
// slash has an empty folder, which leaves the name alone. Whether the result exists is not
// checked.
std::string FileUtils::fullPathFromRelativeFile(std::string_view name, std::string_view relativeFile) const {
    return std::string(folderOf(relativeFile)) + getNewFilename(std::string(name));
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& folders) {
    fullPathCache_.clear();
    resolutionOrder_.clear();
    bool hasEmpty = false;
    for (const std::string& folder : folders) {
        hasEmpty = hasEmpty || folder.empty();
        // asFolder leaves the empty text empty. A slash there would no longer mean the file's own
        // folder.
        resolutionOrder_.push_back(asFolder(folder));
    }
    if (!hasEmpty) {
        resolutionOrder_.emplace_back();
    }
}

void FileUtils::addSearchResolutionsOrder(std::string_view folder, bool front) {
    resolutionOrder_.insert(front ? resolutionOrder_.begin() : resolutionOrder_.end(), asFolder(folder));
}

const std::vector<std::string>& FileUtils::getSearchResolutionsOrder() const {
    return resolutionOrder_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    fullPathCache_.clear();
    searchPaths_.clear();
    bool hasDefault = false;
    for (const std::string& path : paths) {
        const std::string entry = asFolder(isAbsolutePath(path) ? path : defaultResourceRoot_ + path);
        // The entry is compared after its slash was added, so the root is recognised here only if
        // it is empty or ends with a slash itself.
        hasDefault = hasDefault || entry == defaultResourceRoot_;
        searchPaths_.push_back(entry);
    }
    if (!hasDefault) {
        searchPaths_.push_back(defaultResourceRoot_);
    }
}

const std::vector<std::string>& FileUtils::getSearchPaths() const {
    return searchPaths_;
}

void FileUtils::setWritablePath(const std::string& path) {
    writablePath_ = path;
}

void FileUtils::setPopupNotify(bool notify) {
    popupNotify = notify;
}

bool FileUtils::isPopupNotify() const {
    return popupNotify;
}

// The base class reads no property lists. The empty map makes loadFilenameLookupDictionaryFromFile
// return early, so that call has an effect only where a subclass overrides this.
ValueMap FileUtils::getValueMapFromFile(std::string_view) const {
    return {};
}

ValueMap FileUtils::getValueMapFromData(const char*, int) const {
    return {};
}

bool FileUtils::writeToFile(const ValueMap&, const std::string&) const {
    return false;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return false; // More than a buffer can hold.
    }
    Data lent;
    // The Data borrows the string's own buffer to spare a copy. The bytes still belong to the
    // string, so the Data must let go of them before it is destroyed, whether or not the write
    // succeeded.
    lent.adopt(reinterpret_cast<std::uint8_t*>(const_cast<char*>(text.data())), static_cast<std::int32_t>(text.size()));
    const bool written = writeDataToFile(lent, path);
    lent.adopt(nullptr, 0);
    return written;
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& path) const {
    // Written beside the file and renamed over it, so that a write cut short by a full disk or a crash never
    // leaves a save half old and half new, and the answer says whether the bytes are on the disk.
    return writeFileAtomically(getSuitableFOpen(path), data);
}

// The hook for a platform that needs another form of path. The opens for reading, the zip reader
// and writeDataToFile pass their paths through it; renames, removals and size queries do not.
std::string FileUtils::getSuitableFOpen(const std::string& path) const {
    return path;
}

ValueVector FileUtils::getValueVectorFromFile(std::string_view) const {
    return {};
}

// lookUp returns an absolute path unchecked, so such a path is put to the platform directly.
bool FileUtils::isFileExist(std::string_view name) const {
    return isAbsolutePath(name) ? isFileExistInternal(std::string(name)) : !lookUp(name, kMapToHashedName).empty();
}

std::string FileUtils::getFileExtension(std::string_view path) const {
    // Without a point rfind gives npos, which min turns into the size, so "README" gives the empty
    // text and "Hero.PNG" gives ".png".
    return lowerCase(std::string(path.substr(std::min(path.rfind('.'), path.size()))));
}

bool FileUtils::isAbsolutePath(std::string_view path) const {
    return path.starts_with('/');
}

// The name is not hashed, and here the resolution comes after the whole name. Hits go into the
// same cache as files, under the plain name, and are checked on disk again at each call.
bool FileUtils::isDirectoryExist(std::string_view name) const {
    const std::string key(name);
    if (isAbsolutePath(name)) {
        return isDirectoryExistInternal(key);
    }
    if (const auto found = fullPathCache_.find(key); found != fullPathCache_.end()) {
        return isDirectoryExistInternal(found->second);
    }
    for (const std::string& searchPath : searchPaths_) {
        for (const std::string& resolution : resolutionOrder_) {
            if (std::string candidate = searchPath + key + resolution; isDirectoryExistInternal(candidate)) {
                fullPathCache_.emplace(key, std::move(candidate));
                return true;
            }
        }
    }
    return false;
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (isDirectoryExist(path)) {
        return true;
    }
    std::vector<std::string> components;
    // Each piece keeps its separator, so the pieces join back into the path: "/a/b" gives "/",
    // "a/" and "b", and the folders tried are "/", "/a/" and "/a/b".
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t separator = path.find_first_of("/\\", start);
        const std::size_t end = separator == std::string::npos ? path.size() : separator + 1;
        if (const std::string piece = path.substr(start, end - start); !piece.empty()) {
            components.push_back(piece);
        }
        start = end;
    }
    std::string prefix;
    for (const std::string& component : components) {
        prefix += component;
        // An existing folder may still fail to open, for want of read permission. The mkdir below
        // then fails with EEXIST, and the check by stat lets the loop go on.
        if (const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(prefix.c_str()), ::closedir); folder) {
            continue;
        }
        // A file that stands where a folder should is no folder that already exists.
        if (::mkdir(prefix.c_str(), 0777) != 0 && (errno != EEXIST || !isDirectoryExistInternal(prefix))) {
            return false;
        }
    }
    return true;
}

bool FileUtils::removeDirectory(const std::string&) const {
    return false;
}

// On POSIX systems remove also deletes an empty folder.
bool FileUtils::removeFile(const std::string& path) const {
    return std::remove(path.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& folder, const std::string& oldName, const std::string& newName) const {
    return renameFile(folder + oldName, folder + newName);
}

// On POSIX systems an existing file at the new path is replaced, and a rename to another file
// system fails.
bool FileUtils::renameFile(const std::string& oldPath, const std::string& newPath) const {
    return std::rename(oldPath.c_str(), newPath.c_str()) == 0;
}

std::int64_t FileUtils::getFileSize(std::string_view name) const {
    std::string path(name);
    if (!isAbsolutePath(name)) {
        path = fullPathForFilename(name, kMapToHashedName);
        if (path.empty()) {
            return 0;
        }
    }
    struct stat status {};
    // A cached name whose file has since gone also gives -1, because the lookup trusts the cache
    // and stat then fails.
    return ::stat(path.c_str(), &status) != 0 ? -1 : static_cast<std::int64_t>(status.st_size);
}

std::string FileUtils::getNewFilename(const std::string& name) const {
    const auto found = lookupDictionary_.find(name);
    return found != lookupDictionary_.end() ? found->second.asString() : name;
}

bool FileUtils::isDirectoryExistInternal(const std::string& path) const {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The resolution goes between the name's folder and its last part: "ui/x.png" with "hd/" under
// "/app/" becomes "/app/ui/hd/x.png".
std::string FileUtils::getPathForFilename(const std::string& name, const std::string& resolution,
                                          const std::string& searchPath) const {
    const std::string_view folder = folderOf(name);
    return getFullPathForDirectoryAndFilename(searchPath + std::string(folder) + resolution,
                                              name.substr(folder.size()));
}

// The platform's isFileExistInternal decides, and the empty text tells lookUp to try the next
// place.
std::string FileUtils::getFullPathForDirectoryAndFilename(const std::string& folder, const std::string& file) const {
    const std::string path = asFolder(folder) + file;
    return isFileExistInternal(path) ? path : std::string();
}

} // namespace rill
