#include "engine/platform/Service.h"
#include "engine/platform/Shell.h"
#include "engine/platform/desktop/Desktop.h"
#include "game/app/AppController.h"
#include "game/platform/notifications/LocalNotificationIOS.h"
#include "game/platform/notifications/Notifier.h"

#include <cstdlib>
#include <iostream>

int main() {
    using namespace bramfin;
    std::optional<rill::Desktop> desktop;
    std::optional<AppController> app;
    try {
        desktop.emplace();
        rill::Service<Notifier>::install(std::make_unique<DesktopNotifier>());
        app.emplace(AppController::Places::ofUser());
    } catch (const std::exception& error) {
        std::cerr << "Bramfin cannot start. " << error.what() << '\n';
        if (auto* shell = rill::Service<rill::Shell>::get())
            shell->showMessageBox(error.what(), "Bramfin cannot start");
        return EXIT_FAILURE;
    }
    desktop->setBackgroundHandler(LocalNotificationIOS::deliverDue);
    desktop->runLoop();
    return EXIT_SUCCESS;
}
