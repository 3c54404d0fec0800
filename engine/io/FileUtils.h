#pragma once

#include "engine/core/Data.h"
#include "engine/core/Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rill {

/// Finds resources by their logical names, and reads and writes whole files.
///
/// A resource is stored under a hash of its name (see hashedName) and looked for in each search path, and
/// within that in each resolution folder. Relative search paths are folders of the bundle, the read-only tree
/// that ships with the program. An absolute path is always used as it stands.
///
/// Failures show in the results and are not logged. Calls that take an absolute path may be made on any
/// thread; everything else belongs to the main thread.
class FileUtils {
public:
    using MissingResourceHandler = std::function<void(std::string_view logicalName)>;

    static FileUtils* getInstance();
    static void destroyInstance();

    // Where the program lives. These settings are the process's and outlast destroyInstance.

    /// The folder that holds "myassets/". It starts as the folder of the executable.
    static void setBundleRoot(std::string_view folder);
    static const std::string& getBundleRoot();
    /// What getWritablePath answers unless setWritablePath overrides it. The folder is created, for its owner
    /// only. Without this call it is a temporary folder that is removed at exit.
    static void setDefaultWritablePath(std::string_view folder);
    /// Hears of each name that was asked for and not found. Asking isFileExist does not count.
    static void setMissingResourceHandler(MissingResourceHandler handler);
    static void setPopupNotify(bool notify);
    static bool isPopupNotify();

    // Names

    /// "myassets/" and the MD5 digest of the whole logical name.
    static std::string hashedName(std::string_view logicalName);
    static bool isAbsolutePath(std::string_view path) { return path.starts_with('/'); }
    /// From the last point on, in lower case.
    static std::string getFileExtension(std::string_view path);

    /// The absolute path of a resource, or the empty text. Without `hashed` the name is searched as it stands.
    std::string fullPathForFilename(std::string_view name, bool hashed = true) const;
    /// Where a name lies within one resolution folder of one search path: the folder is the search path, the name's
    /// own folder and the resolution; empty when no file is there.
    std::string getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                   const std::string& searchPath) const;
    /// The folder, with a slash where it has none, and the file: the path when a file is there, else empty. A relative
    /// folder is one of the bundle's.
    std::string getFullPathForDirectoryAndFilename(const std::string& directory, const std::string& filename) const;
    /// The path to hand to fopen for a full path: the path itself.
    std::string getSuitableFOpen(const std::string& path) const { return path; }
    /// The name, placed in the folder of another file. Nothing is searched or hashed.
    std::string fullPathFromRelativeFile(std::string_view name, std::string_view relativeFile) const;
    /// Forgets where names were found. Misses are never remembered.
    void purgeCachedEntries();

    /// The full path of each name that has been found.
    const std::unordered_map<std::string, std::string>& getFullPathCache() const { return foundPaths_; }

    /// The top of the bundle is searched last unless the list places it, as the empty text.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    /// The file's own folder is tried last unless the list places it, as the empty text.
    void setSearchResolutionsOrder(const std::vector<std::string>& folders);
    /// Names that were already found stay where they were found.
    void addSearchResolutionsOrder(std::string_view folder, bool front = false);
    const std::vector<std::string>& getSearchResolutionsOrder() const { return resolutions_; }

    /// Replacement names, applied after hashing and before the search.
    void setFilenameLookupDictionary(ValueMap replacements);
    /// Takes the replacements from "filenames" of a property list whose "metadata" has "version" 1.
    void loadFilenameLookupDictionaryFromFile(std::string_view name);

    /// The folder for what the program writes. The default ends with a slash.
    std::string getWritablePath() const;
    void setWritablePath(std::string_view path) { writablePath_ = path; }

    // Reading, by logical name or absolute path. What is missing or malformed gives an empty result.

    Data getDataFromFile(std::string_view name) const;
    /// The text up to the first zero byte.
    std::string getStringFromFile(std::string_view name) const;
    /// What the file gives when opened with the fopen mode, from its start; empty when it does not open.
    Data getFileData(std::string_view name, const char* mode) const;
    /// The archive's path is used as it stands.
    Data getFileDataFromZip(const std::string& zipPath, const std::string& entryName) const;
    ValueMap getValueMapFromFile(std::string_view name) const;
    ValueMap getValueMapFromData(ByteSpan propertyList) const;
    ValueVector getValueVectorFromFile(std::string_view name) const;

    bool isFileExist(std::string_view name) const;
    /// A relative name is searched without hashing.
    bool isDirectoryExist(std::string_view name) const;
    /// In bytes; 0 for a name that is not found and -1 for an absolute path without a file. 64 bits wide, so that
    /// a file past 2 GiB is not given a wrapped size.
    std::int64_t getFileSize(std::string_view name) const;

    // Changing, by full path. A write that fails leaves the earlier file as it was.

    bool writeDataToFile(ByteSpan bytes, const std::string& path) const;
    bool writeStringToFile(std::string_view text, const std::string& path) const;
    /// As XML. Each of the three writers answers false when the file could not be written, so that the caller knows.
    bool writeValueMapToFile(const ValueMap& map, const std::string& path) const;
    bool writeToFile(const ValueMap& map, const std::string& path) const { return writeValueMapToFile(map, path); }
    bool writeValueVectorToFile(const ValueVector& vector, const std::string& path) const;

    /// Creates the missing parents too, folder by folder; a backslash separates folders as a slash does.
    bool createDirectory(const std::string& path) const;
    /// Removes a whole tree without following links. As a safeguard the path must end with a slash.
    bool removeDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& oldPath, const std::string& newPath) const;
    /// The folder must end with a slash.
    bool renameFile(const std::string& folder, const std::string& oldName, const std::string& newName) const;

private:
    std::string findFile(std::string_view name, bool hashed) const;
    std::string getNewFilename(const std::string& name) const;
    /// Tries search path + before + resolution + after, and remembers the first that exists under the key.
    std::string search(const std::string& key, std::string_view before, std::string_view after,
                       bool (*exists)(const std::string&)) const;

    ValueMap replacements_;
    std::vector<std::string> resolutions_{""};
    std::vector<std::string> searchPaths_{""};
    mutable std::unordered_map<std::string, std::string> foundPaths_;
    std::string writablePath_;
};

} // namespace rill
