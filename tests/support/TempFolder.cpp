/*
 * Makes a uniquely named folder below the system's temporary one, writes test files into it and
 * removes it at the end.
 */
#include "tests/support/TempFolder.h"

#include "engine/io/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace rill::test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "rill-test-XXXXXX") {
    // mkdtemp() replaces the six X in place and needs them at the very end, so the slash is added
    // afterwards.
    if (!::mkdtemp(path_.data()))
        throw std::runtime_error("cannot create " + path_);
    path_ += '/';
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The overload with an error code does not throw for a file that cannot be removed, which in a
    // destructor would end the program.
    std::filesystem::remove_all(path_, error);
}

std::string TempFolder::write(std::string_view relativePath, std::string_view contents) const {
    const std::filesystem::path file = path(relativePath);
    std::filesystem::create_directories(file.parent_path());
    // The flush brings a failed write to light here and not unnoticed when the stream closes.
    if (!(std::ofstream(file, std::ios::binary) << contents << std::flush))
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

std::string TempFolder::writeResource(std::string_view logicalName, std::string_view contents) const {
    return write(FileUtils::hashedName(logicalName), contents);
}

} // namespace rill::test
