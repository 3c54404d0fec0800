#pragma once

#include <string>
#include <string_view>

/// The addresses that a page can have: "http" and "https", "file", and "resource" for a file of the bundle.
namespace rill::web {

/// In lower case; empty for a relative address.
std::string schemeOf(std::string_view url);
std::string_view withoutFragment(std::string_view url);
/// What follows the "#", decoded.
std::string fragmentOf(std::string_view url);

/// Makes a reference absolute. Empty where that cannot be done.
std::string resolve(std::string_view reference, std::string_view base);

bool isRemote(std::string_view url);
bool isLocal(std::string_view url);
/// Whether a page may load or link to an address. Only a local page reaches local files.
bool mayReach(std::string_view pageUrl, std::string_view url);

/// The address of a resource's logical name or of a full path, and the way back.
std::string urlOfFile(std::string_view name);
std::string fileOfUrl(std::string_view url);

} // namespace rill::web
