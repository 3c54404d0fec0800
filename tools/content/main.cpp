/*
 * The command line of the content tool: "pack" fills a bundle and "check" prints the faults of
 * one. The exit code is 0 on success, 2 for wrong usage, and 1 for faults or an exception.
 */
#include "tools/content/Checks.h"
#include "tools/content/Packer.h"

#include <iostream>

namespace {

using namespace bramfin::content;

constexpr int kFaultsFound = 1;
constexpr int kMisused = 2;

int check(const char* project, const char* bundle) {
    Inspection inspection(project, bundle);
    // `checkRules` fills the coverage that `checkCode` consults, so it must stay ahead of it.
    for (const auto run : {checkStrings, checkRules, checkCode}) {
        run(inspection);
    }
    for (const auto& fault : inspection.faults()) {
        std::cout << fault << '\n';
    }
    return inspection.faults().empty() ? 0 : kFaultsFound;
}

} // namespace

int main(int argc, char** argv) try {
    const std::string_view command = argc == 4 ? argv[1] : "";
    if (command == "pack") {
        // On Linux this path leads to the running program, so rebuilding the tool makes older
        // stored files stale.
        packBundle(argv[2], argv[3], std::filesystem::last_write_time("/proc/self/exe"));
        return 0;
    }
    if (command == "check") {
        return check(argv[2], argv[3]);
    }
    std::cerr << "usage: bramfin-content pack STAGING BUNDLE\n"
                 "       bramfin-content check PROJECT BUNDLE\n";
    return kMisused;
} catch (const std::exception& error) {
    std::cerr << "bramfin-content: " << error.what() << '\n';
    return kFaultsFound;
}
