#include "game/platform/FirebaseUtils.h"

#include "game/base/Text.h"
#include "game/platform/CappedLog.h"

#include <optional>

namespace bramfin::FirebaseUtils {
namespace {

bool isCollecting = false;

/// Without a value the property is cleared.
void setUserProperty(std::string_view name, std::optional<std::string_view> value) {
    if (isCollecting)
        kAnalyticsLog.write(value ? format("property %s %s", name, *value) : format("property %s", name));
}

/// A property is cleared before it is set anew.
void replaceUserProperty(std::string_view name, std::string_view value) {
    setUserProperty(name, std::nullopt);
    setUserProperty(name, value);
}

} // namespace

void initFirebase(bool collecting) {
    isCollecting = collecting;
}

void enableAnalytics() {
    isCollecting = true;
}

void setPushNotificationStatus(int status) {
    replaceUserProperty("push_notification", status == 1 ? "enabled" : "disabled");
}

void setLang(std::string_view code) {
    replaceUserProperty("app_language", code);
}

} // namespace bramfin::FirebaseUtils
