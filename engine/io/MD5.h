#pragma once

#include <string>
#include <string_view>

/// The digest of RFC 1321. It names resource files and detects damage; it is no defence against forgery.
namespace rill::MD5 {

/// The digest of all the bytes, zero bytes included, as 32 lower-case hexadecimal digits.
std::string digestHex(std::string_view bytes);

} // namespace rill::MD5
