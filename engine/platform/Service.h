#pragma once

#include <memory>
#include <utility>

namespace rill {

/// The place of the one implementation of a platform interface. The platform layer fills it at start-up, and a test
/// may put in its own.
template <class Interface>
class Service {
public:
    static void install(std::unique_ptr<Interface> implementation) { installed_ = std::move(implementation); }

    /// Null where the platform offers none.
    static Interface* get() { return installed_.get(); }

private:
    static inline std::unique_ptr<Interface> installed_;
};

} // namespace rill
