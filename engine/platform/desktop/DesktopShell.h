#pragma once

#include "engine/platform/Shell.h"

namespace rill {

/// The user's desktop, as SDL reaches it.
class DesktopShell : public Shell {
public:
    /// Where nobody is watching, alerts and addresses are logged instead of shown.
    explicit DesktopShell(bool attended) : attended_(attended) {}

    /// The density of a phone whose screen showed the picture: so a drag of some tenths of an inch covers the same
    /// part of it in a window of any size.
    int getDPI() override;
    std::string getLocale() override;
    void showMessageBox(const std::string& message, const std::string& title) override;
    /// Opens web and mail addresses only, as others could start any program.
    bool openURL(const std::string& url) override;
    std::string getClipboardText() override;
    bool setClipboardText(const std::string& text) override;

private:
    bool attended_;
};

} // namespace rill
