#pragma once

#include "engine/core/Value.h"

#include <string_view>

/// The two forms of property list, each read strictly: a document with any fault gives a value of type None.
namespace rill::PropertyList::detail {

/// Containers deeper than this are left out. No reader recurses deeper, nor does whatever walks the result.
constexpr int kMaxDepth = 128;

/// Whether the text is UTF-8 of characters that an XML document may hold.
bool isXmlText(std::string_view text);

Value parseXml(std::string_view document);
Value parseBinary(std::string_view document);

} // namespace rill::PropertyList::detail
