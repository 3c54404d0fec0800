#pragma once

#include <vector>

namespace bramfin::test {

/// These tests stand where the application does, behind the router, and note what is asked of it.
struct Routes {
    int diaShopsOpened = 0;
    std::vector<int> ranksPresented;
};

inline Routes routes;

} // namespace bramfin::test
