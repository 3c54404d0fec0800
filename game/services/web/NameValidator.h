#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The rules for a fish's name. They keep no state, so there is no object to make and hold for a check: the request
/// keeps its own completion until the answer comes.
namespace bramfin::NameValidator {

/// The code that comes with the word filter's verdict, as opposed to a failure to get one.
inline constexpr std::string_view kRejected = "E8101";

/// The code means something only when the name is not valid.
using Completion = std::function<void(bool valid, const std::string& code)>;

/// In UTF-16 code units. A text that is not UTF-8 has none.
int countCharacters(std::string_view name);

/// Depends on the language in force.
int getMaxLength();

bool isValidLength(std::string_view name);
bool hasNoLineBreak(std::string_view name);

/// Asks the word filter. The completion runs once, in a later frame.
void validate(std::string_view name, Completion completion);

} // namespace bramfin::NameValidator
