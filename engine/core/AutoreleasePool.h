#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rill {

class Ref;

/// A list of releases that are still owed. Pools nest: the newest one that is alive receives what is autoreleased.
class AutoreleasePool {
public:
    explicit AutoreleasePool(std::string name = {});
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;
    ~AutoreleasePool();

    void addObject(Ref* object) { pending_.push_back(object); }

    /// Releases each entry once, oldest first. What destructors autorelease meanwhile waits for the next call.
    void clear();

    bool empty() const { return pending_.empty(); }
    const std::string& getName() const { return name_; }

private:
    std::vector<Ref*> pending_;
    std::vector<Ref*> spare_; ///< The storage of the last drain, kept so that a frame allocates none.
    std::string name_;
};

/// The stack of pools. It owns the bottom one, which the director drains after every frame.
class PoolManager {
public:
    static PoolManager* getInstance();

    /// Drains the bottom pool and deletes the manager. No other pool may be alive.
    static void destroyInstance();

    AutoreleasePool* getCurrentPool() const { return stack_.back(); }

private:
    friend AutoreleasePool;

    std::vector<AutoreleasePool*> stack_;
    std::unique_ptr<AutoreleasePool> bottom_;
};

} // namespace rill
