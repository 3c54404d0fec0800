#pragma once

#include "engine/core/Ref.h"

namespace rill {

class Node;

/// Something that happened, on its way through the `EventDispatcher`. Most events live on their sender's stack, so a
/// listener keeps none.
class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, MOUSE, FOCUS, CONTROLLER, CUSTOM };

    explicit Event(Type type) : type_(type) {}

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
