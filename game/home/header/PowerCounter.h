#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

namespace rill {
class Label;
}

namespace bramfin {

/// Keeps a label showing the fish's power, and counts it up in time with the gauge. It is a child of that label.
class PowerCounter : public rill::Node {
public:
    using Formatter = std::string (*)(std::uint64_t);

    /// Gives the label back.
    static rill::Label* attachTo(rill::Label* label, Formatter formatter);
    using Node::init;
    bool init(rill::Label* label, Formatter formatter);

private:
    void startLabelAnimation(std::uint64_t upDiff, double duration);
    void refreshPower();

    rill::Label* label_ = nullptr;
    Formatter formatter_ = nullptr;
};

} // namespace bramfin
