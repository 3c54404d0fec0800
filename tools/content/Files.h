#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bramfin::content {

/// The regular files below a folder, at any depth, in order of their paths. Hidden ones are left out.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

std::string readFile(const std::filesystem::path& path);

/// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

} // namespace bramfin::content
