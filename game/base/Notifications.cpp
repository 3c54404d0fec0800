#include "game/base/Notifications.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace bramfin {

void post(const std::string& name) {
    post(name, nullptr);
}

void post(const std::string& name, rill::ValueMap payload) {
    post(name, &payload);
}

void post(const std::string& name, void* userData) {
    // With no director there is nobody to listen, and the rules run without one in tools.
    if (auto* director = rill::Director::findInstance())
        director->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

} // namespace bramfin
