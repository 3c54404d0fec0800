#pragma once

#include <cstddef>

namespace rill::test {

/// How often the calling thread has used `operator new` so far. The GL driver's own `malloc`s are not counted.
std::size_t allocationCount();

} // namespace rill::test
