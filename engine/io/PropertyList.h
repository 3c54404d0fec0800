#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>

/// Property lists as trees of values.
namespace rill::PropertyList {

/// Reads the XML or the binary form; anything else gives a value of type None, and so does a document with any
/// fault in it, such as a number that does not parse or a zero byte in a text. Reals become doubles (32-bit reals of
/// the binary form floats) and integers keep their low 32 bits. Dates and raw data are left out, and so are
/// containers nested more than 128 deep.
Value parse(std::string_view document);

/// The XML form. Values of the types None, Byte and IntKeyMap are left out, and so are entries whose key or text XML
/// cannot hold (a control character such as U+0007, or bytes that are not UTF-8). Empty on failure.
std::string toXml(const Value& root);

} // namespace rill::PropertyList
