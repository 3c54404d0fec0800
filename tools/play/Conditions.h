#pragma once

#include "tools/play/SavedValue.h"

#include <functional>

namespace bramfin::play {

class Player;

struct Condition {
    std::function<bool()> holds;

    /// What there is instead, for the message of a failure.
    std::function<std::string()> explain;
};

Condition parseCondition(const Player& player, Command& command);

/// TABLE KEY of the save, or a figure of the process: "textures", the number that the texture cache holds, or
/// "memory", the resident size in megabytes.
std::function<SavedValue::Value()> parseReading(Command& command);

/// A number, a "text", "now" or "$NAME", and then perhaps "+ N" or "- N".
SavedValue::Value parseValue(Command& command);

/// Keeps a value as "$NAME", in the home folder so that it outlasts a restart.
void rememberValue(const std::string& name, const SavedValue::Value& value);

} // namespace bramfin::play
