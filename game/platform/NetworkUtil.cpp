/*
 * Decides whether trying the services makes sense: a fixed answer comes first, then the server
 * address from the settings, then the machine's interfaces. An address that does not parse counts
 * as out of reach.
 */
#include "game/platform/NetworkUtil.h"

#include "engine/network/WebAddress.h"
#include "game/base/Settings.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace bramfin::NetworkUtil {
namespace {

std::optional<bool> fixedAnswer;

bool leadsOutside(const ifaddrs& entry) {
    const bool hasAddress =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    // Loopback is up on a machine without any network, so it proves nothing.
    return hasAddress && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
}

bool hasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    // The list belongs to the caller, and is freed also on the early return.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (leadsOutside(*entry))
            return true;
    }
    return false;
}

} // namespace

bool isReachable() {
    if (fixedAnswer)
        return *fixedAnswer;
    const auto services = rill::network::WebAddress::parse(Settings::current().serverUrl);
    return services && (services->isLoopback() || hasNetworkInterface());
}

void overrideReachable(std::optional<bool> reachable) {
    fixedAnswer = reachable;
}

} // namespace bramfin::NetworkUtil
