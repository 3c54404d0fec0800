#pragma once

#include "engine/platform/Shell.h"

#include <string>
#include <utility>

namespace rill {

/// The user's desktop, as SDL reaches it.
class DesktopShell : public Shell {
public:
    /// Where nobody is watching, alerts and addresses are logged instead of shown. Addresses are handed to `opener`,
    /// a program found on the PATH, which is given each address as its one argument.
    explicit DesktopShell(bool attended, std::string opener = "xdg-open")
        : attended_(attended), opener_(std::move(opener)) {}

    /// The density of a phone whose screen showed the picture: so a drag of some tenths of an inch covers the same
    /// part of it in a window of any size.
    int getDPI() override;
    std::string getLocale() override;
    void showMessageBox(const std::string& message, const std::string& title) override;
    /// Opens web and mail addresses only, as others could start any program. False too where the opener is missing,
    /// or gives up within half a second, as it does where the desktop has no browser.
    bool openURL(const std::string& url) override;
    std::string getClipboardText() override;
    bool setClipboardText(const std::string& text) override;

private:
    bool attended_;
    std::string opener_;
};

} // namespace rill
