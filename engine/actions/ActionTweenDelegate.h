#pragma once

#include <string_view>

namespace rill {

/// Something with a number that can be driven over time from outside.
class ActionTweenDelegate {
public:
    virtual ~ActionTweenDelegate() = default;

    /// `key` tells which number is meant, where there are several.
    virtual void updateTweenAction(float value, std::string_view key) = 0;
};

} // namespace rill
