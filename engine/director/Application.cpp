#include "engine/director/Application.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/Service.h"
#include "engine/platform/Shell.h"

#include <algorithm>
#include <cassert>

namespace rill {
namespace {

/// In the order of `LanguageType`.
constexpr std::string_view kLanguageCodes[] = {"en", "zh", "fr", "it", "de", "es", "nl", "ru", "ko", "ja",
                                               "hu", "pt", "ar", "nb", "pl", "tr", "uk", "ro", "bg"};

Application* instance = nullptr;

/// Takes the first component off a locale's name.
std::string_view takeComponent(std::string_view& locale) {
    const std::string_view component = locale.substr(0, locale.find_first_of("-_.@"));
    locale.remove_prefix(std::min(component.size() + 1, locale.size()));
    return component;
}

/// Empty where the user has chosen no language.
std::string preferredLocale() {
    Shell* shell = Service<Shell>::get();
    return shell ? shell->getLocale() : "";
}

} // namespace

LanguageType languageOfLocale(std::string_view locale) {
    const auto* code = std::find(std::begin(kLanguageCodes), std::end(kLanguageCodes), takeComponent(locale));
    if (code == std::end(kLanguageCodes))
        return LanguageType::English;
    const auto language = static_cast<LanguageType>(code - kLanguageCodes);
    const std::string_view variant = takeComponent(locale);
    const bool simplified = language == LanguageType::Chinese && (variant == "Hans" || variant == "CN");
    return simplified ? LanguageType::ChineseSimplified : language;
}

Application* Application::getInstance() {
    return instance;
}

Application::Application(std::string_view version) : version_(version) {
    assert(!instance);
    instance = this;
}

ApplicationProtocol::~ApplicationProtocol() {
    PoolManager::destroyInstance();
}

Application::~Application() {
    instance = nullptr;
}

int Application::run() {
    if (FrameClock* clock = Service<FrameClock>::get(); applicationDidFinishLaunching()) {
        if (clock)
            clock->startMainLoop();
    } else if (clock) {
        // Setting the director's interval has already started it, and the desktop's loop lasts as long as the clock
        // runs: a failed launch would otherwise leave a window with nothing in it open.
        clock->stopMainLoop();
    }
    return 0;
}

void Application::setAnimationInterval(float seconds) {
    if (FrameClock* clock = Service<FrameClock>::get())
        clock->setAnimationInterval(seconds);
}

LanguageType Application::getCurrentLanguage() const {
    return languageOfLocale(preferredLocale());
}

const char* Application::getCurrentLanguageCode() const {
    static char code[3];
    const std::string locale = preferredLocale();
    std::string_view rest = locale;
    code[takeComponent(rest).substr(0, 2).copy(code, 2)] = '\0';
    return code;
}

bool Application::openURL(const std::string& url) {
    Shell* shell = Service<Shell>::get();
    return shell && shell->openURL(url);
}

} // namespace rill
