/*
 * Runs one target over saved inputs without a fuzzer, choosing it by the last part of the folder's
 * path.
 */
#include "engine/io/WholeFile.h"
#include "tests/fuzz/Targets.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

/// Runs the inputs in the folder of one target.   bramfin-replay tests/fuzz/inputs/TARGET
int main(int count, char** arguments) {
    const std::filesystem::path folder = count == 2 ? arguments[1] : "";
    const auto targets = bramfin::fuzz::targets();
    const auto target = std::ranges::find(targets, folder.filename().native(), &bramfin::fuzz::Target::name);
    if (target == targets.end())
        return EXIT_FAILURE;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Flushed before the run, so that after an abort the last name printed is that of the
        // input at fault.
        std::cout << file.path().filename() << std::endl;
        target->run(rill::asText(rill::readWholeFile(file.path())));
    }
    return EXIT_SUCCESS;
}
