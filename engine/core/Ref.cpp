/*
 * Numbers objects as they are made, and deletes each when its last reference is released, at once
 * or through the current pool.
 */
#include "engine/core/Ref.h"

#include "engine/core/AutoreleasePool.h"

#include <atomic>

namespace rill {

namespace {
// Worker threads construct objects too.
std::atomic<std::uint32_t> lastObjectId{0};
} // namespace

// `fetch_add` returns the previous value, so adding 1 makes the first id 1.
Ref::Ref() : objectId_(lastObjectId.fetch_add(1, std::memory_order_relaxed) + 1) {}

void Ref::release() {
    if (--referenceCount_ == 0)
        delete this;
}

Ref* Ref::autorelease() {
    PoolManager::getInstance()->getCurrentPool()->addObject(this);
    return this;
}

} // namespace rill
