#include "engine/platform/desktop/DesktopShell.h"

#include "engine/core/Log.h"
#include "engine/platform/desktop/GLViewImpl.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace rill {
namespace {

constexpr float kPhoneDPI = 326;
constexpr float kPhonePixelsHigh = 1136;

template <class T>
using SdlBlock = std::unique_ptr<T, decltype([](T* block) { SDL_free(block); })>;

} // namespace

int DesktopShell::getDPI() {
    const GLView* view = GLViewImpl::findInstalled();
    return static_cast<int>(view ? kPhoneDPI * view->getFrameSize().height / kPhonePixelsHigh : kPhoneDPI);
}

std::string DesktopShell::getLocale() {
    const SdlBlock<SDL_Locale> first(SDL_GetPreferredLocales());
    // The neutral locale names no language, though SDL passes "POSIX" on as if it were one.
    if (!first || !first->language || first->language == std::string_view("POSIX") ||
        first->language == std::string_view("C"))
        return {};
    const std::string language = first->language;
    return first->country ? language + '_' + first->country : language;
}

void DesktopShell::showMessageBox(const std::string& message, const std::string& title) {
    if (!attended_ || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                               SDL_GL_GetCurrentWindow()) != 0)
        log("%s: %s", title.c_str(), message.c_str());
}

bool DesktopShell::openURL(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
        return false;
    if (attended_)
        return SDL_OpenURL(url.c_str()) == 0;
    log("Open %s", url.c_str());
    return true;
}

std::string DesktopShell::getClipboardText() {
    const SdlBlock<char> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

bool DesktopShell::setClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace rill
