/*
 * Fetches the version file and keeps what it says in the shared instance. checkUpdate passes a
 * good answer to read, which sets the fields that the other methods use; until then the terms
 * version is 1.
 */
#include "game/services/web/VersionManager.h"

#include "game/base/Text.h"
#include "game/data/system/SystemData.h"
#include "game/services/web/Http.h"
#include "game/services/web/WebAddress.h"
#include "server/protocol/ErrorCodes.h"
#include "server/protocol/Json.h"
#include "server/protocol/Paths.h"

namespace bramfin {
namespace {

/// This build's number in the version file.
constexpr int kVersionCode = 1000;

VersionManager* instance = nullptr;

} // namespace

VersionManager* VersionManager::getInstance() {
    if (!instance)
        instance = new VersionManager;
    return instance;
}

VersionManager::~VersionManager() {
    // Another object, such as a test's, leaves the shared one in place.
    if (instance == this)
        instance = nullptr;
}

void VersionManager::checkUpdate(Completion completion) {
    http::get(WebAddress::of(path::kVersionFile),
              [this, completion = std::move(completion)](const http::Answer& answer) {
                  // read runs only on a good answer, so a failed request leaves the fields alone.
                  const bool ok = answer.isOk() && read(answer.body);
                  const char* failure = answer.isMissing() ? error::kNoAnswer : error::kUnexplained;
                  if (completion)
                      completion(ok, ok ? "" : failure);
              });
}

bool VersionManager::read(const std::string& file) {
    const auto root = json::parseObject(file);
    if (!root)
        return false;
    // A missing number is an empty optional, which compares as less than any int. With build 1000,
    // a file that says 1001 sets the flag, and a later one that says 1000 does not clear it.
    updateAvailable_ |= json::findInt(*root, "version") > kVersionCode;
    termsVersion_ = json::findInt(*root, "terms_version").value_or(termsVersion_);
    fetched_ = true;
    return true;
}

bool VersionManager::isTermsUpdated() const {
    return SystemData().getTermsVersion() < termsVersion_;
}

bool VersionManager::saveTermsVersion() const {
    return SystemData().setTermsVersion(termsVersion_);
}

std::string VersionManager::getTermsPageUrl() const {
    return getTermsBaseUrl() + "kiyaku.html";
}

std::string VersionManager::getTermsBaseUrl() const {
    // The number is padded to three digits, so version 7 gives a folder that ends in "007/".
    return WebAddress::of(format("%s%03d/", path::kTerms, termsVersion_));
}

} // namespace bramfin
