#pragma once

#include <string>
#include <string_view>

namespace rill::web {

/// A document as HTML in UTF-8. "text/plain" is escaped, and any other type is taken for HTML. An empty or unknown
/// encoding counts as UTF-8; in any other the document is cut where it breaks the encoding's rules.
std::string toHtml(std::string_view document, std::string_view mimeType, std::string_view encoding);

/// The same, by a content type such as "text/html; charset=Shift_JIS".
std::string toHtml(std::string_view document, std::string_view contentType);

} // namespace rill::web
