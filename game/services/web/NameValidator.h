#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace bramfin {

/// The rules for a fish's name. One is made for each check of a name with the word filter, and kept until the answer
/// has come.
class NameValidator : public rill::Ref {
public:
    /// The code that comes with the word filter's verdict, as opposed to a failure to get one.
    static constexpr std::string_view kRejected = "E8101";

    /// The code means something only when the name is not valid.
    using Completion = std::function<void(bool valid, const std::string& code)>;

    static NameValidator* create() { return rill::make<NameValidator>(); }
    bool init() { return true; }

    /// In UTF-16 code units. A text that is not UTF-8 has none.
    static int countCharacters(std::string_view name);

    /// Depends on the language in force.
    static int getMaxLength();

    static bool isValidLength(std::string_view name);
    static bool hasNoLineBreak(std::string_view name);

    /// Asks the word filter. The completion runs once, in a later frame.
    void validate(const std::string& name, Completion completion);

    /// The word filter's address, from the installation's settings.
    static std::string buildFilterUrl();
};

} // namespace bramfin
