#pragma once

#include "engine/core/Data.h"
#include "engine/core/Value.h"

#include <sys/types.h>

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
/// within that in each resolution folder. What a relative folder names, and whether a file exists, is the
/// platform's to answer: the one instance is a FileUtilsApple. An absolute path is always used as it stands.
///
/// Failures show in the results and are not logged. Calls that take an absolute path may be made on any
/// thread; everything else belongs to the main thread.
class FileUtils {
public:
    using MissingResourceHandler = std::function<void(std::string_view logicalName)>;

    /// Made and initialised on first use; null when it cannot be initialised, and the next call tries again.
    static FileUtils* getInstance();
    static void destroyInstance();

    /// Hears of each name that fullPathForFilename was asked for and did not find; asking isFileExist does not
    /// count. Nothing sets it in the game: the scripted player and the tests name what is missing with it.
    static void setMissingResourceHandler(MissingResourceHandler handler);
    /// "myassets/" and the MD5 digest of the whole logical name.
    static std::string hashedName(std::string_view logicalName);

    virtual ~FileUtils();

    /// Forgets where names were found. Misses are never remembered.
    virtual void purgeCachedEntries();
    /// The text up to the first zero byte.
    virtual std::string getStringFromFile(std::string_view name) const;
    virtual Data getDataFromFile(std::string_view name) const;
    /// What the file gives when opened with the fopen mode, in a block from malloc that the caller frees; null
    /// with a size of 0 when it does not open.
    virtual unsigned char* getFileData(std::string_view name, const char* mode, ssize_t* size) const;
    /// One entry of a zip archive by its exact name, in a block from malloc that the caller frees; null with a
    /// size of 0 when it cannot be read. The archive's path is used as it stands.
    virtual unsigned char* getFileDataFromZip(const std::string& zipPath, const std::string& entryName,
                                              ssize_t* size) const;
    /// The full path of a resource, or the empty text. A map flag of 1 looks for the hashed name; 0 for the name
    /// as it stands.
    virtual std::string fullPathForFilename(std::string_view name, int mapFlag) const;
    /// Takes the replacements from "filenames" of a property list whose "metadata" has "version" 1.
    virtual void loadFilenameLookupDictionaryFromFile(std::string_view name);
    /// Replacement names, applied after hashing and before the search.
    virtual void setFilenameLookupDictionary(const ValueMap& replacements);
    /// The name, placed in the folder of another file. Nothing is searched or hashed.
    virtual std::string fullPathFromRelativeFile(std::string_view name, std::string_view relativeFile) const;
    /// Each folder ends with a slash; the file's own folder, the empty text, is tried last unless the list
    /// places it.
    virtual void setSearchResolutionsOrder(const std::vector<std::string>& folders);
    /// Names that were already found stay where they were found.
    virtual void addSearchResolutionsOrder(std::string_view folder, bool front);
    virtual const std::vector<std::string>& getSearchResolutionsOrder() const;
    /// Each folder ends with a slash; the default resource root is searched last unless the list places it.
    virtual void setSearchPaths(const std::vector<std::string>& paths);
    virtual const std::vector<std::string>& getSearchPaths() const;
    /// The folder for what the program writes.
    virtual std::string getWritablePath() const = 0;
    virtual void setWritablePath(const std::string& path);
    virtual void setPopupNotify(bool notify);
    virtual bool isPopupNotify() const;
    virtual ValueMap getValueMapFromFile(std::string_view name) const;
    virtual ValueMap getValueMapFromData(const char* bytes, int size) const;
    virtual bool writeToFile(const ValueMap& map, const std::string& path) const;
    virtual bool writeStringToFile(const std::string& text, const std::string& path) const;
    /// A write that fails leaves the earlier file as it was and answers false.
    virtual bool writeDataToFile(const Data& data, const std::string& path) const;
    /// As XML. Each of the property-list writers answers false when the file could not be written.
    virtual bool writeValueMapToFile(const ValueMap& map, const std::string& path) const;
    virtual bool writeValueVectorToFile(const ValueVector& vector, const std::string& path) const;
    /// The path to hand to fopen for a full path.
    virtual std::string getSuitableFOpen(const std::string& path) const;
    virtual ValueVector getValueVectorFromFile(std::string_view name) const;
    virtual bool isFileExist(std::string_view name) const;
    /// From the last point on, in lower case.
    virtual std::string getFileExtension(std::string_view path) const;
    virtual bool isAbsolutePath(std::string_view path) const;
    virtual bool isDirectoryExist(std::string_view name) const;
    /// Creates the missing parents too, folder by folder; a backslash separates folders as a slash does.
    virtual bool createDirectory(const std::string& path) const;
    virtual bool removeDirectory(const std::string& path) const;
    virtual bool removeFile(const std::string& path) const;
    /// The folder must end with a slash.
    virtual bool renameFile(const std::string& folder, const std::string& oldName, const std::string& newName) const;
    virtual bool renameFile(const std::string& oldPath, const std::string& newPath) const;
    /// In bytes; 0 for a name that is not found and -1 for a path without a file. 64 bits wide, so that a file
    /// past 2 GiB is not given a wrapped size.
    virtual std::int64_t getFileSize(std::string_view name) const;

    /// The full path of each name that has been found.
    const std::unordered_map<std::string, std::string>& getFullPathCache() const { return fullPathCache_; }

    /// Starts with the default resource root as the one search path and the empty resolution folder.
    virtual bool init();
    virtual std::string getNewFilename(const std::string& name) const;
    virtual bool isFileExistInternal(const std::string& path) const = 0;
    virtual bool isDirectoryExistInternal(const std::string& path) const;
    /// Where a name lies within one resolution folder of one search path: the folder is the search path, the name's
    /// own folder and the resolution; empty when no file is there.
    virtual std::string getPathForFilename(const std::string& name, const std::string& resolution,
                                           const std::string& searchPath) const;
    virtual std::string getFullPathForDirectoryAndFilename(const std::string& folder, const std::string& file) const;

protected:
    FileUtils();

    ValueMap lookupDictionary_;
    std::vector<std::string> resolutionOrder_;
    std::vector<std::string> searchPaths_;
    std::string defaultResourceRoot_;
    mutable std::unordered_map<std::string, std::string> fullPathCache_;
    std::string writablePath_;

private:
    /// The search of fullPathForFilename, without telling the missing-resource handler.
    std::string lookUp(std::string_view name, int mapFlag) const;
    Data getData(std::string_view name, bool asText) const;
};

} // namespace rill
