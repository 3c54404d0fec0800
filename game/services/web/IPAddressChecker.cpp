#include "game/services/web/IPAddressChecker.h"

#include "game/base/DataUtil.h"
#include "game/base/Settings.h"
#include "game/services/web/Http.h"
#include "game/services/web/WebAddress.h"
#include "server/protocol/Encoding.h"
#include "server/protocol/Json.h"
#include "server/protocol/Paths.h"

namespace bramfin {
namespace {

/// The empty text where the document has no such text.
std::string textIn(std::string_view document, const std::string& key) {
    const auto root = json::parseObject(document);
    const auto* found = root ? json::find<std::string>(*root, key) : nullptr;
    return found ? *found : "";
}

} // namespace

IPAddressChecker* IPAddressChecker::getInstance() {
    static IPAddressChecker* const instance = new IPAddressChecker;
    return instance;
}

void IPAddressChecker::checkCountry(Completion completion) const {
    const auto onAnswer = [completion = std::move(completion)](const http::Answer& answer) {
        const std::string country = answer.isOk() ? textIn(answer.body, "country") : "";
        completion(!country.empty(), country.empty() ? answer.body : country);
    };
    http::post(WebAddress::of(path::kCountry), "key=" + buildServiceKey(), onAnswer);
}

bool IPAddressChecker::isCoppaCountry(const std::string& country) {
    return textIn(DataUtil::readEncryptedFile(DataUtil::getEncryptedJsonPath("coppa_list.json")), country) != "disable";
}

// The key comes from the settings and may hold "&", "+" or "=", which would break the form, so it is escaped.
std::string IPAddressChecker::buildServiceKey() {
    return protocol::percentEncode(Settings::current().serviceKey);
}

} // namespace bramfin
