#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rill {

class Node;

/// A named piece of behaviour that shares the life cycle and the per-frame update of the node it is added to.
class Component : public Ref {
public:
    ~Component() override = default;
    virtual bool init() { return true; }

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The name is the component's key in its owner.
    virtual void setName(std::string_view name) { name_ = name; }
    const std::string& getName() const { return name_; }
    /// The owner is set from `onAdd` to `onRemove`.
    virtual void setOwner(Node* owner) { owner_ = owner; }
    Node* getOwner() const { return owner_; }

    virtual void update(float /*delta*/) {}
    virtual bool serialize(void* /*data*/) { return true; }
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onAdd() {}
    virtual void onRemove() {}

protected:
    Node* owner_ = nullptr;
    std::string name_;
    bool enabled_ = true;
    /// The kind of script engine that drives the component; 0, as the engine runs none.
    int scriptType_ = 0;
};

/// The components of one node, under their names. They are walked in the order of the hash map, which is no order
/// of their own. A component's callback may add and remove components, itself included.
class ComponentContainer {
public:
    explicit ComponentContainer(Node* owner);

    Component* get(std::string_view name) const;
    bool isEmpty() const { return components_.empty(); }

    /// False where the name is taken.
    bool add(Component* component);
    bool remove(std::string_view name);
    bool remove(Component* component) { return remove(component->getName()); }
    /// Where there was anything to remove, also stops the owner's per-frame update.
    void removeAll();

    /// Updates every component.
    void visit(float delta);
    void onEnter();
    void onExit();

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    using Map = std::unordered_map<std::string, Component*, NameHash, std::equal_to<>>;

    void erase(Map::iterator entry);
    template <class Function>
    void forEach(Function function);

    Map components_; ///< Each holds one reference.
    Node* owner_;
};

} // namespace rill
