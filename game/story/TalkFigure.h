#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace bramfin {

class ActorBase;

/// A person, a creature or a prop on the stage of a story. Its position is where it touches the ground.
class TalkFigure : public rill::Node {
public:
    /// In the order in which they are drawn.
    enum class Kind { Prop, Person, Fish };

    /// One of the cast by name, or else the picture "images/event_prop_NAME.png".
    static TalkFigure* create(std::string_view name) { return rill::make<TalkFigure>(name); }
    using Node::init;
    bool init(std::string_view name);

    Kind getKind() const;

    /// How far above its position the figure ends.
    float getHeight() const;

    /// Loops a label. Props have none, and take no notice.
    void pose(std::string_view label);

    /// Turns towards a place, and moves as it does on the ground or in the air.
    void setOff(rill::Vec2 destination, bool throughAir);

    /// Comes to rest where it is, facing the others.
    void settle();

    /// Movements on the spot. Each gives the seconds that it takes.
    float jump();
    float shake();
    float spin();

private:
    struct Role;
    static const Role& findRole(std::string_view name);

    const Role* role_ = nullptr;
    Node* body_ = nullptr;
    ActorBase* actor_ = nullptr; ///< The body, unless that is a picture.
};

} // namespace bramfin
