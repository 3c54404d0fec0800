#pragma once

#include "engine/renderer/RenderCommand.h"

#include <functional>

namespace rill {

/// Runs a function at its place in the frame's order, after everything before it has been drawn.
class CustomCommand : public RenderCommand {
public:
    CustomCommand() : RenderCommand(Type::CUSTOM_COMMAND) {}

    using RenderCommand::init;

    /// Sets the global z order alone.
    void init(float globalZOrder) { setGlobalOrder(globalZOrder); }

    void execute() const {
        if (func) {
            func();
        }
    }

    /// Capture `this` and keep the transform in the node: a captured matrix costs an allocation a frame.
    std::function<void()> func;
};

} // namespace rill
