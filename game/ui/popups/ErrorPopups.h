#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bramfin::APIUtils {

/// The support number of a change that could not be saved.
inline constexpr std::string_view kSaveFailedCode = "E8003";

/// Tells the player that a call failed, with its error code as the support number. A call that got no answer at all
/// shows advice about the connection instead. `onClose` runs however the alert is closed.
void showErrorMessage(std::string_view title, std::string_view errorCode, std::function<void()> onClose = {});

/// The same under the usual title.
void showError(std::string_view errorCode, std::function<void()> onClose = {});

/// Tells the player that their progress could not be saved. While that alert is open, another failure shows no
/// second one: its `onClose` waits for the open alert instead. The error popups above do this for `kSaveFailedCode`.
void showSaveFailure(std::function<void()> onClose = {});

} // namespace bramfin::APIUtils

namespace bramfin::BrowserUtils {

/// Tells the player that a page could not be opened, with its address to open elsewhere.
void showCannotOpen(std::string_view url);

/// Opens a page in the player's browser, or tells them that it could not be.
void open(const std::string& url);

} // namespace bramfin::BrowserUtils

namespace bramfin::ConnectionUtils {

/// Tells the player that the device is offline. `retry` runs however the alert is closed.
void showConnectionError(std::function<void()> retry = {});

} // namespace bramfin::ConnectionUtils
