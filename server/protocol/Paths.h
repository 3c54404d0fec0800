#pragma once

#include <string_view>

/// Where each call and file is found on the services' host.
namespace bramfin::path {

inline constexpr std::string_view kRegisterSupportId = "/api/support/register";
inline constexpr std::string_view kCheckGifts = "/api/gifts/check";
inline constexpr std::string_view kHandOutGift = "/api/gifts/hand-out";
inline constexpr std::string_view kValidateReceipt = "/api/purchases/validate";

inline constexpr std::string_view kRegisterBackup = "/api/backup/register";
inline constexpr std::string_view kSaveBackup = "/api/backup/save";
inline constexpr std::string_view kLoadBackup = "/api/backup/load";
inline constexpr std::string_view kMigrateBackup = "/api/backup/migrate";

inline constexpr std::string_view kSocialLogin = "/api/social/login";
inline constexpr std::string_view kSocialRefresh = "/api/social/refresh";
inline constexpr std::string_view kSocialGraph = "/api/social/graph";

/// Followed by a player's id and "/picture".
inline constexpr std::string_view kSocialPictures = "/social/";

/// Followed by the backup ID, a slash and the flag hash.
inline constexpr std::string_view kBackupFlags = "/flags/";

inline constexpr std::string_view kCountry = "/country";
inline constexpr std::string_view kWordFilter = "/filter";
inline constexpr std::string_view kVersionFile = "/statics/version_ios.json";

/// Followed by a country's code and an extension.
inline constexpr std::string_view kBanners = "/tollop/resource/topbanner/";
inline constexpr std::string_view kTvNotices = "/tollop/resource/tv/";

/// Followed by three digits of version and a slash.
inline constexpr std::string_view kTerms = "/tollop/webview/kiyaku/kiyaku";

/// The short address that every shared text ends with.
inline constexpr std::string_view kShareLink = "/r/";

} // namespace bramfin::path
