#pragma once

#include <optional>

namespace bramfin::NetworkUtil {

/// Whether there is a way to the services; they may still not answer. Services on this machine are always within
/// reach, others need a network interface that is up. Each call asks the system anew.
bool isReachable();

/// Fixes the answer, for tests and tools. Nothing hands the question back to the system.
void overrideReachable(std::optional<bool> reachable);

} // namespace bramfin::NetworkUtil
