#pragma once

#include <string>

namespace rill {

/// Changes A to Z alone, whatever the locale: for the names of files, hosts and headers.
inline std::string lowerCase(std::string name) {
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return name;
}

} // namespace rill
