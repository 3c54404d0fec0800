#pragma once

#include <string>

namespace bramfin {

/// Shows notifications outside the game's window. It is installed as a `rill::Service`.
class Notifier {
public:
    virtual ~Notifier() = default;

    /// Whether a notification would be seen.
    virtual bool isAvailable() = 0;
    virtual void show(const std::string& text) = 0;
};

/// The desktop's notification service, on the session bus.
class DesktopNotifier : public Notifier {
public:
    bool isAvailable() override;
    void show(const std::string& text) override;
};

} // namespace bramfin
