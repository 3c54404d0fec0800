#pragma once

#include <string>
#include <string_view>

namespace rill::test {

/// A fresh folder that is removed, with all that is in it, when the object dies.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Absolute, and ending with a slash.
    const std::string& path() const { return path_; }
    std::string path(std::string_view relativePath) const { return path_ + std::string(relativePath); }

    /// Writes a file, making its folders, and gives its full path.
    std::string write(std::string_view relativePath, std::string_view contents) const;
    /// Writes a file where FileUtils finds it by its logical name, once this folder is the bundle root.
    std::string writeResource(std::string_view logicalName, std::string_view contents) const;

private:
    std::string path_;
};

} // namespace rill::test
