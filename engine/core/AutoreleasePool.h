#pragma once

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

/// The stack of pools. It owns them; the bottom one, made with the manager, is the one the director drains after every
/// frame.
class PoolManager {
public:
    static PoolManager* getInstance();

    /// Deletes the manager, which deletes its pools from the newest to the bottom one, each drained first.
    static void destroyInstance();

    AutoreleasePool* getCurrentPool() const { return stack_.back(); }

private:
    friend AutoreleasePool;

    PoolManager() = default;
    ~PoolManager();

    std::vector<AutoreleasePool*> stack_;
};

} // namespace rill
