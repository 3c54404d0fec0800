/*
 * Runs either as a brief reminder helper or as the game itself. Called with --remind and one
 * value, it passes that value on and exits before a desktop or controller is made. Otherwise it
 * sets up the desktop, the services and the controller in that order, then stays in the run loop.
 */
#include "engine/platform/Service.h"
#include "engine/platform/Shell.h"
#include "engine/platform/desktop/Desktop.h"
#include "game/app/AppController.h"
#include "game/platform/notifications/LocalNotificationIOS.h"
#include "game/platform/notifications/Notifier.h"
#include "game/platform/notifications/UserTimers.h"
#include "game/services/reporting/CrashlyticsUtils.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

int main(int argc, char** argv) {
    using namespace bramfin;
    if (argc == 3 && std::string_view(argv[1]) == "--remind") {
        DesktopNotifier notifier;
        UserTimers::remind(argv[2], notifier);
        return EXIT_SUCCESS;
    }

    // Declared outside the try block so that they outlive it. They are destroyed in reverse order,
    // the controller before the desktop it runs on.
    std::optional<rill::Desktop> desktop;
    std::optional<AppController> app;
    std::string noTimers;
    try {
        desktop.emplace();
        rill::Service<Notifier>::install(std::make_unique<DesktopNotifier>());
        const auto places = AppController::Places::ofUser();
        rill::Service<UserTimers>::install(UserTimers::ofUser(places.dataFolder + "reminders/", noTimers));
        app.emplace(places);
    } catch (const std::exception& error) {
        std::cerr << "Bramfin cannot start. " << error.what() << '\n';
        // The failure may have come before there was a shell, so the message goes to the error
        // stream first.
        if (auto* shell = rill::Service<rill::Shell>::get())
            shell->showMessageBox(error.what(), "Bramfin cannot start");
        return EXIT_FAILURE;
    }
    if (!noTimers.empty())
        CrashlyticsUtils::setLog("LocalNotificationIOS " + noTimers +
                                 ": reminders wait in reminders.txt and come only while the game is minimised");
    desktop->setBackgroundHandler(LocalNotificationIOS::deliverDue);
    desktop->runLoop();
    return EXIT_SUCCESS;
}
