#include "engine/scene/Component.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace rill {

namespace {

std::size_t firstIndexAfter(const Vector<Component*>& components, std::uint32_t objectId) {
    const auto isBefore = [objectId](const Component* component) { return component->getObjectId() <= objectId; };
    return std::partition_point(components.begin(), components.end(), isBefore) - components.begin();
}

} // namespace

/// Resumes by object id rather than by position, which stays right whatever `function` adds or removes.
template <class Function>
void ComponentContainer::forEach(Function function) {
    const RefPtr<Node> owner = owner_;
    for (std::size_t index = 0; index < components_.size();) {
        const RefPtr<Component> component = components_[index];
        function(*component);
        index = firstIndexAfter(components_, component->getObjectId());
    }
}

Component* ComponentContainer::get(std::string_view name) const {
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [name](const Component* component) { return component->getName() == name; });
    return found == components_.end() ? nullptr : *found;
}

bool ComponentContainer::add(Component* component) {
    if (get(component->getName()))
        return false;
    components_.insert(firstIndexAfter(components_, component->getObjectId()), component);
    component->setOwner(owner_);
    component->onAdd();
    return true;
}

bool ComponentContainer::remove(std::string_view name) {
    const RefPtr<Component> component = get(name);
    if (!component)
        return false;
    components_.eraseObject(component);
    component->onRemove();
    component->setOwner(nullptr);
    return true;
}

void ComponentContainer::removeAll() {
    if (isEmpty())
        return;
    // Each is taken out before it hears of it, as by `remove`, so that a callback that adds or removes components
    // meets no half-emptied container, and what it adds is removed too.
    while (!isEmpty())
        remove(components_.front());
    owner_->unscheduleUpdate();
}

void ComponentContainer::visit(float delta) {
    forEach([delta](Component& component) { component.update(delta); });
}

void ComponentContainer::onEnter() {
    forEach([](Component& component) { component.onEnter(); });
}

void ComponentContainer::onExit() {
    forEach([](Component& component) { component.onExit(); });
}

} // namespace rill
