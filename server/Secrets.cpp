/*
 * Draws codes and secrets, digests them with SHA-256, and seals bytes with AES-256-GCM. For
 * sealing, a new salt is joined to the secret and the digest of both becomes the key. unseal
 * therefore takes the salt from the front and the tag from the end before it can rebuild the key
 * and check the contents.
 */
#include "server/Secrets.h"

#include "server/protocol/Encoding.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace bramfin::server {
namespace {

// Sealed bytes are a salt, the cipher text and a tag.
constexpr std::size_t kSaltLength = 32;
constexpr std::size_t kTagLength = 16;

enum class Direction { Decipher, Encipher };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::array<unsigned char, SHA256_DIGEST_LENGTH> sha256(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(bytesOf(text), text.size(), digest.data());
    return digest;
}

/// Enciphering fills in `tag`, and deciphering checks it.
std::optional<std::string> runCipher(Direction direction, std::string_view input, const std::string& saltedSecret,
                                     std::string& tag) {
    constexpr std::array<unsigned char, 12> kNonce{}; // The salt makes each key one that is used only once.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool enciphers = direction == Direction::Encipher;

    // GCM adds no padding, so the output is exactly as long as the input.
    std::string output(input.size(), '\0');
    auto* target = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    // The chain stops at the first step that fails, and its order matters: the expected tag must
    // be set before EVP_CipherFinal, which checks it, while a new tag can be read only afterwards.
    const bool ok =
        cipher &&
        EVP_CipherInit(cipher, EVP_aes_256_gcm(), sha256(saltedSecret).data(), kNonce.data(), enciphers) == 1 &&
        EVP_CipherUpdate(cipher, target, &written, bytesOf(input), static_cast<int>(input.size())) == 1 &&
        (enciphers || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_AEAD_SET_TAG, kTagLength, tag.data()) == 1) &&
        EVP_CipherFinal(cipher, target + written, &written) == 1 &&
        (!enciphers || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_AEAD_GET_TAG, kTagLength, tag.data()) == 1);
    // On a wrong secret or altered bytes the final step fails, and the deciphered output is
    // dropped.
    return ok ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace

std::string drawReadableCode() {
    return protocol::randomText(16, "23456789ABCDEFGHJKLMNPQRSTUVWXYZ");
}

std::string drawSecret() {
    return protocol::randomText(40);
}

std::string digestOf(std::string_view secret) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The high half of the byte comes first: 163 gives 10 and 3, so "a3". The whole digest has 64
    // characters.
    for (const unsigned char byte : sha256(secret))
        text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

// Takes the secret in plain and the digest as digestOf writes it, in lower case. The lengths must
// agree before CRYPTO_memcmp, which reads the same number of bytes from both and takes no less
// time when they differ early.
bool matchesDigest(std::string_view secret, std::string_view digest) {
    const std::string actual = digestOf(secret);
    return actual.size() == digest.size() && CRYPTO_memcmp(actual.data(), digest.data(), digest.size()) == 0;
}

std::string seal(std::string_view bytes, std::string_view secret) {
    const std::string salt = protocol::randomText(kSaltLength);
    std::string tag(kTagLength, '\0');
    const auto body = runCipher(Direction::Encipher, bytes, salt + std::string(secret), tag);
    if (!body)
        throw std::runtime_error("the cipher failed");
    // unseal relies on this order and these lengths: 100 bytes become 32 + 100 + 16 = 148.
    return salt + *body + tag;
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view secret) {
    // Without this, the subtractions below would wrap around on a short input. Exactly 48 bytes
    // are allowed and stand for empty contents.
    if (sealed.size() < kSaltLength + kTagLength)
        return std::nullopt;
    std::string tag(sealed.substr(sealed.size() - kTagLength));
    return runCipher(Direction::Decipher, sealed.substr(kSaltLength, sealed.size() - kSaltLength - kTagLength),
                     std::string(sealed.substr(0, kSaltLength)).append(secret), tag);
}

} // namespace bramfin::server
