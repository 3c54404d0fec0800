#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>

/// Property lists as trees of values.
namespace rill::PropertyList {

/// Reads the XML or the binary form; anything else gives a value of type None. Reals become doubles and
/// integers keep their low 32 bits. Dates and raw data are left out.
Value parse(std::string_view document);

/// The XML form. Values of the types None, Byte and IntKeyMap are left out. Empty on failure.
std::string toXml(const Value& root);

} // namespace rill::PropertyList
