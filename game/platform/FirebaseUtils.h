#pragma once

#include <string_view>

/// The client that keeps the player's properties for analytics. It records nothing until it is enabled.
namespace bramfin::FirebaseUtils {

/// `collecting` is the consent that an earlier launch has stored.
void initFirebase(bool collecting);
void enableAnalytics();

/// Any status but 1 is "disabled".
void setPushNotificationStatus(int status);
void setLang(std::string_view code);

} // namespace bramfin::FirebaseUtils
