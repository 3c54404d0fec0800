#pragma once

#include <string_view>

/// Reports the player's language and notification switch, and keeps the consent to that in the save.
namespace bramfin::FirebaseBridge {

void enableAnalytics();
bool isAnalyticsEnabled();
void setAnalyticsStatus(int status);

/// 1 is "enabled", anything else "disabled".
void setPushNotificationStatus(int status);
void setLang(std::string_view code);

/// Reports the language in force.
void sendAppLanguage();

} // namespace bramfin::FirebaseBridge
