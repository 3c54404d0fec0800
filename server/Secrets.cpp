#include "server/Secrets.h"

#include "server/protocol/Encoding.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <array>

namespace bramfin::server {

std::string drawReadableCode() {
    return protocol::randomText(16, "23456789ABCDEFGHJKLMNPQRSTUVWXYZ");
}

std::string drawSecret() {
    return protocol::randomText(40);
}

std::string digestOf(std::string_view secret) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    std::string text;
    for (const unsigned char byte : digest)
        text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

bool matchesDigest(std::string_view secret, std::string_view digest) {
    const std::string actual = digestOf(secret);
    return actual.size() == digest.size() && CRYPTO_memcmp(actual.data(), digest.data(), digest.size()) == 0;
}

} // namespace bramfin::server
