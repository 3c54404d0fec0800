/*
 * Names, as plain text constants, the error codes that the services put in their refusals and
 * those that the game sets for failures it meets itself. The services' codes begin with E1 and the
 * game's with E2 or a higher digit, so a code alone tells which side gave it.
 */
#pragma once

/// The codes of failed calls. The player sees them as support numbers; docs/services.md explains each.
namespace bramfin::error {

// Sent by the services.

inline constexpr const char* kMalformedRequest = "E1000";
inline constexpr const char* kUnknownClient = "E1001";
inline constexpr const char* kUnknownAccount = "E1002";
inline constexpr const char* kUnknownBackupId = "E1003";
inline constexpr const char* kWrongBackupKey = "E1004";
inline constexpr const char* kRestoreTooSoon = "E1005";
inline constexpr const char* kBackupIdTaken = "E1006";
// A save gets this unless its flag hash is enabled, a migration only when the hash is unknown for
// that backup.
inline constexpr const char* kBackupMoved = "E1007";
// Also given when a stored backup cannot be unsealed on loading, then with a fault as its status.
inline constexpr const char* kDamagedUpload = "E1008";
inline constexpr const char* kNotFound = "E1009";
inline constexpr const char* kRequestTooLarge = "E1010";
inline constexpr const char* kNotAllowed = "E1020";
inline constexpr const char* kForgedReceipt = "E1030";
inline constexpr const char* kReceiptOfAnother = "E1031";
inline constexpr const char* kServerFault = "E1099";

// Made by the game.

inline constexpr const char* kCannotExport = "E2000";
inline constexpr const char* kCannotImport = "E2001";
inline constexpr const char* kDamagedDownload = "E2002";
inline constexpr const char* kCannotSave = "E2003";
inline constexpr const char* kUnreadableReply = "E6000";
inline constexpr const char* kNoRanking = "E7000";
inline constexpr const char* kNoVerdict = "E8001";
inline constexpr const char* kNotSignedUp = "E8002";
inline constexpr const char* kNoPrices = "E9000";
inline constexpr const char* kNoReceipt = "E9001";
inline constexpr const char* kProductRequestFailed = "E9004";
inline constexpr const char* kGameHasMoved = "E9997";
inline constexpr const char* kNoAnswer = "E9998";
inline constexpr const char* kUnexplained = "E9999";

} // namespace bramfin::error
