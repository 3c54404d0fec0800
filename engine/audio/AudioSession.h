#pragma once

#include <functional>
#include <map>

namespace rill {

/// How the program's sound stands to that of the rest of the machine. Main thread only.
///
/// A desktop's sound server mixes all programs and interrupts none, so nothing here changes by itself: whoever knows
/// better, such as a test, sets `conditions` and calls `notify`.
class AudioSession {
public:
    enum class Category { Ambient, SoloAmbient, Playback, PlayAndRecord };
    enum class Event { InterruptionBegan, InterruptionEnded, WillResignActive, DidBecomeActive, WillTerminate };

    struct Conditions {
        bool otherAudioPlaying = false;
        bool hasOutputRoute = true;
        bool refusesCategory = false;
        int activationsToRefuse = 0;
    };

    /// Hears the session's events for as long as it lives.
    class Observer {
    public:
        explicit Observer(std::function<void(Event)> callback);
        Observer(const Observer&) = delete;
        Observer& operator=(const Observer&) = delete;
        ~Observer();

    private:
        int id_;
    };

    static AudioSession& shared();

    bool setCategory(Category category);
    Category category() const { return category_; }

    bool setActive(bool active);
    bool isActive() const { return active_; }

    bool isApplicationActive() const { return applicationActive_; }

    /// Tells the observers, oldest first. They may come and go meanwhile.
    void notify(Event event);

    Conditions conditions;

private:
    std::map<int, std::function<void(Event)>> observers_;
    int lastObserverId_ = 0;
    Category category_ = Category::SoloAmbient;
    bool active_ = false;
    bool applicationActive_ = true;
};

} // namespace rill
