#pragma once

namespace rill {

/// An effect that can be played from its beginning, and ended.
class PlayableProtocol {
public:
    virtual ~PlayableProtocol() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

} // namespace rill
