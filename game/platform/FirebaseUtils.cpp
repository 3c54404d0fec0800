#include "game/platform/FirebaseUtils.h"

#include "game/base/Text.h"
#include "game/platform/CappedLog.h"

namespace bramfin::FirebaseUtils {
namespace {

bool isCollecting = false;

void setUserProperty(std::string_view name, std::string_view value) {
    if (isCollecting)
        kAnalyticsLog.write(format("property %s %s", name, value));
}

} // namespace

void initFirebase(bool collecting) {
    isCollecting = collecting;
}

void enableAnalytics() {
    isCollecting = true;
}

void setPushNotificationStatus(int status) {
    setUserProperty("push_notification", status == 1 ? "enabled" : "disabled");
}

void setLang(std::string_view code) {
    setUserProperty("app_language", code);
}

} // namespace bramfin::FirebaseUtils
