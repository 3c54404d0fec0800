/*
 * Runs one target under libFuzzer: the environment names it once at the start, and it then takes
 * each input.
 */
#include "tests/fuzz/Targets.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
const bramfin::fuzz::Target* chosen = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("BRAMFIN_FUZZ_TARGET");
    const auto targets = bramfin::fuzz::targets();
    const auto found = std::ranges::find(targets, name ? name : "", &bramfin::fuzz::Target::name);
    if (found == targets.end()) {
        std::fputs("BRAMFIN_FUZZ_TARGET must name a folder of tests/fuzz/inputs.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    // The span is local, but it views an array that lives as long as the program, so the pointer
    // stays good.
    chosen = &*found;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    chosen->run({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
