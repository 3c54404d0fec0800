#pragma once

#include "engine/io/FileUtils.h"

#include <string>
#include <string_view>

namespace rill {

/// The file utilities of this desktop. The bundle, the read-only tree that ships with the program, is a folder:
/// relative search paths name folders inside it, absolute ones folders of the file system.
class FileUtilsApple : public FileUtils {
public:
    // Where the program lives. These settings are the process's and outlast destroyInstance, so that a tool or a
    // test can name its own bundle and writable folder before the instance is made.

    /// The folder that holds "myassets/". It starts as the folder of the executable.
    static void setBundleRoot(std::string_view folder);
    static const std::string& getBundleRoot();
    /// What getWritablePath answers unless setWritablePath overrides it. The folder is created, for its owner
    /// only. Without this call it is a temporary folder that is removed at exit.
    static void setDefaultWritablePath(std::string_view folder);

    FileUtilsApple();
    ~FileUtilsApple() override;

    /// The default ends with a slash.
    std::string getWritablePath() const override;
    ValueMap getValueMapFromFile(std::string_view name) const override;
    ValueMap getValueMapFromData(const char* bytes, int size) const override;
    bool writeToFile(const ValueMap& map, const std::string& path) const override;
    ValueVector getValueVectorFromFile(std::string_view name) const override;
    /// Removes a whole tree without following links. As a safeguard the path must end with a slash.
    bool removeDirectory(const std::string& path) const override;
    bool isFileExistInternal(const std::string& path) const override;
    /// An absolute folder is joined to the file as it stands (search folders end with a slash); a relative one is a
    /// folder of the bundle.
    std::string getFullPathForDirectoryAndFilename(const std::string& folder, const std::string& file) const override;
};

} // namespace rill
