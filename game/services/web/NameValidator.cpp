/*
 * Checks a name by its length and line breaks on the spot, and against a word filter over the
 * network. The local checks are static and validate calls none of them, so a caller that wants
 * them runs them itself. validate posts the name with its choice of word lists, and readVerdict
 * turns the reply into yes, no or nothing, which decides the arguments of the completion.
 */
#include "game/services/web/NameValidator.h"

#include "engine/core/Utf.h"
#include "engine/director/Application.h"
#include "game/base/Text.h"
#include "game/data/system/SystemData.h"
#include "game/services/web/Http.h"
#include "game/services/web/IPAddressChecker.h"
#include "game/services/web/WebAddress.h"
#include "server/protocol/Encoding.h"
#include "server/protocol/ErrorCodes.h"
#include "server/protocol/Json.h"
#include "server/protocol/Paths.h"

namespace bramfin {
namespace {

constexpr int kMaxLetters = 12;
constexpr int kMaxWideCharacters = 6;

// A second list is added when either the device's language or the stored country points to China;
// without an application the country alone decides.
std::string_view wordLists() {
    const auto* application = rill::Application::getInstance();
    const bool isChineseDevice =
        application && application->getCurrentLanguage() == rill::LanguageType::ChineseSimplified;
    return isChineseDevice || SystemData().getCountry() == "CN" ? "g1,c1" : "g1";
}

/// Whether the name may be used; nothing when the reply cannot be read.
std::optional<bool> readVerdict(std::string_view reply) {
    const auto root = json::parseObject(reply);
    const auto* results = root ? json::find<json::Array>(*root, "results") : nullptr;
    if (!results)
        return std::nullopt;
    bool valid = true;
    // One entry with a rejectedBy text settles the name as invalid, but the loop goes on, because
    // a later entry that is not an object still makes the whole reply unreadable.
    for (const json::Value& result : *results) {
        if (!result.is<json::Object>())
            return std::nullopt;
        valid = valid && !json::find<std::string>(result.get<json::Object>(), "rejectedBy");
    }
    return valid;
}

} // namespace

int NameValidator::countCharacters(std::string_view name) {
    // Text that cannot be converted counts as 0, so isValidLength refuses it like an empty name.
    // An emoji outside the basic plane takes two units: four of them count as 8 and break a limit
    // of 6.
    std::u16string units;
    return rill::StringUtils::UTF8ToUTF16(name, units) ? static_cast<int>(units.size()) : 0;
}

int NameValidator::getMaxLength() {
    switch (LanguageUtils::getLanguageType()) {
    case Language::English:
    case Language::French:
    case Language::Italian:
    case Language::German:
    case Language::Spanish:
        return kMaxLetters;
    default:
        return kMaxWideCharacters;
    }
}

bool NameValidator::isValidLength(std::string_view name) {
    const int length = countCharacters(name);
    return length > 0 && length <= getMaxLength();
}

bool NameValidator::hasNoLineBreak(std::string_view name) {
    return name.find('\n') == std::string_view::npos;
}

std::string NameValidator::buildFilterUrl() {
    return WebAddress::of(path::kWordFilter);
}

// Encoding twice turns "é" into %C3%A9 and then into %25C3%25A9.
void NameValidator::validate(const std::string& name, Completion completion) {
    using protocol::percentEncode;
    // The service decodes the text once more than the rest of the form.
    const std::string form = format("key=%s&text=%s&wordlist=%s", IPAddressChecker::buildServiceKey(),
                                    percentEncode(percentEncode(name)), percentEncode(wordLists()));
    http::post(buildFilterUrl(), form, [completion = std::move(completion)](const http::Answer& answer) {
        if (const auto verdict = answer.isOk() ? readVerdict(answer.body) : std::nullopt)
            completion(*verdict, std::string(kRejected));
        else
            completion(false, answer.isMissing() ? error::kNoAnswer : error::kNoVerdict);
    });
}

} // namespace bramfin
