#include "engine/scene/Component.h"

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

#include <vector>

namespace rill {

ComponentContainer::ComponentContainer(Node* owner) : owner_(owner) {
    components_.max_load_factor(1.0f);
}

/// Walks what was stored when the walk began, passing over what `function` has removed meanwhile: the map itself may
/// change under any call.
template <class Function>
void ComponentContainer::forEach(Function function) {
    if (isEmpty())
        return;
    const RefPtr<Node> owner = owner_;
    std::vector<std::pair<std::string, RefPtr<Component>>> walked;
    walked.reserve(components_.size());
    for (const auto& [name, component] : components_)
        walked.emplace_back(name, component);
    for (const auto& [name, component] : walked) {
        if (const auto found = components_.find(name); found != components_.end() && found->second == component)
            function(*component);
    }
}

Component* ComponentContainer::get(std::string_view name) const {
    const auto found = components_.find(name);
    return found == components_.end() ? nullptr : found->second;
}

bool ComponentContainer::add(Component* component) {
    if (!components_.emplace(component->getName(), component).second)
        return false;
    component->retain();
    component->setOwner(owner_);
    component->onAdd();
    return true;
}

bool ComponentContainer::remove(std::string_view name) {
    const auto found = components_.find(name);
    if (found == components_.end())
        return false;
    erase(found);
    return true;
}

void ComponentContainer::erase(Map::iterator entry) {
    Component* component = entry->second;
    components_.erase(entry);
    component->onRemove();
    component->setOwner(nullptr);
    component->release();
}

void ComponentContainer::removeAll() {
    if (isEmpty())
        return;
    // Each is taken out before it hears of it, as by `remove`, so that a callback that adds or removes components
    // meets no half-emptied container, and what it adds is removed too.
    while (!isEmpty())
        erase(components_.begin());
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
