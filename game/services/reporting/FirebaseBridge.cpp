/*
 * Passes calls on to FirebaseUtils and keeps the analytics consent in the save as a status, where
 * 1 means enabled and any other value does not.
 */
#include "game/services/reporting/FirebaseBridge.h"

#include "game/base/LanguageUtils.h"
#include "game/data/system/SystemData.h"
#include "game/platform/FirebaseUtils.h"

namespace bramfin::FirebaseBridge {

void enableAnalytics() {
    FirebaseUtils::enableAnalytics();
    setAnalyticsStatus(1);
}

bool isAnalyticsEnabled() {
    return SystemData().getFirebaseStatus() == 1;
}

// Touches the save only; enableAnalytics is what also switches FirebaseUtils on.
void setAnalyticsStatus(int status) {
    SystemData().setFirebaseStatus(status);
}

void setPushNotificationStatus(int status) {
    FirebaseUtils::setPushNotificationStatus(status);
}

void setLang(std::string_view code) {
    FirebaseUtils::setLang(code);
}

void sendAppLanguage() {
    setLang(LanguageUtils::getInfo(LanguageUtils::getLanguageType()).analyticsCode);
}

} // namespace bramfin::FirebaseBridge
