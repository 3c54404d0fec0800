#include "engine/platform/desktop/DesktopShell.h"

#include "engine/core/Log.h"
#include "engine/platform/desktop/GLViewImpl.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>

namespace rill {
namespace {

/// The window stands for the phone's screen: as tall as the phone's 1136 pixels, it has the phone's 326 dots per
/// inch (163 at scale 2), and a smaller window has proportionally fewer.
constexpr float kPhoneDPI = 326;
constexpr float kPhonePixelsHigh = 1136;

template <class T>
using SdlBlock = std::unique_ptr<T, decltype([](T* block) { SDL_free(block); })>;

/// SDL's own opener reports success before it knows whether a browser was started, so the opener is run here and
/// watched for a moment. One that is still running by then has most likely started the browser in its own place; it is
/// left to finish and reaped in the background.
bool launchOpener(const std::string& opener, const std::string& url) {
    constexpr auto kPatience = std::chrono::milliseconds(500);
    constexpr auto kPoll = std::chrono::milliseconds(10);
    std::string program = opener;
    std::string address = url;
    std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        log("Cannot open %s: %s", url.c_str(), std::strerror(error));
        return false;
    }
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(kPoll)) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            const bool opened = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!opened)
                log("Cannot open %s: %s gave up", url.c_str(), opener.c_str());
            return opened;
        }
        if (ended < 0)
            return false;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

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
        return launchOpener(opener_, url);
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
