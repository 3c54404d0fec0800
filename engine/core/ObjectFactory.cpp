#include "engine/core/ObjectFactory.h"

#include <new>
#include <utility>

namespace rill {

namespace {
// Made on first use, so that entries in any file's static initialisation find it ready.
ObjectFactory* factory = nullptr;
} // namespace

ObjectFactory::TypeEntry::TypeEntry(std::string name, Instance create)
    : className(std::move(name)), createFunction(create) {
    getInstance()->registerType(*this);
}

ObjectFactory* ObjectFactory::getInstance() {
    if (!factory)
        factory = new (std::nothrow) ObjectFactory;
    return factory;
}

ObjectFactory::ObjectFactory() {
    types_.max_load_factor(1.0f);
}

ObjectFactory::~ObjectFactory() {
    types_.clear();
}

void ObjectFactory::registerType(const TypeEntry& entry) {
    types_.try_emplace(entry.className, entry);
}

} // namespace rill
