#pragma once

namespace rill {

class Node;

/// Something that happened, on its way through the `EventDispatcher`. An event lives on its sender's stack, so no
/// listener may keep it.
class Event {
public:
    enum class Type { Touch, Keyboard, Acceleration, Mouse, Focus, Controller, Custom };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;

    Type getType() const { return type_; }

    /// Keeps the event from all listeners that have not heard it yet.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

    /// The node of the listener being called; null for a listener of fixed priority.
    Node* getCurrentTarget() const { return currentTarget_; }

private:
    friend class EventDispatcher;

    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

} // namespace rill
