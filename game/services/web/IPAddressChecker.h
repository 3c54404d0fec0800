#pragma once

#include <functional>
#include <string>

namespace bramfin {

/// Finds out which country the player is in, and whether it has rules for children's privacy.
class IPAddressChecker {
public:
    /// The text is the country code, or on failure whatever the service answered.
    using Completion = std::function<void(bool ok, const std::string& text)>;

    static IPAddressChecker* getInstance();

    void checkCountry(Completion completion) const;

    /// True of every country that the list does not exempt.
    static bool isCoppaCountry(const std::string& country);

    /// The key that the country service and the word filter ask for, ready to go into a form.
    static std::string buildServiceKey();
};

} // namespace bramfin
