/*
 * Keeps the two callbacks and turns SDL's controller events into calls of them. Registering them
 * also starts SDL's controller subsystem.
 */
#include "engine/platform/desktop/GCControllerConnectionEventHandler.h"

#include <SDL.h>

#include <utility>

namespace rill {

void GCControllerConnectionEventHandler::observerConnection(Callback connected, Callback disconnected) {
    onControllerConnected_ = std::move(connected);
    onControllerDisconnected_ = std::move(disconnected);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GCControllerConnectionEventHandler::handleEvent(const SDL_Event& event) const {
    // SDL reports the removal only of a controller that is open.
    if (event.type == SDL_CONTROLLERDEVICEADDED && SDL_GameControllerOpen(event.cdevice.which)) {
        // In an added event `which` is a device index, which can change as devices come and go;
        // the removal event already carries the instance id, so it needs no conversion.
        if (onControllerConnected_)
            onControllerConnected_(SDL_JoystickGetDeviceInstanceID(event.cdevice.which));
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        if (onControllerDisconnected_)
            onControllerDisconnected_(event.cdevice.which);
    }
}

} // namespace rill
