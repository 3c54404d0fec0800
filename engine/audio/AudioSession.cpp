/*
 * Keeps the session's category and activity and passes events on to observers. Requests are
 * granted unless `conditions` says otherwise. `notify` records whether the application is active
 * before it calls anyone, so a callback already sees the new state.
 */
#include "engine/audio/AudioSession.h"

namespace rill {

// Ids only grow, so the map's order is the order of arrival.
AudioSession::Observer::Observer(std::function<void(Event)> callback) : id_(++shared().lastObserverId_) {
    shared().observers_.emplace(id_, std::move(callback));
}

AudioSession::Observer::~Observer() {
    shared().observers_.erase(id_);
}

AudioSession& AudioSession::shared() {
    // Never destroyed, since static objects may observe it to the end.
    static auto* session = new AudioSession;
    return *session;
}

bool AudioSession::setCategory(Category category) {
    if (conditions.refusesCategory)
        return false;
    category_ = category;
    return true;
}

bool AudioSession::setActive(bool active) {
    if (active && conditions.activationsToRefuse > 0) {
        --conditions.activationsToRefuse;
        return false;
    }
    active_ = active;
    return true;
}

void AudioSession::notify(Event event) {
    if (event == Event::WillResignActive || event == Event::DidBecomeActive)
        applicationActive_ = event == Event::DidBecomeActive;
    // Walks a copy, since callbacks may change the map. An observer removed meanwhile is skipped,
    // and one added waits for the next event.
    for (const auto& [id, callback] : std::map(observers_)) {
        if (observers_.contains(id))
            callback(event);
    }
}

} // namespace rill
