/*
 * Signs a purchase with HMAC-SHA256, and checks a receipt by signing the same purchase again and
 * comparing. The receipt is the signature alone, so whoever checks it must supply both IDs and the
 * same key.
 */
#include "server/protocol/Receipt.h"

#include "engine/io/Base64.h"
#include "server/protocol/Json.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace bramfin::protocol {

std::string issueReceipt(std::string_view productId, std::string_view transactionId, std::string_view key) {
    // As JSON members the two IDs keep their border: "ab" with "c" is signed differently from "a"
    // with "bc".
    const std::string claim =
        json::serialize(json::ofTexts({{"productId", productId}, {"transactionId", transactionId}}));
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> signature{};
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), rill::asBytes(claim).data(), claim.size(),
              signature.data(), nullptr))
        throw std::runtime_error("A receipt cannot be signed.");
    return rill::base64Encode(signature);
}

bool verifyReceipt(std::string_view receipt, std::string_view productId, std::string_view transactionId,
                   std::string_view key) {
    const std::string genuine = issueReceipt(productId, transactionId, key);
    // The sizes must match first, because the comparison reads genuine.size() bytes from both.
    return receipt.size() == genuine.size() && CRYPTO_memcmp(receipt.data(), genuine.data(), genuine.size()) == 0;
}

} // namespace bramfin::protocol
