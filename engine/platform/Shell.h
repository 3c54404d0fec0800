#pragma once

#include <string>

namespace rill {

/// What the engine asks of the user's desktop. All texts are UTF-8.
class Shell {
public:
    virtual ~Shell() = default;

    virtual int getDPI() = 0;
    /// The locale that the user prefers, such as "en_GB"; empty if unknown.
    virtual std::string getLocale() = 0;
    virtual void showMessageBox(const std::string& message, const std::string& title) = 0;
    virtual bool openURL(const std::string& url) = 0;
    virtual std::string getClipboardText() = 0;
    virtual bool setClipboardText(const std::string& text) = 0;
};

} // namespace rill
