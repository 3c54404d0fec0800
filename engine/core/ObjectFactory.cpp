#include "engine/core/ObjectFactory.h"

namespace rill {

ObjectFactory::TypeEntry::TypeEntry(std::string_view name, Instance create) {
    getInstance().registerType(name, std::move(create));
}

// Made on first use, so that entries in any file's static initialisation find it ready.
ObjectFactory& ObjectFactory::getInstance() {
    static auto* factory = new ObjectFactory;
    return *factory;
}

void ObjectFactory::registerType(std::string_view name, Instance create) {
    types_.insert_or_assign(std::string(name), std::move(create));
}

Ref* ObjectFactory::createObject(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() || !found->second ? nullptr : found->second();
}

} // namespace rill
