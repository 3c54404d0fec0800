#pragma once

#include <string>
#include <string_view>

/// The store's proof of one purchase, which the services check. It is base64 text.
namespace bramfin::protocol {

std::string issueReceipt(std::string_view productId, std::string_view transactionId, std::string_view key);

/// Whether the receipt was issued with that key, for just that purchase.
bool verifyReceipt(std::string_view receipt, std::string_view productId, std::string_view transactionId,
                   std::string_view key);

} // namespace bramfin::protocol
