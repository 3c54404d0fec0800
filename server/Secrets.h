#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bramfin::server {

/// Sixteen capitals and digits for a person to copy by hand, without those that look alike.
std::string drawReadableCode();

/// A secret that only programs handle.
std::string drawSecret();

/// The form in which a secret is stored: its SHA-256 in hexadecimal. The services draw every secret themselves, with
/// too many bits to search, so it needs neither salt nor stretching.
std::string digestOf(std::string_view secret);

/// Whether a secret has that digest. The time taken does not tell how near a guess came.
bool matchesDigest(std::string_view secret, std::string_view digest);

/// Enciphers bytes so that only the same secret opens them (AES-256-GCM). The secret's digest does not help with that.
std::string seal(std::string_view bytes, std::string_view secret);

/// Nothing where the secret is another, or the sealed bytes were altered.
std::optional<std::string> unseal(std::string_view sealed, std::string_view secret);

} // namespace bramfin::server
