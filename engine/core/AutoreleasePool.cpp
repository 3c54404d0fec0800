#include "engine/core/AutoreleasePool.h"

#include "engine/core/Ref.h"

#include <cassert>
#include <new>
#include <utility>

namespace rill {

namespace {

constexpr std::size_t kReservedObjects = 150;
constexpr std::size_t kReservedPools = 10;

// Not a static object: at exit it would run destructors that need services which are gone by then.
PoolManager* manager = nullptr;

} // namespace

AutoreleasePool::AutoreleasePool(std::string name) : name_(std::move(name)) {
    pending_.reserve(kReservedObjects);
    spare_.reserve(kReservedObjects);
    PoolManager::getInstance()->stack_.push_back(this);
}

AutoreleasePool::~AutoreleasePool() {
    // Until nothing is owed: what the last destructors autorelease would otherwise never be released.
    while (!empty())
        clear();
    assert(manager->getCurrentPool() == this);
    manager->stack_.pop_back();
}

void AutoreleasePool::clear() {
    auto draining = std::exchange(pending_, std::move(spare_));
    for (Ref* object : draining)
        object->release();
    draining.clear();
    spare_ = std::move(draining);
}

PoolManager* PoolManager::getInstance() {
    if (!manager) {
        manager = new (std::nothrow) PoolManager;
        manager->stack_.reserve(kReservedPools);
        new AutoreleasePool("rill autorelease pool"); // Pushes itself onto the stack, which owns it.
    }
    return manager;
}

PoolManager::~PoolManager() {
    while (!stack_.empty())
        delete stack_.back(); // Its destructor takes it off the stack.
}

void PoolManager::destroyInstance() {
    delete manager;
    manager = nullptr;
}

} // namespace rill
